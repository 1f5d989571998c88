#pragma once
// Resources of the layer's control bars and internet wrappers (range 0xF400-0xF4FF).
#define IDS_CLB_INTERNET_ERROR 0xF400
