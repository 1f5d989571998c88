#pragma once
// A small diagnostic log "AppLog.Log" in the program folder: UTF-16 text without a byte-order mark, one
// "key:value" line per entry.
#include "ClassLibCore.h"

class CAppLog
{
public:
    // Creates the log file empty in the program folder; after two failed tries says "Log File Failed!".
    void Init();
    // The same in the given folder (ending with a backslash).
    void InitIn(const CString& strFolder);
    // Shows a non-empty message first, then appends the line; does nothing while the file cannot be opened.
    void Write(const CString& strKey, const CString& strValue, const CString& strMessage);

    const CString& GetPath() const { return m_strPath; }

private:
    BOOL CreateEmpty() const;

    CString m_strFolder;
    CString m_strPath;
    CString m_strFileName = L"AppLog.Log";
};
