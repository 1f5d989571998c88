// The off-screen surface: its bitmap's format, fill and hand-over.
#include "CBitmapDC.h"
#include <gtest/gtest.h>

// Without a reference DC the surface uses MM_TEXT and the screen's bits per pixel, and the far
// corner (11, 6) of the 12x7 bitmap shows that the whole area was filled. DetachBitmap hands the
// bitmap to the caller, who deletes it, and a second call returns null.
TEST(BitmapDC, WithoutReferenceItPaintsInTheScreenFormatAndFillsTheBitmap)
{
    CBitmapDC surface(12, 7, nullptr, RGB(10, 20, 30));
    EXPECT_EQ(surface.GetMapMode(), MM_TEXT);
    EXPECT_EQ(surface.GetPixel(11, 6), RGB(10, 20, 30));
    CBitmap* pBitmap = surface.DetachBitmap();
    ASSERT_NE(pBitmap, nullptr);
    BITMAP info = {};
    pBitmap->GetBitmap(&info);
    HDC hScreen = ::GetDC(nullptr);
    EXPECT_EQ(info.bmBitsPixel, ::GetDeviceCaps(hScreen, BITSPIXEL));
    ::ReleaseDC(nullptr, hScreen);
    EXPECT_EQ(info.bmWidth, 12);
    EXPECT_EQ(info.bmHeight, 7);
    EXPECT_EQ(surface.DetachBitmap(), nullptr) << "a second detach gives nothing";
    delete pBitmap;
}

// The surface copies the reference's mapping mode; once the surface is destroyed, GetObjectType
// returns 0 for the bitmap it never handed over, showing that the handle is gone.
TEST(BitmapDC, TakesTheReferenceMappingModeAndFreesAnUndetachedBitmap)
{
    CDC reference;
    reference.CreateCompatibleDC(nullptr);
    reference.SetMapMode(MM_LOMETRIC);
    HGDIOBJ handle = nullptr;
    {
        CBitmapDC surface(4, 4, &reference, RGB(255, 255, 255));
        EXPECT_EQ(surface.GetMapMode(), MM_LOMETRIC);
        handle = ::GetCurrentObject(surface.GetSafeHdc(), OBJ_BITMAP);
        EXPECT_EQ(::GetObjectType(handle), static_cast<DWORD>(OBJ_BITMAP));
    }
    EXPECT_EQ(::GetObjectType(handle), 0u);
}
