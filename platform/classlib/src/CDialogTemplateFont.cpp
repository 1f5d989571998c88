/*
 * Reads and rewrites the font block of a dialog template held in memory, in either the plain or
 * the extended layout. Lay walks the template's fixed head, its three name-or-ordinal fields and
 * every control, and records where the font fields, the face name and the control block lie. Read
 * copies the font fields into the members. WriteInto writes them back over the same spots and
 * shifts the control block to sit behind the new face.
 */
#include "CDialogTemplateFont.h"

#include <cstring>
#include <cwchar>

namespace
{
const WORD EXTENDED_SIGNATURE = 0xFFFF;
const WORD ORDINAL_MARK = 0xFFFF;
// The fixed heads of the template and of one control, in WORDs, for the plain and the extended form.
const size_t PLAIN_HEAD_WORDS = 9;
const size_t EXTENDED_HEAD_WORDS = 13;
const size_t PLAIN_ITEM_WORDS = 9;
const size_t EXTENDED_ITEM_WORDS = 12;

// Where the parts of a template lie.
struct Layout
{
    bool bExtended = false;
    WORD* pFont = nullptr;  // the point size
    WORD* pFace = nullptr;
    BYTE* pItems = nullptr;  // the first control
    size_t nItemBytes = 0;   // from the first control to the template's end
};

bool IsExtended(const void* pTemplate)
{
    // The second WORD of an extended template holds 0xFFFF. In the plain layout that WORD is the
    // high half of the style.
    return static_cast<const WORD*>(pTemplate)[1] == EXTENDED_SIGNATURE;
}

// A name or an ordinal, as menus, classes and titles are given.
WORD* SkipNameOrOrdinal(WORD* p)
{
    // An empty field is one zero WORD, and an ordinal is the mark followed by one WORD. Anything
    // else is a zero-terminated UTF-16 string, skipped together with its terminator.
    if (*p == 0)
        return p + 1;
    if (*p == ORDINAL_MARK)
        return p + 2;
    return p + std::wcslen(reinterpret_cast<const wchar_t*>(p)) + 1;
}

WORD* AlignToDword(WORD* p)
{
    // This rounds the address itself up to a multiple of four: 0x1006 becomes 0x1008, while 0x1008
    // stays as it is.
    return reinterpret_cast<WORD*>((reinterpret_cast<ULONG_PTR>(p) + 3) & ~static_cast<ULONG_PTR>(3));
}

WORD* SkipItem(WORD* p, bool bExtended)
{
    // The fixed head of a control is 12 WORDs in the extended form (help id, extended style,
    // style, x, y, cx, cy and a DWORD id) and 9 in the plain form.
    p = SkipNameOrOrdinal(p + (bExtended ? EXTENDED_ITEM_WORDS : PLAIN_ITEM_WORDS));  // class
    p = SkipNameOrOrdinal(p);                                                         // text
    const WORD wExtraBytes = *p;
    // The extra-data count is in bytes and is converted to WORDs. The next control starts on a
    // DWORD boundary.
    return AlignToDword(p + 1 + wExtraBytes / sizeof(WORD));
}

// False for a template without a font.
bool Lay(void* pTemplate, Layout& layout)
{
    WORD* p = static_cast<WORD*>(pTemplate);
    layout.bExtended = IsExtended(pTemplate);
    DWORD dwStyle = 0;
    // The style is copied byte by byte, so no DWORD alignment is assumed at that spot.
    std::memcpy(&dwStyle, layout.bExtended ? p + 6 : p, sizeof(dwStyle));
    const WORD wItems = layout.bExtended ? p[8] : p[4];
    // Without DS_SETFONT the template has no font block, so nothing after the head is walked and
    // the layout's pointers stay null.
    if ((dwStyle & DS_SETFONT) == 0)
        return false;
    p = SkipNameOrOrdinal(p + (layout.bExtended ? EXTENDED_HEAD_WORDS : PLAIN_HEAD_WORDS));  // menu
    p = SkipNameOrOrdinal(p);                                                                // class
    p = SkipNameOrOrdinal(p);                                                                // caption
    layout.pFont = p;
    // The extended font block is the point size, the weight and two bytes for italic and char set,
    // so the face starts 3 WORDs in. The plain block has only the point size.
    layout.pFace = p + (layout.bExtended ? 3 : 1);
    // The controls start on the first DWORD boundary after the face's terminator.
    WORD* const pItems = AlignToDword(layout.pFace + std::wcslen(reinterpret_cast<const wchar_t*>(layout.pFace)) + 1);
    WORD* pEnd = pItems;
    for (WORD i = 0; i < wItems; ++i)
        pEnd = SkipItem(pEnd, layout.bExtended);
    layout.pItems = reinterpret_cast<BYTE*>(pItems);
    // The span runs to the aligned end of the last control. With no controls it is zero.
    layout.nItemBytes = reinterpret_cast<BYTE*>(pEnd) - layout.pItems;
    return true;
}
}  // namespace

BOOL CDialogTemplateFont::Read(const void* pTemplate)
{
    Layout layout;
    // Lay only reads the template here, so casting away const leaves the caller's data untouched.
    if (!Lay(const_cast<void*>(pTemplate), layout))
        return FALSE;
    m_wPointSize = layout.pFont[0];
    // A plain template has no weight, italic or char set, so those members keep the values they
    // already held.
    if (layout.bExtended)
    {
        m_wWeight = layout.pFont[1];
        const BYTE* pBytes = reinterpret_cast<const BYTE*>(layout.pFont + 2);
        m_byItalic = pBytes[0];
        m_byCharSet = pBytes[1];
    }
    // If Lay fails, the function returns before this point, so every member keeps its earlier
    // value.
    m_strFace = reinterpret_cast<const wchar_t*>(layout.pFace);
    return TRUE;
}

BOOL CDialogTemplateFont::WriteInto(void* pTemplate) const
{
    Layout layout;
    // An empty face is refused, as is a template without a font block. Both checks run before
    // anything is written.
    if (m_strFace.IsEmpty() || !Lay(pTemplate, layout))
        return FALSE;
    const size_t nFaceWords = static_cast<size_t>(m_strFace.GetLength()) + 1;
    // Example: with the face at offset 0x28, an old face of 8 characters (9 WORDs) put the
    // controls at align(0x3A) = 0x3C. A new face of 5 characters (6 WORDs) puts them at
    // align(0x34) = 0x34, so the controls move down by 8 bytes.
    BYTE* const pNewItems = reinterpret_cast<BYTE*>(AlignToDword(layout.pFace + nFaceWords));
    // A longer face would overwrite the first control, so the template is refused before anything
    // is written.
    if (pNewItems > layout.pItems)
        return FALSE;
    layout.pFont[0] = m_wPointSize;
    if (layout.bExtended)
    {
        layout.pFont[1] = m_wWeight;
        BYTE* pBytes = reinterpret_cast<BYTE*>(layout.pFont + 2);
        pBytes[0] = m_byItalic;
        pBytes[1] = m_byCharSet;
    }
    // memmove is used because the old and new control spans overlap whenever they are closer
    // together than their length.
    std::memmove(pNewItems, layout.pItems, layout.nItemBytes);
    // This zeroes the span from the face to the new controls, so the padding after the new face is
    // zero.
    std::memset(layout.pFace, 0, pNewItems - reinterpret_cast<BYTE*>(layout.pFace));
    std::memcpy(layout.pFace, static_cast<LPCWSTR>(m_strFace), nFaceWords * sizeof(WCHAR));
    return TRUE;
}
