/*
 * Builds a wrap line from a count, one angle per line and a type, previews it as a single
 * thumbnail, and saves it by name into the SequinThread library. The name box starts empty and
 * gains each name the library accepts; choosing one reads that line back. The count, line box and
 * angle field stay in step through ShowLines, and every change of angles redraws the preview.
 */
#include "CThreadDefine.h"

#include "BuiltInString.h"
#include "LibraryGrid.h"
#include "Libora.h"
#include "Localisation.h"
#include "Needlora.h"
#include "SequinsIds.h"
#include "SharedStringIds.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CThreadDefine, CBaseDlg)
    ON_CBN_EDITCHANGE(IDC_THREAD_DEFINE_NAME, &CThreadDefine::OnEditChangeName)
    ON_CBN_SELCHANGE(IDC_THREAD_DEFINE_NAME, &CThreadDefine::OnSelChangeName)
    ON_EN_KILLFOCUS(IDC_THREAD_DEFINE_COUNT, &CThreadDefine::OnChangeCount)
    ON_CBN_SELCHANGE(IDC_THREAD_DEFINE_LINE, &CThreadDefine::OnSelChangeLine)
    ON_EN_KILLFOCUS(IDC_THREAD_DEFINE_ANGLE, &CThreadDefine::OnKillFocusAngle)
    ON_BN_CLICKED(IDC_THREAD_DEFINE_SAVE, &CThreadDefine::OnSaveLine)
    ON_BN_CLICKED(IDOK, &CThreadDefine::OnBnClickedOk)
END_MESSAGE_MAP()

namespace
{
const int kCellWidth = 74;
const int kCellHeight = 80;
// Lines added by raising the count start at this angle.
const double kNewAngle = 360.0;

CString WrapLineLibrary()
{
    return BuiltInString(IDS_LIB_SEQUINTHREAD);
}

bool AngleAt(const CList<double>& angles, int nIndex, double& dAngle)
{
    // A negative or out-of-range index returns false and leaves dAngle as it was.
    const POSITION pos = nIndex >= 0 ? angles.FindIndex(nIndex) : nullptr;
    if (pos == nullptr)
        return false;
    dAngle = angles.GetAt(pos);
    return true;
}
}  // namespace

CThreadDefine::CThreadDefine(CWnd* pParent) : CBaseDlg(IDD_THREAD_DEFINE, pParent)
{
}

BOOL CThreadDefine::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_boxName.ResetContent();
    m_boxType.ResetContent();
    for (UINT nID : {IDS_WRAP_TYPE_LOOP, IDS_WRAP_TYPE_CONCENTRIC, IDS_WRAP_TYPE_FISH_SCALE})
        m_boxType.AddString(LoadLanguageStringCopy(nID));
    m_boxType.SetCurSel(0);
    m_wndPreview.SetPreview(true);  // the lines' picture, not a choice
    BuildPreview();
    UpdateData(FALSE);
    return TRUE;
}

void CThreadDefine::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_THREAD_DEFINE_NAME, m_boxName);
    DDX_Control(pDX, IDC_THREAD_DEFINE_LINE, m_boxLine);
    DDX_Control(pDX, IDC_THREAD_DEFINE_TYPE, m_boxType);
    DDX_Text(pDX, IDC_THREAD_DEFINE_NAME, m_strName);
    DDX_Text(pDX, IDC_THREAD_DEFINE_COUNT, m_nCount);
    DDX_Text(pDX, IDC_THREAD_DEFINE_ANGLE, m_dAngle);
}

void CThreadDefine::BuildPreview()
{
    m_wndPreview.RemoveAllItems();
    m_wndPreview.SetCellSize(kCellWidth, kCellHeight);
    CWindowDC dc(this);
    m_wndPreview.AddWrapLineItem(&m_line.lstAngle, &dc);
    LayoutPreviewCell(*this, m_wndPreview, IDC_THREAD_DEFINE_PREVIEW, IDC_THREAD_DEFINE_CELL);
    Invalidate();
}

void CThreadDefine::ShowLines(int nLine)
{
    m_boxLine.ResetContent();
    // The line box lists "1" to the count; with a count of 0 it stays empty and nothing is
    // selected.
    for (int i = 1; i <= m_nCount; ++i)
    {
        CString strNumber;
        strNumber.Format(L"%d", i);
        m_boxLine.AddString(strNumber);
    }
    m_nLine = nLine;
    m_boxLine.SetCurSel(nLine);
    AngleAt(m_line.lstAngle, nLine, m_dAngle);
}

// A new name starts count lines at 0 degrees.
void CThreadDefine::OnEditChangeName()
{
    if (!UpdateData(TRUE))
        return;
    m_line.lstAngle.RemoveAll();
    m_dAngle = 0.0;
    // A count of 3 gives the angles 0, 0, 0.
    for (int i = 0; i < m_nCount; ++i)
        m_line.lstAngle.AddTail(0.0);
    UpdateData(FALSE);
}

void CThreadDefine::OnSelChangeName()
{
    const int nIndex = m_boxName.GetCurSel();
    if (nIndex < 0)
        return;
    m_boxName.GetLBText(nIndex, m_strName);
    m_line.strName = m_strName;
    ReadSqThread_Export(WrapLineLibrary(), m_line);
    m_boxType.SetCurSel(m_line.byType);
    // The count follows the angles that were read, so a line of 5 angles shows "5" and lines "1"
    // to "5".
    m_nCount = int(m_line.lstAngle.GetCount());
    ShowLines(0);
    UpdateData(FALSE);
    BuildPreview();
}

// More lines append lines at 360 degrees, and the first of them is shown; fewer keep the former last angle
// last; a pattern holds at most SEQUIN_LINE::MAX_ANGLES lines. Leaving the field with the count the line already
// has changes nothing.
void CThreadDefine::OnChangeCount()
{
    if (!UpdateData(TRUE))
        return;
    m_nCount = std::min(m_nCount, int(SEQUIN_LINE::MAX_ANGLES));
    const int nAngles = int(m_line.lstAngle.GetCount());
    // A count that is not positive, or equal to the angles already held while the box lists them,
    // only redraws. The box check lets a new name, which has its angles but an empty line box,
    // still get its lines listed.
    if (m_nCount <= 0 || (m_nCount == nAngles && m_boxLine.GetCount() == m_nCount))
    {
        BuildPreview();
        return;
    }
    int nShown = 0;
    if (m_nCount > nAngles)
    {
        // Angles 10, 20, 30 with count 5 become 10, 20, 30, 360, 360, and line "4" (index 3) is
        // shown.
        for (int i = nAngles; i < m_nCount; ++i)
            m_line.lstAngle.AddTail(kNewAngle);
        nShown = nAngles;
    }
    else if (m_nCount < nAngles)
    {
        // Angles 10, 20, 30 with count 2 become 10, 20 and then 10, 30, and line "1" is shown.
        const double dLast = m_line.lstAngle.GetTail();
        while (int(m_line.lstAngle.GetCount()) > m_nCount)
            m_line.lstAngle.RemoveTail();
        m_line.lstAngle.SetAt(m_line.lstAngle.GetTailPosition(), dLast);
    }
    ShowLines(nShown);
    UpdateData(FALSE);
    BuildPreview();
}

void CThreadDefine::OnSelChangeLine()
{
    m_nLine = m_boxLine.GetCurSel();
    AngleAt(m_line.lstAngle, m_nLine, m_dAngle);
    UpdateData(FALSE);
}

// An angle for a line beyond the list is appended.
void CThreadDefine::OnKillFocusAngle()
{
    if (!UpdateData(TRUE))
        return;
    // m_nLine is -1 until a line is shown or chosen; then, or past the list's end, the angle is
    // appended.
    const POSITION pos = m_nLine >= 0 ? m_line.lstAngle.FindIndex(m_nLine) : nullptr;
    if (pos != nullptr)
        m_line.lstAngle.SetAt(pos, m_dAngle);
    else
        m_line.lstAngle.AddTail(m_dAngle);
    BuildPreview();
}

// A name the store refuses is told and not listed.
void CThreadDefine::OnSaveLine()
{
    m_line.nNumber = m_boxName.GetCurSel();
    m_line.strName = m_strName;
    // With no type selected the line is saved as type 0.
    m_line.byType = BYTE(std::max(0, m_boxType.GetCurSel()));
    // Any nonzero result from the store counts as refused.
    if (AddSqThread_Export(WrapLineLibrary(), m_line) != 0)
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_WRAP_LINE_REFUSED), MB_OK | MB_ICONWARNING);
        return;
    }
    m_boxName.AddString(m_strName);
}

// Enter in the count field applies the count; the dialog stays.
void CThreadDefine::OnBnClickedOk()
{
    // Enter fires IDOK; while the count field has the focus it applies the count instead of
    // closing.
    if (GetFocus() == GetDlgItem(IDC_THREAD_DEFINE_COUNT))
    {
        OnChangeCount();
        return;
    }
    CBaseDlg::OnOK();
}
