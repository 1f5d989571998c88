#pragma once
// String resources of the layer's window half (range 0xF100-0xF1FF).
#define IDS_CLW_PARSE_INT 0xF100
#define IDS_CLW_PARSE_REAL 0xF101
#define IDS_CLW_PARSE_BYTE 0xF102
#define IDS_CLW_RANGE 0xF103
#define IDS_CLW_INTERNAL_ERROR 0xF104
#define IDS_CLW_RANGE_MIN 0xF105
#define IDS_CLW_RANGE_MAX 0xF106
#define IDS_CLW_FIELD_PROMPT 0xF107
