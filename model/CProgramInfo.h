#pragma once
// The program's folders and version, read once at start-up.
#include "GLOBE_PARA.h"

// The text with one character appended.
CString AppendChar(const CString& strText, wchar_t ch);

class CProgramInfo
{
public:
    // The program file's folder without a trailing backslash (empty when the path has none); also stored.
    CString GetProgramFolder(CString& strFolder);
    // The program file's version as "a.b.c.d" with one "0" put before a last part shorter than four
    // characters; unchanged when the file has no version information.
    void GetVersionString(CString& strFileVersion);
    // Program, palette and thread folders, the default colourway file and every toolbar flag on.
    GLOBE_PARA& InitGlobePara(GLOBE_PARA& para);

    // The full path of the program file, empty when it is longer than nMaxLength characters.
    static CString GetProgramPath(DWORD nMaxLength = MAX_PATH);
    // The version of any module file in the same form; FALSE when it has none.
    static BOOL ReadFileVersion(const CString& strPath, CString& strFileVersion);
    // "a.b.c.d" with the zero rule above.
    static CString FormatFileVersion(WORD wMajor, WORD wMinor, WORD wBuild, WORD wRevision);
};
