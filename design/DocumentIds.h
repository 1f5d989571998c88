#pragma once
// Resources of the design document: its template (menu, icon, document string), the point markers, the
// file-type names and the document's messages.
#define IDR_DESIGNTYPE 128     // document menu, document icon, the template's document string

#define IDB_MARKER_CROSS 529          // marker B: white cross outlined in black
#define IDB_MARKER_GRID 530           // marker A: red cross over a small square grid
#define IDB_MARKER_BACKGROUND 531     // plain, the markers' transparent colour

// Names of the file types, for the open and save dialogs' filters.
#define IDS_FILTER_TSF 6101
#define IDS_FILTER_DST 6102
#define IDS_FILTER_DSZ 6103
#define IDS_FILTER_DSB 6104
#define IDS_FILTER_BMP 6105
#define IDS_FILTER_JPEG 6106
#define IDS_FILTER_PNG 6107
#define IDS_FILTER_GIF 6108
#define IDS_FILTER_TIFF 6109
#define IDS_FILTER_EDD 6110
#define IDS_FILTER_TST 6111
#define IDS_FILTER_WMF 6112
#define IDS_FILTER_EMF 6113
#define IDS_FILTER_DXF 6114
#define IDS_FILTER_ALL 6115

#define IDS_EDD_CONVERT_FAILED 6176
#define IDS_DEFAULT_PARA_FAILED 6177
#define IDS_UNSUPPORTED_FORMAT 6315
#define IDS_DESIGN_NAME 6326
#define IDS_SAVE_CHANGES_TO 6633
#define IDS_SAVE_KEPT_PREVIOUS 6901   // %1: the file that could not be written
#define IDS_FILE_MISSING 6978         // %1: the file that is not there
// A damaged native file: %1 the file, %2 the damaged part; in the parts, %1 which object or picture.
#define IDS_FILE_DAMAGED 6980
#define IDS_DAMAGE_HEADER 6981
#define IDS_DAMAGE_VERSION 6982
#define IDS_DAMAGE_OBJECT_TYPE 6983
#define IDS_DAMAGE_OBJECT_RECORDS 6984
#define IDS_DAMAGE_OBJECT_COORDINATES 6985
#define IDS_DAMAGE_OBJECT_LETTERS 6986
#define IDS_DAMAGE_OBJECT_CUT 6987
#define IDS_DAMAGE_ARRANGEMENT 6988
#define IDS_DAMAGE_PICTURE 6989
#define IDS_DAMAGE_START_END 6990
#define IDS_DAMAGE_MACHINE 6991
#define IDS_DAMAGE_END 6992
#define IDS_DAMAGE_OPTIONS 6993
#define IDS_DAMAGE_THREADS 6994
#define IDS_DAMAGE_STITCH_EXTENT 6995
// Before a machine file is written that cannot hold the design's sequins or stones: %1 the file, %2 the lines below;
// in them %1 how many.
#define IDS_TAPE_LOSES_CODES 6996
#define IDS_TAPE_DROPS_LOST 6997
#define IDS_TAPE_STONES_LOST 6998
#define IDS_PICTURES_LEFT_OUT 6999  // %1: the file; %2: how many backdrops were left out; %3: why, a line a reason
// A sound file that cannot be opened: %1 the file, %2 why (one of the parts above).
#define IDS_FILE_REFUSED 6930
#define IDS_DAMAGE_TAPE_SHORT 6931
#define IDS_DAMAGE_TAPE_NO_END 6932
#define IDS_TAPE_COLOURS_REUSED 6933  // %1: the machine file whose colour changes outnumber a design's colours
