/*
 * Converts the outlines of a TrueType face, named by m_strFontName, into CHAR_PARA records.
 * ConvertGlyphs walks codes 33 to 0xFFFF, skipping surrogates and codes without a glyph in the
 * face. It asks GDI for each glyph's outline as Bézier curves, and AppendOutline turns the
 * returned polygon headers and curves into points, one closed group per contour. The list starts
 * with a space record, code 32, that has no outline. The destructor frees m_glyphs through Clear.
 * OnInitDialog fills the face combo through CFaceList and puts pictures on the three view buttons.
 */
#include "CFontSignDlg.h"

#include "CFaceList.h"
#include "LetteringIds.h"
#include "Needlora.h"

#include <cstring>
#include <memory>
#include <vector>

BEGIN_MESSAGE_MAP(CFontSignDlg, CBaseDlg)
END_MESSAGE_MAP()

namespace
{
const struct
{
    UINT nControl;
    UINT nPicture;
} VIEWS[] = {{IDC_SIGN_GRID, IDB_SIGN_GRID}, {IDC_SIGN_LIST, IDB_SIGN_LIST}, {IDC_SIGN_CAPTIONS, IDB_SIGN_CAPTIONS}};
const UINT FIRST_CODE = 33;
const UINT LAST_CODE = 0xFFFF;
const UINT SPACE = 32;

// A FIXED value plus its fraction over 65536: value 3 with fraction 32768 gives 3.5. y is negated,
// so points above the baseline, where GDI's y grows upward, get negative y.
su_dPOINT DesignPoint(const POINTFX& p, BYTE byKind)
{
    su_dPOINT point;
    OffSetData(point);
    point.x = p.x.value + p.x.fract / 65536.0;
    point.y = -(p.y.value + p.y.fract / 65536.0);
    point.byKind = byKind;
    return point;
}

bool IsSurrogate(UINT nCode)
{
    return nCode >= 0xD800 && nCode <= 0xDFFF;
}
}  // namespace

CFontSignDlg::CFontSignDlg(CWnd* pParent) : CBaseDlg(IDD_FONT_SIGN, pParent)
{
}

CFontSignDlg::~CFontSignDlg()
{
    Clear(m_glyphs);
}

// The list owns its records: each is deleted before the list is emptied.
void CFontSignDlg::Clear(CList<CHAR_PARA*>& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        delete list.GetNext(pos);
    list.RemoveAll();
}

void CFontSignDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SIGN_FONT, m_listFont);
}

BOOL CFontSignDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (size_t i = 0; i < sizeof(VIEWS) / sizeof(VIEWS[0]); ++i)
    {
        m_bmpViews[i].LoadBitmap(VIEWS[i].nPicture);
        SendDlgItemMessage(VIEWS[i].nControl, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpViews[i])));
    }
    CFaceList::Fill(*this, m_listFont, m_images, 0);
    m_listFont.SetCurSel(0);
    return TRUE;
}

// The buffer is a run of polygon headers. Each header's cb covers itself and its curve records,
// and each curve record is wType and cpfx followed by cpfx POINTFX. Any record running past its
// bounds returns false. The points appended so far stay in record, which the caller then drops.
bool CFontSignDlg::AppendOutline(const BYTE* pBytes, DWORD nBytes, CHAR_PARA& record)
{
    // Bytes of wType and cpfx before a curve's points.
    const DWORD nCurveHead = offsetof(TTPOLYCURVE, apfx);
    DWORD nAt = 0;
    while (nAt < nBytes)
    {
        TTPOLYGONHEADER header;
        if (nBytes - nAt < sizeof(header))
            return false;
        std::memcpy(&header, pBytes + nAt, sizeof(header));
        // cb must cover at least the header, or nAt would not advance, and must stay within the
        // buffer.
        if (header.cb < sizeof(header) || header.cb > nBytes - nAt)
            return false;
        const INT_PTR nFirst = record.listPoint.GetCount();
        const su_dPOINT start = DesignPoint(header.pfxStart, su_dPOINT::KIND_LINE);
        record.listPoint.AddTail(start);
        BYTE byPrevious = su_dPOINT::KIND_LINE;  // the kind of the curve before, so a line after curves starts plain
        const DWORD nEnd = nAt + header.cb;
        for (DWORD nCurve = nAt + sizeof(header); nCurve < nEnd;)
        {
            if (nEnd - nCurve < nCurveHead)
                return false;
            WORD wType = 0, cpfx = 0;
            std::memcpy(&wType, pBytes + nCurve, sizeof(wType));
            std::memcpy(&cpfx, pBytes + nCurve + sizeof(WORD), sizeof(cpfx));
            const DWORD nPoints = nCurve + nCurveHead;
            // Divided instead of multiplied so the check cannot overflow. With 40 bytes left and
            // 8-byte points, at most 5 points fit.
            if ((nEnd - nPoints) / sizeof(POINTFX) < cpfx)
                return false;
            for (WORD i = 0; i < cpfx; ++i)
            {
                POINTFX p;
                std::memcpy(&p, pBytes + nPoints + i * sizeof(POINTFX), sizeof(p));
                if (wType == TT_PRIM_LINE)
                {
                    // A piece starts at the previous point, so that point's kind is changed to
                    // match this piece.
                    if (i == 0 && byPrevious != su_dPOINT::KIND_LINE)
                        record.listPoint.GetTail().byKind = su_dPOINT::KIND_LINE;
                    record.listPoint.AddTail(DesignPoint(p, su_dPOINT::KIND_LINE));
                }
                else if (wType == TT_PRIM_CSPLINE)
                {
                    if (i == 0 && byPrevious != su_dPOINT::KIND_BEZIER)
                        record.listPoint.GetTail().byKind = su_dPOINT::KIND_BEZIER;
                    // In Bézier form each cubic takes three points, two controls then its end:
                    // cpfx 6 gives control, control, join, control, control, join.
                    const bool bEnd = i % 3 == 2;
                    record.listPoint.AddTail(
                        DesignPoint(p, bEnd ? su_dPOINT::KIND_BEZIER_JOIN : su_dPOINT::KIND_CONTROL));
                }
            }
            if (wType == TT_PRIM_LINE)
                byPrevious = su_dPOINT::KIND_LINE;
            else if (wType == TT_PRIM_CSPLINE)
                byPrevious = su_dPOINT::KIND_BEZIER;
            nCurve = nPoints + cpfx * sizeof(POINTFX);
        }
        // The closing piece back to the start is implicit: a point repeating the start goes.
        while (record.listPoint.GetCount() > nFirst + 1 && record.listPoint.GetTail().x == start.x &&
               record.listPoint.GetTail().y == start.y)
            record.listPoint.RemoveTail();
        nAt = nEnd;
        if (record.listPoint.GetCount() == nFirst + 1)
        {
            record.listPoint.RemoveTail();  // a contour of one point has no outline
            continue;
        }
        // A last point that is not a control point starts the straight closing piece back to the
        // start, so it is marked as a line.
        if (record.listPoint.GetTail().byKind != su_dPOINT::KIND_CONTROL)
            record.listPoint.GetTail().byKind = su_dPOINT::KIND_LINE;
        GROUP_INFO group;
        OffSetData(group);
        group.byClosed = 1;
        // CList positions stay valid as later contours are added at the tail.
        group.posFirst = record.listPoint.FindIndex(nFirst);
        group.posLast = record.listPoint.GetTailPosition();
        record.listGroup.AddTail(group);
    }
    return true;
}

void CFontSignDlg::ConvertGlyphs(CList<CHAR_PARA*>* pList)
{
    // Deletes the records already in the list before refilling it.
    Clear(*pList);
    auto space = std::make_unique<CHAR_PARA>();
    space->nCode = SPACE;
    pList->AddTail(space.release());
    LOGFONTW font = {};
    font.lfHeight = GLYPH_HEIGHT;
    font.lfWidth = GLYPH_WIDTH;
    font.lfWeight = FW_NORMAL;
    font.lfPitchAndFamily = FIXED_PITCH;
    // Copies at most LF_FACESIZE - 1 characters into the zeroed name, so it stays terminated.
    wcsncpy(font.lfFaceName, m_strFontName.GetString(), LF_FACESIZE - 1);
    HFONT hFont = ::CreateFontIndirectW(&font);
    // A window DC while the dialog has a window, otherwise a memory DC; the end of the method
    // releases it the matching way.
    HDC hDC = GetSafeHwnd() != nullptr ? ::GetDC(m_hWnd) : ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    // Each FIXED is {fract, value}, so {0, 1} is 1.0 and the matrix leaves outlines unscaled.
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    std::vector<BYTE> bytes;
    for (UINT nCode = FIRST_CODE; nCode <= LAST_CODE; ++nCode)
    {
        const wchar_t ch = static_cast<wchar_t>(nCode);
        WORD wIndex = 0xFFFF;
        // GGI_MARK_NONEXISTING_GLYPHS marks a missing glyph with index 0xFFFF.
        if (IsSurrogate(nCode) || ::GetGlyphIndicesW(hDC, &ch, 1, &wIndex, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR ||
            wIndex == 0xFFFF)
            continue;
        GLYPHMETRICS metrics = {};
        const UINT nFormat = GGO_BEZIER | GGO_GLYPH_INDEX;
        // The call without a buffer returns the size needed; the second call fills it. A size of 0
        // gives a record with no groups.
        const DWORD nSize = ::GetGlyphOutlineW(hDC, wIndex, nFormat, &metrics, 0, nullptr, &identity);
        if (nSize == GDI_ERROR)
            continue;
        bytes.assign(nSize, 0);
        if (nSize > 0 && ::GetGlyphOutlineW(hDC, wIndex, nFormat, &metrics, nSize, bytes.data(), &identity) == GDI_ERROR)
            continue;
        auto record = std::make_unique<CHAR_PARA>();
        record->nCode = nCode;
        // A buffer that fails to parse drops the record, and the unique_ptr deletes it.
        if (AppendOutline(bytes.data(), nSize, *record))
            pList->AddTail(record.release());
    }
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hFont);
    if (GetSafeHwnd() != nullptr)
        ::ReleaseDC(m_hWnd, hDC);
    else
        ::DeleteDC(hDC);
}
