/*
 * Fills a ComboBoxEx with font faces. Fill loads the picture strip once, then has the system
 * enumerate its faces, and each horizontal TrueType face goes through Insert. Insert keeps the
 * items from nFirst on sorted and without repeats. InsertAt is the plain insertion that Insert and
 * outside callers share.
 */
#include "CFaceList.h"

#include "Basora.h"
#include "ImageStrip.h"
#include "LetteringIds.h"

namespace
{
const COLORREF WHITE = RGB(255, 255, 255);
}

void CFaceList::Fill(CWnd& owner, CComboBoxEx& list, CImageList& images, int nFirst)
{
    // A strip made by an earlier fill is reused, so one image list can serve repeated fills.
    if (images.GetSafeHandle() == nullptr)
        LoadImageStrip(images, IDB_FONT_KINDS, PICTURE_WIDTH, WHITE);
    list.SetImageList(&images);
    CClientDC dc(&owner);
    LOGFONTW font = {};
    // With DEFAULT_CHARSET and an empty face name, the system reports each face once per character
    // set it supports, so one face can arrive several times; Insert drops the repeats.
    font.lfCharSet = DEFAULT_CHARSET;
    Enumeration enumeration{&list, nFirst};
    ::EnumFontFamiliesExW(dc.GetSafeHdc(), &font, &CFaceList::OnFontFamily, reinterpret_cast<LPARAM>(&enumeration), 0);
}

int CALLBACK CFaceList::OnFontFamily(const LOGFONTW* pFont, const TEXTMETRICW*, DWORD nType, LPARAM lParam)
{
    const Enumeration* pEnumeration = reinterpret_cast<const Enumeration*>(lParam);
    // Returning 0 ends the enumeration; returning 1 below asks for the next face.
    if (pEnumeration == nullptr || pEnumeration->pList == nullptr)
        return 0;
    // An "@" face is the same face set for vertical writing; lettering runs along its baseline.
    if (nType == TRUETYPE_FONTTYPE && pFont->lfFaceName[0] != L'@')
        Insert(*pEnumeration->pList, pFont->lfFaceName, TRUETYPE_PICTURE, pEnumeration->nFirst);
    return 1;
}

BOOL CFaceList::Insert(CComboBoxEx& list, const CString& strName, int nImage, int nFirst)
{
    const int nCount = list.GetCount();
    int nAt = nCount;
    // This is a linear scan. With items "A" and "C" from nFirst on and the name "B", if
    // StringCompare ranks "C" above "B", nAt becomes the index of "C". When no item ranks above
    // the name, it goes last.
    for (int i = nFirst; i < nCount; ++i)
    {
        CString strItem;
        list.GetLBText(i, strItem);
        const int nOrder = StringCompare(strItem, strName);
        if (nOrder == 0)
            return FALSE;
        if (nOrder > 0)
        {
            nAt = i;
            break;
        }
    }
    InsertAt(list, nAt, strName, nImage);
    return TRUE;
}

void CFaceList::InsertAt(CComboBoxEx& list, int nIndex, const CString& strText, int nImage)
{
    // InsertItem takes a writable text pointer, so a copy's buffer is lent for the call and
    // released after it.
    CString strCopy = strText;
    COMBOBOXEXITEM item = {};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
    item.iItem = nIndex;
    item.pszText = strCopy.GetBuffer();
    item.iImage = item.iSelectedImage = nImage;
    list.InsertItem(&item);
    strCopy.ReleaseBuffer();
}
