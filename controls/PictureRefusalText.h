#pragma once
// What the program says of a refused picture, wherever it is refused (the open dialog's preview, 插入图像, a design's
// backdrop left out on opening): one text for each reason, with the cap it passed, from the shared string table.
#include "CString.h"
#include "PictureRefusal.h"

CString PictureRefusalText(PictureRefusal refusal);
