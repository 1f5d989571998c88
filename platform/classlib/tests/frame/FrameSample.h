#pragma once
// The frame tests' small MDI program: a design document, its view, child frame and main frame, and
// an application object that records message boxes and answers them from a queue.
#include "CRecordingApp.h"
#include "ClassLib.h"
#include <string>
#include <vector>

// What the sample's objects did, in order.
std::vector<std::wstring>& SampleLog();

class CSampleDoc : public CDocument
{
    DECLARE_DYNCREATE(CSampleDoc)
public:
    CSampleDoc();
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void Serialize(CArchive& ar) override;

    int m_nValue = 0;
    double m_dValue = 0;
    CString m_strText;

    static bool s_bThrowWhileStoring;  // Serialize throws after the first value
};

class CSampleView : public CView
{
    DECLARE_DYNCREATE(CSampleView)
public:
    CSampleDoc* GetDocument() const { return static_cast<CSampleDoc*>(m_pDocument); }
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    static bool s_bPreparePrinting;  // OnPreparePrinting goes on to the print dialog

protected:
    afx_msg void OnSampleCommand();
    afx_msg void OnUpdateSampleCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class CSampleChild : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CSampleChild)
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    DECLARE_MESSAGE_MAP()
};

class CSampleMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CSampleMainFrame)
};

class CSampleApp : public CRecordingApp
{
public:
    CSampleApp();
    BOOL OnDDECommand(LPTSTR lpszCommand) override;

    std::vector<std::wstring> m_ddeCommands;

protected:
    DECLARE_MESSAGE_MAP()
};

CSampleApp& SampleApp();
// Handles every queued message the way the message loop does, then one idle pass.
void PumpSample();
