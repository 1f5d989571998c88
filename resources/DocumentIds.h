#pragma once
// Resources of the design document: the point markers and the document's messages.
#define IDB_MARKER_CROSS 529          // marker B: white cross outlined in black
#define IDB_MARKER_GRID 530           // marker A: red cross over a small square grid
#define IDB_MARKER_BACKGROUND 531     // plain, the markers' transparent colour

// Library names, always taken from the built-in table.
#define IDS_LIB_SEQUINFORM 6141
#define IDS_LIB_SEQUINTHREAD 6142
#define IDS_LIB_VECTOR 6143
#define IDS_LIB_TEXTURE 6144
#define IDS_LIB_STANDARD 6145
#define IDS_LIB_STYLE 6146
#define IDS_LIB_RHINESTONE 6147

#define IDS_EDD_CONVERT_FAILED 6176
#define IDS_DEFAULT_PARA_FAILED 6177
#define IDS_SAVE_CHANGES_TO 6633
#define IDS_SAVE_KEPT_PREVIOUS 6901   // %1: the file that could not be written
