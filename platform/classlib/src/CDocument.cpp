/*
 * Holds one document's title, path, modified flag and list of views, and drives its loading,
 * saving and closing. Views join and leave through AddView and RemoveView. An auto-delete document
 * closes and deletes itself when its last view leaves, and each change renumbers the frames
 * showing it. Loading and saving go through SerializeFile into Serialize, and any failure is
 * reported with a message chosen by the exception's cause. A save writes a temporary file in the
 * target's directory and only then moves it over the target.
 */
#include "ClassLibFrame.h"
#include "ClassLibFrameRes.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

namespace
{
CString LayerMessage(UINT nID, LPCTSTR lpszPathName)
{
    CString strMessage;
    // The path is inserted into the resource string with id nID.
    strMessage.Format(nID, lpszPathName);
    return strMessage;
}

// The message for a failed load or save: by cause when it is known, else the default.
UINT MessageIdFor(CException* e, UINT nIDPDefault)
{
    if (e != NULL && e->IsKindOf(RUNTIME_CLASS(CFileException)))
    {
        switch (static_cast<CFileException*>(e)->m_cause)
        {
        case CFileException::fileNotFound:
        case CFileException::badPath:
            return IDS_CLF_FILE_NOT_FOUND;
        case CFileException::sharingViolation:
        case CFileException::lockViolation:
            return IDS_CLF_FILE_IN_USE;
        case CFileException::accessDenied:
            return IDS_CLF_ACCESS_DENIED;
        case CFileException::diskFull:
            return IDS_CLF_DISK_FULL;
        // A file ending early counts as a bad format rather than a generic failure.
        case CFileException::endOfFile:
            return IDS_CLF_BAD_FORMAT;
        default:
            return nIDPDefault;
        }
    }
    if (e != NULL && e->IsKindOf(RUNTIME_CLASS(CArchiveException)))
        return IDS_CLF_BAD_FORMAT;
    return nIDPDefault;
}
}  // namespace

CDocument::CDocument() : m_bAutoDelete(TRUE), m_pDocTemplate(NULL), m_bModified(FALSE)
{
}

CDocument::~CDocument()
{
    // Views outliving their document (a failed frame) must not call back.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos != NULL;)
        static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = NULL;
    if (m_pDocTemplate != NULL)
        m_pDocTemplate->RemoveDocument(this);
}

const CString& CDocument::GetTitle() const
{
    return m_strTitle;
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    // The frames are refreshed so their titles show the new name.
    UpdateFrameCounts();
}

const CString& CDocument::GetPathName() const
{
    return m_strPathName;
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    wchar_t szFull[MAX_PATH * 4];
    DWORD nLen = ::GetFullPathNameW(lpszPathName, _countof(szFull), szFull, NULL);
    // The full path is used when it fits, and the path as given otherwise.
    m_strPathName = (nLen > 0 && nLen < _countof(szFull)) ? szFull : lpszPathName;
    LPCTSTR lpszName = wcsrchr(m_strPathName, L'\\');
    // The title is the part after the last backslash. Example: "C:\docs\a.txt" gives "a.txt".
    SetTitle(lpszName != NULL ? lpszName + 1 : (LPCTSTR)m_strPathName);
    if (bAddToMRU && AfxGetApp() != NULL)
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

CDocTemplate* CDocument::GetDocTemplate() const
{
    return m_pDocTemplate;
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified;
}

// --- views --------------------------------------------------------------------------------------

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.GetHeadPosition();
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return static_cast<CView*>(m_viewList.GetNext(rPosition));
}

void CDocument::AddView(CView* pView)
{
    // A view already in the list is ignored, so no view is listed twice.
    if (m_viewList.Find(pView) != NULL)
        return;
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    POSITION pos = m_viewList.Find(pView);
    if (pos == NULL)
        return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = NULL;
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    // When the last view leaves an auto-delete document, the document closes and deletes itself,
    // so the caller of RemoveView must not use it afterwards.
    if (m_viewList.IsEmpty() && m_bAutoDelete)
    {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (POSITION pos = GetFirstViewPosition(); pos != NULL;)
    {
        CView* pView = GetNextView(pos);
        // The view that sent the change is not updated again.
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

// Several frames on one document are numbered in the order of their views (titles "name:1", "name:2").
void CDocument::UpdateFrameCounts()
{
    CPtrArray frames;
    for (POSITION pos = GetFirstViewPosition(); pos != NULL;)
    {
        CFrameWnd* pFrame = GetNextView(pos)->GetParentFrame();
        // Views without a parent frame are skipped, and frames already listed are counted once.
        bool bListed = pFrame == NULL;
        for (INT_PTR i = 0; i < frames.GetSize() && !bListed; i++)
            bListed = frames[i] == pFrame;
        if (!bListed)
            frames.Add(pFrame);
    }
    for (INT_PTR i = 0; i < frames.GetSize(); i++)
    {
        CFrameWnd* pFrame = static_cast<CFrameWnd*>(frames[i]);
        // A lone frame gets -1 and no number.
        pFrame->m_nWindow = frames.GetSize() > 1 ? int(i + 1) : -1;
        pFrame->DelayUpdateFrameTitle();
    }
}

BOOL CDocument::IsOnlyFrame(CFrameWnd* pFrame) const
{
    for (POSITION pos = GetFirstViewPosition(); pos != NULL;)
    {
        if (GetNextView(pos)->GetParentFrame() != pFrame)
            return FALSE;
    }
    // This is also TRUE when the document has no views.
    return TRUE;
}

HMENU CDocument::GetDefaultMenu()
{
    CMultiDocTemplate* pTemplate = dynamic_cast<CMultiDocTemplate*>(m_pDocTemplate);
    // Only multi-document templates hold a shared menu. Other templates give NULL.
    return pTemplate != NULL ? pTemplate->m_hMenuShared : NULL;
}

HACCEL CDocument::GetDefaultAccelerator()
{
    CMultiDocTemplate* pTemplate = dynamic_cast<CMultiDocTemplate*>(m_pDocTemplate);
    return pTemplate != NULL ? pTemplate->m_hAccelTable : NULL;
}

// --- life ---------------------------------------------------------------------------------------

void CDocument::DeleteContents()
{
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    // The path is cleared but the title is kept.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::SerializeFile(CFile& file, UINT nMode)
{
    // bNoFlushOnDelete keeps the archive from writing anything when it is destroyed after Abort.
    CArchive ar(&file, nMode | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    try
    {
        Serialize(ar);
        // Close flushes what Serialize wrote. On any exception the archive is aborted and the
        // exception passes on to the caller.
        ar.Close();
    }
    catch (...)
    {
        ar.Abort();
        throw;
    }
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException* pOpenError = new CFileException;
    CFile file;
    // The error object is heap allocated and released with Delete on both paths.
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, pOpenError))
    {
        ReportSaveLoadException(lpszPathName, pOpenError, FALSE, IDS_CLF_OPEN_FAILED);
        pOpenError->Delete();
        return FALSE;
    }
    pOpenError->Delete();
    DeleteContents();
    SetModifiedFlag(TRUE);  // dirty while it loads
    try
    {
        CWaitCursor wait;
        SerializeFile(file, CArchive::load);
        file.Close();
    }
    catch (CException* e)
    {
        file.Abort();
        // The contents are cleared again, so a failed load leaves no partial document.
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, IDS_CLF_OPEN_FAILED);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

CString CDocument::MakeTempPathNear(LPCTSTR lpszPathName)
{
    wchar_t szFull[MAX_PATH * 4];
    LPWSTR lpszFilePart = NULL;
    DWORD nLen = ::GetFullPathNameW(lpszPathName, _countof(szFull), szFull, &lpszFilePart);
    // The directory part is needed, so a path that fails to resolve, or that has no file part,
    // gives an empty string.
    if (nLen == 0 || nLen >= _countof(szFull) || lpszFilePart == NULL)
        return CString();
    *lpszFilePart = 0;
    wchar_t szTemp[MAX_PATH * 4];
    // With a unique value of 0, GetTempFileNameW creates the empty temporary file in the target's
    // own directory.
    if (::GetTempFileNameW(szFull, L"svn", 0, szTemp) == 0)
        return CString();
    return szTemp;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    DWORD dwAttributes = ::GetFileAttributesW(lpszPathName);
    // A read-only target is refused before any temporary file is made.
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0)
    {
        CFileException e(CFileException::accessDenied, ERROR_ACCESS_DENIED, lpszPathName);
        ReportSaveLoadException(lpszPathName, &e, TRUE, IDS_CLF_SAVE_FAILED);
        return FALSE;
    }
    CString strTemp = MakeTempPathNear(lpszPathName);
    if (strTemp.IsEmpty())
    {
        CFileException e(CFileException::OsErrorToException((LONG)::GetLastError()), (LONG)::GetLastError(),
                         lpszPathName);
        ReportSaveLoadException(lpszPathName, &e, TRUE, IDS_CLF_SAVE_FAILED);
        return FALSE;
    }
    try
    {
        CWaitCursor wait;
        CFile file;
        CFileException* pError = new CFileException;
        // The open error is thrown to the outer handler, which deletes the temporary file and
        // reports the error.
        if (!file.Open(strTemp, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, pError))
            throw pError;
        pError->Delete();
        try
        {
            SerializeFile(file, CArchive::store);
            file.Close();
        }
        catch (...)
        {
            file.Abort();
            throw;
        }
        // The target is replaced only after the whole temporary file has been written and closed,
        // so a failed save leaves it as it was.
        if (!::MoveFileExW(strTemp, lpszPathName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            CFileException::ThrowOsError((LONG)::GetLastError(), lpszPathName);
    }
    catch (CException* e)
    {
        ::DeleteFileW(strTemp);
        ReportSaveLoadException(lpszPathName, e, TRUE, IDS_CLF_SAVE_FAILED);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL, UINT nIDPDefault)
{
    if (e != NULL && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;  // already reported by whoever threw it
    // The saving flag is not used. The message depends only on the exception and the default id.
    AfxMessageBox(LayerMessage(MessageIdFor(e, nIDPDefault), lpszPathName), MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    // The frames go first; their views would otherwise close the document again.
    BOOL bAutoDelete = m_bAutoDelete;
    // Auto-delete is off while the frames close, so OnChangedViewList does not close or delete the
    // document again.
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty())
    {
        CView* pView = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != NULL)
        {
            PreCloseFrame(pFrame);
            // Destroying the frame destroys its views, and they leave the list through RemoveView.
            pFrame->DestroyWindow();
        }
        else
            pView->DestroyWindow();
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView)
            RemoveView(pView);  // a view that is not ours to destroy
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    // When auto-delete is on, the document no longer exists after this call.
    if (m_bAutoDelete)
        delete this;
}

void CDocument::PreCloseFrame(CFrameWnd*)
{
}

// --- closing and saving -------------------------------------------------------------------------

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // Only the last frame showing the document prompts to save.
    if (!IsOnlyFrame(pFrame))
        return TRUE;
    return SaveModified();
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString strName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    // Yes saves, No discards and allows the close, and Cancel returns FALSE so the close stops.
    switch (AfxMessageBox(LayerMessage(IDS_CLF_SAVE_PROMPT, strName), MB_YESNOCANCEL | MB_ICONEXCLAMATION))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::DoFileSave()
{
    DWORD dwAttributes = ::GetFileAttributesW(m_strPathName);
    // A document with no path, a missing file or a read-only file goes through Save As.
    if (m_strPathName.IsEmpty() || dwAttributes == INVALID_FILE_ATTRIBUTES ||
        (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        return DoSave(NULL);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString strNewName = lpszPathName;
    if (strNewName.IsEmpty())
    {
        strNewName = m_strPathName;
        if (strNewName.IsEmpty())
        {
            strNewName = m_strTitle;
            CString strExt;
            if (m_pDocTemplate != NULL && m_pDocTemplate->GetDocString(strExt, CDocTemplate::filterExt))
                strNewName += strExt;
        }
        if (!CDocManager::GetCurrent()->DoPromptFileName(strNewName, IDS_CLF_SAVE_AS_TITLE,
                                                         OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE,
                                                         m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(strNewName))
        return FALSE;
    // Without bReplace the document keeps its path and title, so the file written is only a copy.
    if (bReplace)
        SetPathName(strNewName);
    return TRUE;
}

void CDocument::OnFileClose()
{
    // Cancelling the save prompt keeps the document open.
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(NULL);
}
