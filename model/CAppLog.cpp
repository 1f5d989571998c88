/*
 * Creates the log file empty at start-up, then appends one line per Write by reopening the file
 * each time, so no handle stays open between entries; InitIn must have set the path before any
 * Write.
 */
#include "CAppLog.h"

#include "Basora.h"
#include "CProgramInfo.h"

namespace
{
const int MAX_LINE_LENGTH = 9999;
const int CREATE_TRIES = 2;

CString ProgramDriveAndFolder()
{
    CString strDrive, strFolder, strName, strExt;
    SplitPath(CProgramInfo::GetProgramPath(), strDrive, strFolder, strName, strExt);
    return strDrive + strFolder;
}
}  // namespace

void CAppLog::Init()
{
    InitIn(ProgramDriveAndFolder());
}

void CAppLog::InitIn(const CString& strFolder)
{
    m_strFolder = strFolder;
    m_strPath.Format(L"%s%s", m_strFolder, m_strFileName);
    for (int nTry = 0; nTry < CREATE_TRIES; ++nTry)
    {
        if (CreateEmpty())
            return;
    }
    AfxMessageBox(L"Log File Failed!", MB_OK);
}

void CAppLog::Write(const CString& strKey, const CString& strValue, const CString& strMessage)
{
    CFile file;
    if (!file.Open(m_strPath, CFile::modeWrite | CFile::shareDenyWrite | CFile::typeBinary))
        return;
    if (!strMessage.IsEmpty())
        AfxMessageBox(strMessage, MB_OK);
    // The key and value are cut to 9,999 characters before the line break, so the break always
    // survives; the line is written as UTF-16, two bytes per character.
    const CString strLine = (strKey + L":" + strValue).Left(MAX_LINE_LENGTH) + L"\r\n";
    try
    {
        file.SeekToEnd();
        file.Write(strLine.GetString(), static_cast<UINT>(strLine.GetLength() * sizeof(wchar_t)));
        file.Close();
    }
    catch (CException* pException)
    {
        pException->Delete();
        // Abort rather than Close, since Close can throw again inside this handler.
        file.Abort();
    }
}

BOOL CAppLog::CreateEmpty() const
{
    CFile file;
    if (!file.Open(m_strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return FALSE;
    file.Close();
    return TRUE;
}
