#pragma once
// The thread-colour bar of the main frame: paging buttons, twenty colour buttons painted with the threads
// of the active design from the first index on, and the thread commands. Every button is a command of
// the design view, which keeps the thread list and decides the first index; the bar only draws.
#include "CBaseBar.h"
#include "GLOBE_PARA.h"
#include "THREAD_PARA.h"

class CTessaloomView;

class CColorBar : public CBaseBar
{
    DECLARE_DYNAMIC(CColorBar)
public:
    enum { COLOR_BUTTONS = 20, FIRST_COLOR_IMAGE = 2 };

    CColorBar();
    virtual ~CColorBar();

    // Stores the first index; the buttons show the threads from it at the next rebuild of the images.
    void SetFirstIndex(int nIndex);
    int GetFirstIndex() const { return m_nFirstIndex; }
    // The index after the last thread painted by the last rebuild.
    int GetEndIndex() const { return m_nEndIndex; }
    // The strips' images with the threads painted on the colour buttons, then a repaint.
    BOOL RebuildImages();
    // The threads of the colourway the settings name, from the thread library of their palette folder;
    // the first index becomes 0. A colourway the library does not know leaves the list empty.
    void LoadColorway(GLOBE_PARA& settings);

    // The view driving the bar; a view lets go only of the bar it drives.
    void BindView(CTessaloomView* pView) { m_pView = pView; }
    void ReleaseView(const CTessaloomView* pView);
    bool IsBoundTo(const CTessaloomView* pView) const { return m_pView == pView; }
    CList<THREAD_PARA>& Threads() { return m_ThreadList; }

    CTessaloomView* m_pView;
    CList<THREAD_PARA> m_ThreadList;

protected:
    // Borders and background without a gripper; the gripper style stays, so the bar's left edge still drags it.
    afx_msg void OnNcPaint();
    afx_msg void OnWindowPosChanging(WINDOWPOS* pPos);
    DECLARE_MESSAGE_MAP()

private:
    // The bar's window rectangle, erased in the parent and in the parent's other children.
    void InvalidateBehind();

    void PaintThreadCells();
    static void PaintCell(CDC& dc, CSize size, const THREAD_PARA& thread, int nNumber, BOOL bFramed);

    int m_nFirstIndex;
    int m_nEndIndex;
};
