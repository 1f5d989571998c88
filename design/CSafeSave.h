#pragma once
// A save that never destroys the file it replaces: the new content is written under the target's own name
// into a fresh folder beside the target (so writers that take the name into the file still see it) and
// replaces the target only once it is complete.
#include "ClassLibCore.h"

class CSafeSave
{
public:
    explicit CSafeSave(const CString& strTarget);
    // Removes whatever is left of the temporary folder.
    ~CSafeSave();
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;

    // False when no temporary folder could be made beside the target.
    bool IsReady() const { return !m_strTempFile.IsEmpty(); }
    const CString& TempPath() const { return m_strTempFile; }
    // Replaces the target by the temporary file, which must exist and hold bytes; a read-only target is
    // refused. False leaves the target untouched.
    bool Commit();

private:
    bool MakeTempFolder(const CString& strFolder);
    void RemoveTempFolder();

    CString m_strTarget;
    CString m_strTempFolder;
    CString m_strTempFile;
};
