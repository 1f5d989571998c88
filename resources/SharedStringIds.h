#pragma once
// Texts that the design window and the dialogs, bars and libraries beside it all show.

// Library names, always taken from the built-in table.
#define IDS_LIB_SEQUINFORM 6141
#define IDS_LIB_SEQUINTHREAD 6142
#define IDS_LIB_VECTOR 6143
#define IDS_LIB_TEXTURE 6144
#define IDS_LIB_STANDARD 6145
#define IDS_LIB_STYLE 6146
#define IDS_LIB_RHINESTONE 6147

// Object kinds, by the engine's kind number.
#define IDS_OBJKIND_FIRST 6051  // object kinds 0-17: 6051-6068

// Machine functions of a stitch.
#define IDS_CODE_RUN 6541
#define IDS_CODE_START_POINT 6542
#define IDS_CODE_END_POINT 6543
#define IDS_CODE_TRIM 6561
#define IDS_CODE_TRIM_UPPER 6562
#define IDS_CODE_NEEDLE_IN 6564
#define IDS_CODE_SEQUIN_ON 33193
#define IDS_CODE_SEQUIN_OFF 33194
#define IDS_CODE_SEQUIN 33195
#define IDS_CODE_RHINESTONE_ON 33196
#define IDS_CODE_RHINESTONE_OFF 33197
#define IDS_CODE_RHINESTONE 33198
#define IDS_CODE_CUTTER_ON 33199
#define IDS_CODE_CUTTER_OFF 33200
#define IDS_CODE_CUTTER 33201
#define IDS_CODE_TOWEL_ON 33202
#define IDS_CODE_TOWEL_OFF 33203
#define IDS_CODE_LASER_ON 33204
#define IDS_CODE_LASER_OFF 33205

// The names of a width and a height field in per cent, where the template labels only the length beside them.
#define IDS_WIDTH_PERCENT 6642
#define IDS_HEIGHT_PERCENT 6643
// A name field's refusals (ConfirmName): %d the most characters a name has; a name the library holds already.
#define IDS_NAME_REFUSED 7407
#define IDS_NAME_TAKEN 7411
// Why a library change failed when the name was sound.
#define IDS_LIBRARY_NOT_WRITTEN 7412
// Why a picture is refused (PictureRefusalText): damaged or of no known format; more pixels than %1 x %2; a side
// longer than %1 pixels; a file of more than %1 MiB; a JPEG whose decoding needs more than %1 MiB; a JPEG of too many
// scans; a GIF or a BMP coded in runs of more pixels than %1 x %2; a TIFF strip, tile or row of tiles of more than
// %1 MiB decoded.
#define IDS_PICTURE_UNREADABLE 6180
#define IDS_PICTURE_TOO_MANY_PIXELS 7430
#define IDS_PICTURE_SIDE_TOO_LONG 7431
#define IDS_PICTURE_FILE_TOO_LARGE 7432
#define IDS_PICTURE_TOO_MUCH_MEMORY 7433
#define IDS_PICTURE_TOO_MANY_SCANS 7434
#define IDS_PICTURE_DECODED_WHOLE_TOO_LARGE 7435
#define IDS_PICTURE_TIFF_PIECE_TOO_LARGE 7436
