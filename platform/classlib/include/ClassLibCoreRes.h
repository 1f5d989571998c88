#pragma once
// String resources of the layer's core (range 0xF000-0xF0FF).
#define IDS_CL_UNKNOWN_ERROR 0xF000
#define IDS_CL_UNNAMED_FILE 0xF001
#define IDS_CL_NO_MEMORY 0xF002
#define IDS_CL_NOT_SUPPORTED 0xF003
#define IDS_CL_RESOURCE_FAILED 0xF004
#define IDS_CL_USER_CANCELLED 0xF005
#define IDS_CL_INVALID_ARG 0xF008

// One text per CFileException cause, at IDS_CL_FILE_FIRST + cause.
#define IDS_CL_FILE_FIRST 0xF010
#define IDS_CL_FILE_LAST 0xF01E
// One text per CArchiveException cause, at IDS_CL_ARCHIVE_FIRST + cause.
#define IDS_CL_ARCHIVE_FIRST 0xF030
#define IDS_CL_ARCHIVE_LAST 0xF038
