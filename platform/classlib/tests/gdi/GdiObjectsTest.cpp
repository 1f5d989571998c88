// Ownership and handle maps of GDI objects, device contexts, image lists and menus.
#include "ClassLib.h"
#include "GdiTestsRes.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
// Checks how the wrappers map Windows handles (GDI objects, device contexts, image lists and
// menus) to C++ objects. An object that creates or attaches a handle is found by FromHandle until
// it detaches, refuses a second handle, and deletes its handle in its destructor. FromHandle on an
// unmapped handle makes a temporary object, one per handle, which DeleteTempMap or
// AfxDeleteTempMaps releases without destroying the handle. IsGdiObject tells whether a handle is
// still live, because GetObjectType returns 0 for a deleted one, and the tests delete their raw
// handles themselves afterwards. ImageListTest draws images on white to read their masks.
bool IsGdiObject(HGDIOBJ h)
{
    return ::GetObjectType(h) != 0;
}

// The caller owns the 4 by 4 bitmap and must delete it.
HBITMAP NewBitmap()
{
    return ::CreateBitmap(4, 4, 1, 32, nullptr);
}
} // namespace

TEST(GdiObjectMap, TemporaryObjectsHaveTheClassOfTheirHandle)
{
    HBITMAP hBitmap = NewBitmap();
    struct Case
    {
        HGDIOBJ handle;
        CRuntimeClass* pClass;
    } cases[] = {
        {::GetStockObject(BLACK_PEN), RUNTIME_CLASS(CPen)},
        {::GetStockObject(WHITE_BRUSH), RUNTIME_CLASS(CBrush)},
        {::GetStockObject(SYSTEM_FONT), RUNTIME_CLASS(CFont)},
        {hBitmap, RUNTIME_CLASS(CBitmap)},
    };
    for (const Case& c : cases) {
        // An unmapped handle gets a temporary object whose class follows the handle's type; a
        // second call must return the same object.
        CGdiObject* pObject = CGdiObject::FromHandle(c.handle);
        ASSERT_NE(nullptr, pObject);
        EXPECT_TRUE(pObject->IsKindOf(c.pClass)) << c.pClass->m_lpszClassName;
        EXPECT_EQ(c.handle, pObject->m_hObject);
        EXPECT_EQ(pObject, CGdiObject::FromHandle(c.handle)) << "one temporary object per handle";
    }
    EXPECT_EQ(nullptr, CGdiObject::FromHandle(nullptr));

    // Releases the temporary objects; the stock objects and hBitmap stay valid.
    CGdiObject::DeleteTempMap();
    EXPECT_TRUE(IsGdiObject(hBitmap)) << "releasing a temporary object must not delete its handle";
    ::DeleteObject(hBitmap);
}

// The application's idle clean-up (AfxDeleteTempMaps) releases the temporary objects of every map: the
// handle then gets a new object. Objects of every kind made in between take the freed blocks, so the
// new one cannot reuse an old address.
TEST(TemporaryObjects, GoAtTheApplicationsIdleCleanUp)
{
    HBITMAP hBitmap = NewBitmap();
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HMENU hMenu = ::CreatePopupMenu();
    HIMAGELIST hList = ImageList_Create(4, 4, ILC_COLOR24, 1, 1);
    // One temporary object from each of the four maps.
    CObject* before[] = {CGdiObject::FromHandle(hBitmap), CDC::FromHandle(hDC), CMenu::FromHandle(hMenu),
                         CImageList::FromHandle(hList)};
    AfxDeleteTempMaps();
    std::vector<std::unique_ptr<CObject>> blockers;
    for (int i = 0; i < 16; ++i) {
        blockers.push_back(std::make_unique<CBitmap>());
        blockers.push_back(std::make_unique<CDC>());
        blockers.push_back(std::make_unique<CMenu>());
        blockers.push_back(std::make_unique<CImageList>());
    }
    CObject* after[] = {CGdiObject::FromHandle(hBitmap), CDC::FromHandle(hDC), CMenu::FromHandle(hMenu),
                        CImageList::FromHandle(hList)};
    // An equal pointer would mean the map kept the old object across the clean-up.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(before[i], after[i]) << "map " << i;
    // Releases the new temporary objects before the raw handles are destroyed.
    AfxDeleteTempMaps();
    EXPECT_TRUE(IsGdiObject(hBitmap) && IsGdiObject(hDC) && ::IsMenu(hMenu));
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    ::DestroyMenu(hMenu);
    // Image lists have no GetObjectType check; ImageList_Destroy succeeding shows the list still
    // existed.
    EXPECT_TRUE(ImageList_Destroy(hList));
}

TEST(GdiObjectMap, AttachedObjectIsFoundUntilDetached)
{
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 2, RGB(1, 2, 3)));
    HGDIOBJ hPen = pen.m_hObject;
    // Creating the pen maps its handle to the object itself, through both the base and the typed
    // FromHandle.
    EXPECT_EQ(&pen, CGdiObject::FromHandle(hPen));
    EXPECT_EQ(&pen, CPen::FromHandle(static_cast<HPEN>(hPen)));

    // Detach removes the mapping and clears m_hObject, so the next FromHandle makes a temporary
    // and nothing deletes the pen but the explicit DeleteObject.
    EXPECT_EQ(hPen, pen.Detach());
    EXPECT_EQ(nullptr, pen.m_hObject);
    CGdiObject* pTemporary = CGdiObject::FromHandle(hPen);
    EXPECT_NE(&pen, pTemporary);
    CGdiObject::DeleteTempMap();
    EXPECT_TRUE(IsGdiObject(hPen));
    ::DeleteObject(hPen);
}

TEST(GdiObjectOwnership, DestructorDeletesTheHandle)
{
    HGDIOBJ hBrush, hBitmap;
    {
        CBrush brush(RGB(10, 20, 30));
        hBrush = brush.m_hObject;
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.Attach(NewBitmap()));
        hBitmap = bitmap.m_hObject;
        BITMAP info = {};
        // GetBitmap returns the number of bytes it wrote, one whole BITMAP.
        EXPECT_EQ(static_cast<int>(sizeof(info)), bitmap.GetBitmap(&info));
        EXPECT_EQ(4, info.bmWidth);
        ASSERT_TRUE(IsGdiObject(hBrush));
    }
    // Leaving the scope ran both destructors, which deleted the handles.
    EXPECT_FALSE(IsGdiObject(hBrush));
    EXPECT_FALSE(IsGdiObject(hBitmap));
}

TEST(GdiObjectOwnership, ObjectHoldingAHandleRefusesASecondOne)
{
    CFont font;
    LOGFONT logFont = {};
    logFont.lfHeight = -12;
    lstrcpyW(logFont.lfFaceName, L"宋体");
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    HGDIOBJ hFirst = font.m_hObject;
    // A font that already holds a handle refuses both a new one and an attached one, and keeps the
    // first.
    EXPECT_FALSE(font.CreateFontIndirect(&logFont));
    EXPECT_FALSE(font.Attach(::GetStockObject(SYSTEM_FONT)));
    EXPECT_EQ(hFirst, font.m_hObject);
    LOGFONT readBack = {};
    EXPECT_EQ(static_cast<int>(sizeof(readBack)), font.GetLogFont(&readBack));
    EXPECT_EQ(-12, readBack.lfHeight);
    EXPECT_FALSE(font.CreateFontIndirect(nullptr));
}

TEST(GdiObjectOwnership, BitmapLoadsFromTheProgramAndFailsForAMissingResource)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_TWO_IMAGES));
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    // The resource is one 32 by 16 strip, two 16-pixel images wide.
    EXPECT_EQ(32, info.bmWidth);
    EXPECT_EQ(16, info.bmHeight);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(32767)); // also not a system bitmap number
    EXPECT_EQ(nullptr, missing.m_hObject);
}

TEST(DeviceContextMap, TemporaryDcIsReleasedWithoutDeletingTheDc)
{
    HDC hDC = ::CreateCompatibleDC(nullptr);
    // The temporary CDC wraps the DC and is found again for the same handle.
    CDC* pTemporary = CDC::FromHandle(hDC);
    ASSERT_NE(nullptr, pTemporary);
    EXPECT_EQ(hDC, pTemporary->GetSafeHdc());
    EXPECT_EQ(pTemporary, CDC::FromHandle(hDC));
    CDC::DeleteTempMap();
    EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), ::GetObjectType(hDC));
    ::DeleteDC(hDC);
}

TEST(DeviceContextMap, OwnedDcIsFoundAndDeletedWithItsObject)
{
    HDC hDC;
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        // The second create is refused because the object already holds a DC.
        EXPECT_FALSE(dc.CreateCompatibleDC(nullptr));
        hDC = dc.m_hDC;
        EXPECT_EQ(&dc, CDC::FromHandle(hDC));
    }
    // The destructor deleted the DC, so its type reads 0.
    EXPECT_EQ(0u, ::GetObjectType(hDC));
}

class ImageListTest : public ::testing::Test
{
protected:
    // Draws image nImage on white and returns the pixel at (x, y).
    COLORREF DrawnPixel(CImageList& list, int nImage, int x, int y)
    {
        CBitmap canvas;
        BITMAPINFO info = {};
        // 16 by 16 with a negative height for top-down rows, 24 bits, uncompressed.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -16, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        canvas.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* pOld = dc.SelectObject(&canvas);
        // White background, so transparent pixels read back as white.
        dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
        list.Draw(&dc, nImage, CPoint(0, 0), ILD_NORMAL);
        COLORREF pixel = dc.GetPixel(x, y);
        // The canvas is selected out before dc and canvas are destroyed.
        dc.SelectObject(pOld);
        return pixel;
    }
};

TEST_F(ImageListTest, ImagesCutFromAResourceDrawWithTheirMask)
{
    CImageList list;
    // Cuts the 32-pixel strip into 16-pixel images, two of them, with magenta as the mask colour.
    ASSERT_TRUE(list.Create(IDB_TWO_IMAGES, 16, 2, RGB(255, 0, 255)));
    EXPECT_EQ(2, list.GetImageCount());
    EXPECT_EQ(RGB(255, 0, 0), DrawnPixel(list, 0, 8, 8));
    EXPECT_EQ(RGB(255, 255, 255), DrawnPixel(list, 0, 1, 1)) << "mask colour is transparent";
    EXPECT_EQ(RGB(0, 0, 255), DrawnPixel(list, 1, 1, 1));
    IMAGEINFO info = {};
    ASSERT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(16, info.rcImage.right - info.rcImage.left);
    EXPECT_FALSE(list.Create(16, 16, ILC_COLOR24, 0, 1)) << "already holds a list";

    CImageList missing;
    EXPECT_FALSE(missing.Create(32767, 16, 1, RGB(255, 0, 255)));
}

TEST_F(ImageListTest, AddAndReplaceBitmaps)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_TWO_IMAGES));
    EXPECT_EQ(0, list.Add(&strip, RGB(255, 0, 255)));
    // Add returns the index of the first image it added: the first strip fills 0 and 1, the second
    // starts at 2.
    EXPECT_EQ(2, list.Add(&strip, RGB(255, 0, 255)));
    EXPECT_EQ(4, list.GetImageCount());

    CBitmap blue;
    ASSERT_TRUE(blue.CreateBitmap(16, 16, 1, 32, nullptr));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&blue);
    dc.FillSolidRect(0, 0, 16, 16, RGB(0, 0, 255));
    // The blue bitmap is selected out of the DC before the image list uses it.
    dc.SelectObject(pOld);
    ASSERT_TRUE(list.Replace(0, &blue, nullptr));
    EXPECT_EQ(RGB(0, 0, 255), DrawnPixel(list, 0, 8, 8));
    // Pixel (1, 1) was masked out before, so it still draws white although the new bitmap is blue
    // there.
    EXPECT_EQ(RGB(255, 255, 255), DrawnPixel(list, 0, 1, 1)) << "without a new mask the old one stays";
}

// As the toolbars add their strips: the mask colour drawn transparent, in colour depths alike, and the caller's
// bitmap left as it was.
TEST_F(ImageListTest, AddingWithAMaskColourCutsItOutAndLeavesTheBitmap)
{
    // Both colour depths and both a named mask colour and CLR_DEFAULT must give the same drawn
    // result.
    for (UINT nColour : {ILC_COLOR24, ILC_COLOR32})
        for (COLORREF crMask : {RGB(255, 0, 255), CLR_DEFAULT})
        {
            CImageList list;
            ASSERT_TRUE(list.Create(16, 16, nColour | ILC_MASK, 0, 2));
            CBitmap strip;
            ASSERT_TRUE(strip.LoadBitmap(IDB_TWO_IMAGES));
            ASSERT_EQ(0, list.Add(&strip, crMask));
            EXPECT_EQ(RGB(255, 0, 0), DrawnPixel(list, 0, 8, 8)) << nColour;
            EXPECT_EQ(RGB(255, 255, 255), DrawnPixel(list, 0, 1, 1)) << nColour << " mask colour is transparent";
            EXPECT_EQ(RGB(0, 0, 255), DrawnPixel(list, 1, 1, 1)) << nColour;
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            CBitmap* pOld = dc.SelectObject(&strip);
            // Reading the strip after Add shows the masked pixel still holds magenta.
            EXPECT_EQ(RGB(255, 0, 255), dc.GetPixel(1, 1)) << nColour << " the strip keeps its mask colour";
            dc.SelectObject(pOld);
        }
}

TEST(ImageListMap, AttachDetachAndTemporaryObjects)
{
    HIMAGELIST hList = ImageList_Create(8, 8, ILC_COLOR24, 1, 1);
    CImageList* pTemporary = CImageList::FromHandle(hList);
    ASSERT_NE(nullptr, pTemporary);
    EXPECT_EQ(hList, pTemporary->GetSafeHandle());
    // Releasing the temporary must leave the list itself alive.
    CImageList::DeleteTempMap();
    EXPECT_EQ(0, ImageList_GetImageCount(hList)) << "still a valid list";
    {
        CImageList list;
        ASSERT_TRUE(list.Attach(hList));
        // Attaching makes the mapping point at the object itself rather than a temporary.
        EXPECT_EQ(&list, CImageList::FromHandle(hList));
        EXPECT_EQ(hList, list.Detach());
        EXPECT_EQ(nullptr, list.m_hImageList);
    }
    EXPECT_TRUE(ImageList_Destroy(hList)) << "a detached list survives its object";
}

TEST(MenuMap, LoadedMenuKeepsItsChineseTexts)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    EXPECT_EQ(1u, menu.GetMenuItemCount());
    CString text;
    // GetMenuString returns the character count: 文件(&F) has 6.
    EXPECT_EQ(6, menu.GetMenuString(0, text, MF_BYPOSITION));
    EXPECT_EQ(CString(_T("文件(&F)")), text);

    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(nullptr, pPopup);
    // GetSubMenu wraps the popup in a temporary object, so it has no permanent mapping.
    EXPECT_EQ(nullptr, CMenu::FromHandlePermanent(pPopup->m_hMenu)) << "a submenu without object is temporary";
    EXPECT_EQ(3u, pPopup->GetMenuItemCount());
    EXPECT_EQ(static_cast<UINT>(ID_TEST_EXIT), pPopup->GetMenuItemID(2));
    pPopup->GetMenuString(ID_TEST_OPEN, text, MF_BYCOMMAND);
    EXPECT_EQ(CString(_T("打开(&O)...")), text);
    // An unknown command id returns 0 and leaves text empty.
    EXPECT_EQ(0, pPopup->GetMenuString(9999, text, MF_BYCOMMAND));
    EXPECT_TRUE(text.IsEmpty());

    pPopup->CheckMenuItem(ID_TEST_OPEN, MF_CHECKED | MF_BYCOMMAND);
    pPopup->EnableMenuItem(ID_TEST_EXIT, MF_GRAYED | MF_BYCOMMAND);
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED), pPopup->GetMenuState(ID_TEST_OPEN, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(static_cast<UINT>(MF_GRAYED), pPopup->GetMenuState(ID_TEST_EXIT, MF_BYCOMMAND) & MF_GRAYED);

    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID;
    // TRUE reads the item by position, here the first item, whose id is ID_TEST_OPEN.
    ASSERT_TRUE(pPopup->GetMenuItemInfo(0, &info, TRUE));
    EXPECT_EQ(static_cast<UINT>(ID_TEST_OPEN), info.wID);
}

TEST(MenuMap, DestructorDestroysTheMenuReleasingATemporaryDoesNot)
{
    HMENU hMenu;
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        // The second create is refused because the object already holds a menu.
        EXPECT_FALSE(menu.CreateMenu());
        hMenu = menu.m_hMenu;
        EXPECT_EQ(&menu, CMenu::FromHandle(hMenu));
        EXPECT_EQ(&menu, CMenu::FromHandlePermanent(hMenu));
    }
    // The destructor destroyed the menu.
    EXPECT_FALSE(::IsMenu(hMenu));

    hMenu = ::CreatePopupMenu();
    CMenu* pTemporary = CMenu::FromHandle(hMenu);
    ASSERT_NE(nullptr, pTemporary);
    EXPECT_EQ(nullptr, CMenu::FromHandlePermanent(hMenu));
    // Releasing a temporary menu object leaves the menu valid.
    CMenu::DeleteTempMap();
    EXPECT_TRUE(::IsMenu(hMenu));
    ::DestroyMenu(hMenu);
}
