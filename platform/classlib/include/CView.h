#pragma once
// A window showing a document inside a frame. It also works as a plain child window without
// document or frame.
#include "CWnd.h"
#include "CCreateContext.h"
#include "AfxFrameIds.h"

class CDocument;
class CFrameWnd;
struct CPrintInfo;

class CLASSLIB_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView();
    virtual ~CView();

    CDocument* GetDocument() const;
    virtual void OnInitialUpdate();
    // By default the whole view is repainted.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
    virtual void OnDraw(CDC* pDC) = 0;

    // Printing, in the order the print loop calls them. OnPreparePrinting returning FALSE ends the
    // job silently; it normally returns DoPreparePrinting, which shows the print dialog (or takes the
    // set-up printer when printing directly) and leaves the printer DC in pInfo->m_pPD->m_pd.hDC; printing
    // to a file, it asks for the file's name, and Cancel there ends the job like Cancel in the print dialog.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // ID_FILE_PRINT; ID_FILE_PRINT_DIRECT prints to the set-up printer without the dialog.
    afx_msg void OnFilePrint();

    // Commands: the view's map, then its document's.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    CDocument* m_pDocument;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PostNcDestroy();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMsg(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The print job once the printer DC exists; aborted on failure or the user's Cancel.
    void PrintPages(CDC& dcPrint, CPrintInfo& info);
    BOOL ChoosePrintOutput(CPrintInfo& info);
    BOOL StartPrintDoc(CDC& dcPrint, const CPrintInfo& info);
    void PreparePage(CDC& dcPrint, CPrintInfo& info);
};
