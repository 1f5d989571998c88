/*
 * Keeps the list of document templates and routes file operations through them. The manager picks
 * the template that best matches a file, builds file-dialog filters from the templates' doc
 * strings, and registers the shell file types under HKCU. The first manager constructed becomes
 * the process-wide current one in g_pCurrent, which GetCurrent creates on demand and DeleteCurrent
 * frees. The manager owns its templates and its recent-file list and deletes both when it is
 * destroyed.
 */
#include "AfxStringSource.h"
#include "ClassLibFrame.h"
#include "ClassLibFrameRes.h"
#include <shlobj.h>

namespace
{
// This is set by the first CDocManager constructed and cleared when that manager is destroyed.
// Later managers never replace it.
CDocManager* g_pCurrent = NULL;

// Sets a string value of HKCU\Software\Classes\<subkey> only when it differs (lpszName NULL: the
// default value), since the program registers on every start.
void SetClassValue(const CString& strSubKey, LPCTSTR lpszName, const CString& strValue, BOOL& bChanged)
{
    CString strPath = L"Software\\Classes\\" + strSubKey;
    HKEY hKey = NULL;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, strPath, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, NULL,
                          &hKey, NULL) != ERROR_SUCCESS)
        return;
    wchar_t szOld[1024];
    // One wchar_t is held back so a value stored without a terminator can still be terminated
    // below.
    DWORD dwType = 0, dwSize = sizeof(szOld) - sizeof(wchar_t);
    LONG lResult = ::RegQueryValueExW(hKey, lpszName, NULL, &dwType, reinterpret_cast<BYTE*>(szOld), &dwSize);
    // The value is terminated at the length the registry reported. A value too large for the
    // buffer makes the query fail, so it is treated as different and rewritten.
    szOld[lResult == ERROR_SUCCESS ? dwSize / sizeof(wchar_t) : 0] = 0;
    if (lResult != ERROR_SUCCESS || dwType != REG_SZ || strValue != szOld)
    {
        ::RegSetValueExW(hKey, lpszName, 0, REG_SZ, reinterpret_cast<const BYTE*>((LPCTSTR)strValue),
                         (DWORD)((strValue.GetLength() + 1) * sizeof(wchar_t)));
        bChanged = TRUE;
    }
    ::RegCloseKey(hKey);
}

CString ModulePath()
{
    wchar_t szPath[MAX_PATH * 4];
    DWORD nLen = ::GetModuleFileNameW(AfxGetInstanceHandle(), szPath, _countof(szPath));
    // When the call fails the length is zero, which gives an empty string.
    return CString(szPath, (int)nLen);
}

// The filter of one template ("name|*.ext|"); empty when it has none.
CString FilterOf(CDocTemplate* pTemplate)
{
    CString strName, strExt;
    if (!pTemplate->GetDocString(strName, CDocTemplate::filterName) || strName.IsEmpty() ||
        !pTemplate->GetDocString(strExt, CDocTemplate::filterExt) || strExt.IsEmpty())
        return CString();
    // Example: the name "Text Files" with the extension ".txt" gives "Text Files|*.txt|".
    return strName + L"|*" + strExt + L"|";
}
}  // namespace

CDocManager::CDocManager() : m_pRecentFileList(NULL)
{
    if (g_pCurrent == NULL)
        g_pCurrent = this;
}

CDocManager::~CDocManager()
{
    // The manager owns every template passed to AddDocTemplate.
    while (!m_templateList.IsEmpty())
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
    delete m_pRecentFileList;
    if (g_pCurrent == this)
        g_pCurrent = NULL;
}

CDocManager* PASCAL CDocManager::GetCurrent()
{
    // The first manager made becomes the current one.
    if (g_pCurrent == NULL)
        new CDocManager;
    return g_pCurrent;
}

void PASCAL CDocManager::DeleteCurrent()
{
    delete g_pCurrent;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    // The doc strings are loaded before the template joins the list, so the filter and
    // registration code can read them.
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const
{
    return m_templateList.GetHeadPosition();
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

int CDocManager::GetOpenDocumentCount() const
{
    int nCount = 0;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != NULL;)
    {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        // The increment GetNextDoc advances posDoc. The document it returns is not needed.
        for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != NULL; pTemplate->GetNextDoc(posDoc))
            nCount++;
    }
    return nCount;
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (lpszFileName == NULL || *lpszFileName == 0)
        return NULL;
    CDocTemplate* pBestTemplate = NULL;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* pOpenDocument = NULL;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != NULL;)
    {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CDocument* pMatch = NULL;
        CDocTemplate::Confidence match = pTemplate->MatchDocType(lpszFileName, pMatch);
        // The comparison is strictly greater, so on a tie the template earlier in the list wins. A
        // template answering noAttempt is never chosen.
        if (match > bestMatch)
        {
            bestMatch = match;
            pBestTemplate = pTemplate;
            // pOpenDocument follows the best template only, so it is the open document that
            // template matched, or NULL.
            pOpenDocument = pMatch;
        }
    }
    if (pOpenDocument != NULL)
    {
        // Already open: its window comes forward.
        POSITION posView = pOpenDocument->GetFirstViewPosition();
        // An open document without any view is returned as it is, with nothing activated.
        if (posView != NULL)
        {
            CView* pView = pOpenDocument->GetNextView(posView);
            if (CFrameWnd* pFrame = pView->GetParentFrame())
                pFrame->ActivateFrame();
        }
        return pOpenDocument;
    }
    return pBestTemplate != NULL ? pBestTemplate->OpenDocumentFile(lpszFileName) : NULL;
}

BOOL CDocManager::SaveAllModified()
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != NULL;)
    {
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != NULL;)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

void CDocManager::OnFileNew()
{
    if (m_templateList.IsEmpty())
        return;
    // New documents always come from the first template added.
    static_cast<CDocTemplate*>(m_templateList.GetHead())->OpenDocumentFile(NULL);
}

void CDocManager::OnFileOpen()
{
    CString strFileName;
    if (!DoPromptFileName(strFileName, IDS_CLF_OPEN_TITLE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, NULL))
        return;
    AppOpenDocumentFile(strFileName);
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    CString strFilter, strDefExt;
    if (pTemplate != NULL)
    {
        strFilter = FilterOf(pTemplate);
        pTemplate->GetDocString(strDefExt, CDocTemplate::filterExt);
    }
    else
    {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos != NULL;)
            strFilter += FilterOf(GetNextDocTemplate(pos));
    }
    CString strAll;
    AfxLoadString(IDS_CLF_ALL_FILTER, strAll);
    // The doubled bar closes the filter list. Example: "Text Files|*.txt|" followed by the loaded
    // name and "|*.*||".
    strFilter += strAll + L"|*.*||";
    // The dialog takes the default extension without its dot, so ".txt" becomes "txt". With no
    // template given the extension stays empty and NULL is passed.
    strDefExt.TrimLeft(L'.');
    if (!bOpenFileDialog)
        lFlags |= OFN_OVERWRITEPROMPT;
    CFileDialog dlg(bOpenFileDialog, strDefExt.IsEmpty() ? NULL : (LPCTSTR)strDefExt, fileName, lFlags, strFilter,
                    AfxGetMainWnd());
    CString strTitle;
    AfxLoadString(nIDSTitle, strTitle);
    // lpstrTitle points into strTitle, which lives until DoModal has returned.
    dlg.m_ofn.lpstrTitle = strTitle;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // On cancel, fileName keeps the name it came in with.
    fileName = dlg.GetPathName();
    return TRUE;
}

void CDocManager::SetRecentFileList(CRecentFileList* pList)
{
    // The manager owns the list. Passing the same list again keeps it, and passing NULL frees the
    // old one.
    if (pList != m_pRecentFileList)
        delete m_pRecentFileList;
    m_pRecentFileList = pList;
}

CRecentFileList* CDocManager::GetRecentFileList() const
{
    return m_pRecentFileList;
}

void CDocManager::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->Add(lpszPathName);
}

void CDocManager::RegisterShellFileTypes(BOOL bCompat)
{
    CString strModule = ModulePath();
    CString strOpen = L"\"" + strModule + L"\" \"%1\"";
    BOOL bChanged = FALSE;
    int nTemplate = 0;
    // nTemplate advances for every template, skipped ones included, so the icon index follows the
    // template's place in the list. The third template gets ",3".
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != NULL; nTemplate++)
    {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString strExt, strTypeId, strTypeName;
        if (!pTemplate->GetDocString(strExt, CDocTemplate::filterExt) || strExt.IsEmpty() ||
            !pTemplate->GetDocString(strTypeId, CDocTemplate::regFileTypeId) || strTypeId.IsEmpty())
            continue;
        pTemplate->GetDocString(strTypeName, CDocTemplate::regFileTypeName);
        if (strExt[0] != L'.')
            strExt = L"." + strExt;
        CString strIcon;
        strIcon.Format(L"\"%s\",%d", (LPCTSTR)strModule, nTemplate + 1);
        SetClassValue(strTypeId, NULL, strTypeName, bChanged);
        SetClassValue(strTypeId + L"\\DefaultIcon", NULL, strIcon, bChanged);
        SetClassValue(strTypeId + L"\\shell\\open\\command", NULL, strOpen, bChanged);
        SetClassValue(strTypeId + L"\\shell\\open\\ddeexec", NULL, L"[open(\"%1\")]", bChanged);
        if (bCompat)
        {
            SetClassValue(strTypeId + L"\\shell\\print\\command", NULL, L"\"" + strModule + L"\" /p \"%1\"",
                          bChanged);
            SetClassValue(strTypeId + L"\\shell\\print\\ddeexec", NULL, L"[print(\"%1\")]", bChanged);
            SetClassValue(strTypeId + L"\\shell\\printto\\command", NULL,
                          L"\"" + strModule + L"\" /pt \"%1\" \"%2\" \"%3\" \"%4\"", bChanged);
            SetClassValue(strTypeId + L"\\shell\\printto\\ddeexec", NULL,
                          L"[printto(\"%1\",\"%2\",\"%3\",\"%4\")]", bChanged);
        }
        // The extension's default value names the type id, and it is written after the type's own
        // keys.
        SetClassValue(strExt, NULL, strTypeId, bChanged);
    }
    if (bChanged)
        ::SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, NULL, NULL);
}

BOOL CDocManager::PrintDocumentFile(LPCTSTR lpszFileName, LPCTSTR lpszPrinter, LPCTSTR lpszDriver,
                                    LPCTSTR lpszPort)
{
    // The printer is switched only when one is named. If switching fails, no document is opened.
    if (lpszPrinter != NULL && *lpszPrinter != 0 &&
        !CPrinterSettings::Get().SetPrinter(lpszPrinter, lpszDriver, lpszPort))
        return FALSE;
    CDocument* pDoc = AppOpenDocumentFile(lpszFileName);
    if (pDoc == NULL)
        return FALSE;
    POSITION pos = pDoc->GetFirstViewPosition();
    if (pos != NULL)
        pDoc->GetNextView(pos)->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    pDoc->OnCloseDocument();
    return TRUE;
}

CDocument* PASCAL CDocManager::AppOpenDocumentFile(LPCTSTR lpszFileName)
{
    CWinApp* pApp = AfxGetApp();
    // Going through the application lets its OpenDocumentFile apply. Without an application, the
    // current manager is used directly.
    return pApp != NULL ? pApp->OpenDocumentFile(lpszFileName) : GetCurrent()->OpenDocumentFile(lpszFileName);
}
