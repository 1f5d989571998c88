/*
 * Document template that handles many open documents at once. It keeps its own list of documents,
 * and all their frames share one menu and one accelerator table loaded from the template's
 * resource ID. It also numbers untitled documents. OpenDocumentFile creates the document, then its
 * frame, then loads or initialises the file, undoing each step that fails, and finally runs the
 * frame's initial update. AddDocument and RemoveDocument keep the list in step with the base
 * class.
 */
#include "AfxStringSource.h"
#include "ClassLibFrame.h"
#include "ClassLibFrameRes.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_hMenuShared(NULL), m_hAccelTable(NULL),
      m_nUntitledCount(0)
{
    // The shared menu and accelerator table are loaded here, and the destructor frees their
    // handles.
    LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    if (m_hMenuShared != NULL)
        ::DestroyMenu(m_hMenuShared);
    if (m_hAccelTable != NULL)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    LPCTSTR lpszName = MAKEINTRESOURCE(m_nIDResource);
    // The NULL checks let LoadTemplate run again without loading a second copy; a missing resource
    // leaves the handle NULL.
    if (m_hMenuShared == NULL)
    {
        if (HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_MENU))
            m_hMenuShared = ::LoadMenuW(hInst, lpszName);
    }
    if (m_hAccelTable == NULL)
    {
        if (HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_ACCELERATOR))
            m_hAccelTable = ::LoadAcceleratorsW(hInst, lpszName);
    }
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return m_docList.GetHeadPosition();
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    // A document that is not in the list is ignored, so removing it twice does no harm.
    if (POSITION pos = m_docList.Find(pDoc))
        m_docList.RemoveAt(pos);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    if (!GetDocString(strDocName, docName) || strDocName.IsEmpty())
        AfxLoadString(IDS_CLF_UNTITLED, strDocName);
    CString strNumber;
    // The counter rises only after an untitled document opens successfully, so the number shown is
    // the next one. With two untitled documents already open, the new title is the document name
    // followed by 3. An empty or missing name falls back to the IDS_CLF_UNTITLED string.
    strNumber.Format(L"%u", m_nUntitledCount + 1);
    pDocument->SetTitle(strDocName + strNumber);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == NULL)
        return NULL;
    BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;  // the frame must not take the document with it yet
    CFrameWnd* pFrame = CreateNewFrame(pDocument, NULL);
    // The flag is restored right away, so later closes delete the document as its own setting
    // asks.
    pDocument->m_bAutoDelete = bAutoDelete;
    if (pFrame == NULL)
    {
        // Without a frame no view holds the document, so it is deleted here directly.
        delete pDocument;
        return NULL;
    }
    if (!LoadIntoNewDocument(pDocument, lpszPathName))
    {
        // Destroying the frame closes its views; the document goes with the last of them.
        pFrame->DestroyWindow();
        // The list check tells whether the document outlived its frame's destruction; deleting
        // only in that case avoids a second delete.
        if (m_docList.Find(pDocument) != NULL)
            delete pDocument;
        return NULL;
    }
    // Only documents opened without a path count toward untitled numbering.
    if (lpszPathName == NULL)
        m_nUntitledCount++;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
