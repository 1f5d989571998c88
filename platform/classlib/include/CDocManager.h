#pragma once
// The application's document templates and what spans them: File New/Open, opening a path with the
// template that fits, saving and closing all documents, the recent-file list and shell registration.
#include "ClassLibCore.h"

class CDocTemplate;
class CDocument;
class CRecentFileList;

class CLASSLIB_API CDocManager : public CObject
{
public:
    CDocManager();
    virtual ~CDocManager();

    // The process's manager (the application's), made on first use.
    static CDocManager* PASCAL GetCurrent();
    // Deletes it with its templates and recent-file list (the application's exit).
    static void PASCAL DeleteCurrent();

    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    int GetOpenDocumentCount() const;

    // The file with the template that fits best; an open one is activated. NULL when it failed.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // A new document of the first template.
    virtual void OnFileNew();
    // The open prompt, then the application's OpenDocumentFile.
    virtual void OnFileOpen();
    // The file dialog over the templates' filters; FALSE when cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);

    // Opens the file, prints it directly (the named printer, else the set-up one) and closes it.
    BOOL PrintDocumentFile(LPCTSTR lpszFileName, LPCTSTR lpszPrinter = NULL, LPCTSTR lpszDriver = NULL,
                           LPCTSTR lpszPort = NULL);

    // Recent files (a list exists after the application loaded its settings).
    void SetRecentFileList(CRecentFileList* pList);
    CRecentFileList* GetRecentFileList() const;
    void AddToRecentFileList(LPCTSTR lpszPathName);

    // Per-user file types of the templates (HKCU\Software\Classes); only differing values are written.
    void RegisterShellFileTypes(BOOL bCompat);

    // The application's OpenDocumentFile (which a program may override), else this manager's.
    static CDocument* PASCAL AppOpenDocumentFile(LPCTSTR lpszFileName);

private:
    CPtrList m_templateList;
    CRecentFileList* m_pRecentFileList;
};
