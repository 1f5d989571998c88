#pragma once
// A document: its data, path, title and modified flag, its views, and its life from the file
// (open, save through CArchive, close).
#include "CCmdTarget.h"
#include "AfxFrameIds.h"

class CView;
class CFrameWnd;
class CDocTemplate;

class CLASSLIB_API CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    virtual ~CDocument();

    const CString& GetTitle() const;
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const;
    // Sets the path, the title (the file name) and, with bAddToMRU, the recent-file entry.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const;

    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    // Views.
    virtual POSITION GetFirstViewPosition() const;
    virtual CView* GetNextView(POSITION& rPosition) const;
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = NULL);
    // A view came or went; the last view gone closes the document.
    virtual void OnChangedViewList();
    virtual void UpdateFrameCounts();
    // TRUE when pFrame holds the document's only frame.
    BOOL IsOnlyFrame(CFrameWnd* pFrame) const;

    // Life.
    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    // DeleteContents, then Serialize from a loading archive; a failure is reported and FALSE.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Serialize into a temporary file next to the target, which replaces the target only after the
    // archive closed without error; a failure is reported, leaves the target as it was and FALSE.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Closes the frames (views) and deletes the document.
    virtual void OnCloseDocument();
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);

    // Closing.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Asks Yes/No/Cancel for a modified document; Yes saves. FALSE: do not close.
    virtual BOOL SaveModified();
    // Saves to lpszPathName, or asks for a path (NULL); bReplace: the document takes the new path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Saves to the document's path, or asks for one when there is none or the file is read-only.
    virtual BOOL DoFileSave();

    virtual HMENU GetDefaultMenu();
    virtual HACCEL GetDefaultAccelerator();

    BOOL m_bAutoDelete;  // deleted when its last view goes

protected:
    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    CPtrList m_viewList;
    BOOL m_bModified;
    friend class CDocTemplate;

private:
    void SerializeFile(CFile& file, UINT nMode);
    // The temporary file's path next to lpszPathName; empty when none could be made.
    static CString MakeTempPathNear(LPCTSTR lpszPathName);
};
