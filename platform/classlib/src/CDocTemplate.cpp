/*
 * Pairs one resource id with the runtime classes of a document, a frame and a view. The template
 * creates those objects and matches file names against its documents and its filter extension. Its
 * doc strings are loaded from the resource once and read by index, and they feed the file dialogs
 * and the shell registration of the document manager. Each document it creates points back to it
 * through m_pDocTemplate, which AddDocument sets and RemoveDocument clears.
 */
#include "ClassLibFrame.h"
#include "ClassLibFrameRes.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate()
{
}

void CDocTemplate::LoadTemplate()
{
    // The strings are loaded only once, so strings set before the template was added are kept.
    if (m_strDocStrings.IsEmpty())
        m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // This is FALSE when the doc strings have no substring at that index.
    return AfxExtractSubString(rString, m_strDocStrings, (int)index);
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = NULL;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* pObject = m_pDocClass != NULL ? m_pDocClass->CreateObject() : NULL;
    // An object of the wrong class is deleted, so only a CDocument is ever returned.
    if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CDocument)))
    {
        delete pObject;
        return NULL;
    }
    CDocument* pDocument = static_cast<CDocument*>(pObject);
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    // The context carries the document and the view class into LoadFrame so the new frame can
    // create its view for this document.
    context.m_pNewDocTemplate = this;
    CObject* pObject = m_pFrameClass != NULL ? m_pFrameClass->CreateObject() : NULL;
    if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
    {
        delete pObject;
        return NULL;
    }
    CFrameWnd* pFrame = static_cast<CFrameWnd*>(pObject);
    // A frame whose window failed has deleted itself.
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, &context))
        return NULL;
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::LoadIntoNewDocument(CDocument* pDocument, LPCTSTR lpszPathName)
{
    if (lpszPathName == NULL)
    {
        // A new document gets the default title before OnNewDocument runs, and it has no path.
        SetDefaultTitle(pDocument);
        return pDocument->OnNewDocument();
    }
    CWaitCursor wait;
    if (!pDocument->OnOpenDocument(lpszPathName))
        return FALSE;
    // The path is set only after a successful load, so a failed open keeps the document's earlier
    // path.
    pDocument->SetPathName(lpszPathName);
    return TRUE;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    // rpDocMatch is reset first, so it is non-NULL only for yesAlreadyOpen.
    rpDocMatch = NULL;
    for (POSITION pos = GetFirstDocPosition(); pos != NULL;)
    {
        CDocument* pDoc = GetNextDoc(pos);
        // Paths are compared without regard to case, so "C:\A.TXT" matches an open "c:\a.txt".
        if (pDoc->GetPathName().CompareNoCase(lpszPathName) == 0)
        {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    CString strExt;
    if (GetDocString(strExt, filterExt) && !strExt.IsEmpty())
    {
        // The extension is taken from the last dot. Example: "report.TXT" against ".txt" gives
        // yesAttemptNative, while a name without a dot falls through.
        LPCTSTR lpszDot = wcsrchr(lpszPathName, L'.');
        if (lpszDot != NULL && strExt.CompareNoCase(lpszDot) == 0)
            return yesAttemptNative;
    }
    // Every other file is offered as foreign, so this template never answers noAttempt.
    return yesAttemptForeign;
}

BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION pos = GetFirstDocPosition(); pos != NULL;)
    {
        // The first document whose save is cancelled stops the walk, and the remaining documents
        // are not asked.
        if (!GetNextDoc(pos)->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    for (POSITION pos = GetFirstDocPosition(); pos != NULL;)
    {
        // pos has already moved past pDoc before it closes, because OnCloseDocument can delete it.
        // bEndSession is not used.
        CDocument* pDoc = GetNextDoc(pos);
        pDoc->OnCloseDocument();
    }
}
