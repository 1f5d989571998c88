#pragma once
// The modeless thread-management window "绣线管理" of the main frame: the colourways of the thread library in
// the program's thread folder. The user chooses a colourway, pages through its threads 42 at a time, sees one
// thread's details, adds and deletes colourways and threads, finds a thread by its code and puts one into the
// design's palette. The window is shown and hidden by the design view it reports to; closing it asks that
// view to hide it. The library is read when the colourway or its threads change, never to paint.
#include "CColorAddParaDlg.h"
#include "CColorItemWnd.h"
#include "CColorWayCB.h"
#include "ClassLib.h"
#include "ColoursIds.h"
#include "GLOBE_PARA.h"

#include <vector>

class CColorWayDlg : public CDialog
{
    DECLARE_DYNAMIC(CColorWayDlg)
public:
    enum { IDD = IDD_COLORWAY, PAGE_CELLS = CColorItemWnd::CELLS };

    CColorWayDlg();
    virtual ~CColorWayDlg();

    // The settings whose thread folder names the library; bound before the window is created.
    void SetThreadLibrary(GLOBE_PARA* pGlobePara);
    GLOBE_PARA* GetThreadLibrary() const { return m_pGlobePara; }

    // The combo entry whose threads the window shows, -1 for none.
    int GetChosenColorway() const { return m_nChosen; }
    int GetPageCount() const { return m_nPageCount; }
    int GetCurPage() const { return m_nCurPage; }

    CColorWayCB m_ColorwayCombo;
    CColorItemWnd m_ColorGrid;
    CColorAddParaDlg m_AddParaDlg;
    // The design view the window reports to; a view lets go only of the window bound to itself.
    void BindView(CWnd* pView) { m_pView = pView; }
    void ReleaseView(const CWnd* pView);
    CColorWayCB& Colorways() { return m_ColorwayCombo; }

    CWnd* m_pView;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    // Enter and Esc neither close nor hide the window.
    virtual void OnOK();
    virtual void OnCancel();
    afx_msg void OnSelchangeColorway();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnAddColorway();
    afx_msg void OnDeleteColorway();
    afx_msg void OnDeleteThread();
    afx_msg void OnFindThread();
    afx_msg void OnAddThread();
    afx_msg void OnAddToPalette();
    afx_msg LRESULT OnColorCellClicked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCheckCode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAddThreadToFile(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClose();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // One thread of the chosen colourway, in number order: its ordinal decides its page and cell.
    struct Thread
    {
        long nNumber;
        COLORREF crColor;
    };

    // Entry nIndex (-1 none) chosen: its threads read, page 1 shown, nothing selected.
    void ChooseColorway(int nIndex);
    // A fresh record naming the chosen colourway and addressing it in the library; false for none.
    bool AddressChosen(THREAD_PARA& record);
    // The chosen colourway's threads from the library, the page count and the current page kept in range.
    void ReadChosenColorway();
    // The current page into the grid and both page buttons.
    void ShowPage();
    // The page showing thread nNumber, with its cell framed; false when the colourway has no such thread.
    bool ShowThread(long nNumber);
    // A thread found in the chosen colourway: its page, its cell framed and its details.
    void ShowFound(const THREAD_PARA& found);
    void ClearSelectionAndDetails();
    void ShowThreadInfo(const THREAD_PARA& thread);
    void ClearThreadInfo();
    // The card and design swatches in one colour (grey for no thread).
    void SetSwatches(COLORREF crColor);
    CString ComboText() const;

    GLOBE_PARA* m_pGlobePara;
    int m_nChosen;
    int m_nPageCount;
    int m_nCurPage;
    std::vector<Thread> m_threads;
    enum { SWATCHES = 2 };
    COLORREF m_crSwatch[SWATCHES];
    CBrush m_brushSwatch[SWATCHES];
};
