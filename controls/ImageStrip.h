#pragma once
// An image list cut from a bitmap resource of images side by side, in full colour: the class library's own
// loading keeps only a few colours, which would take the light shades out of small pictures.
#include "ClassLib.h"

// FALSE when the resource is missing or the list cannot be made; the list must be empty.
BOOL LoadImageStrip(CImageList& images, UINT nBitmapID, int cx, COLORREF crMask);
