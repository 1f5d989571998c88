/*
 * Finds the running program's path, folder and version through the Windows module and
 * version-information calls, and fills the start-up parameters from them. GetProgramPath is the
 * one source of the path. GetProgramFolder cuts it at the last backslash, and GetVersionString
 * hands it to ReadFileVersion, which reads the fixed version block and passes its four parts to
 * FormatFileVersion. InitGlobePara calls GetProgramFolder first, since the palette and thread
 * folders are built from the folder it stores.
 */
#include "CProgramInfo.h"

#include <memory>

namespace
{
// The folder path is read with room for 500 characters, more than MAX_PATH; the version path is
// read with MAX_PATH.
const DWORD FOLDER_PATH_LENGTH = 500;
const DWORD VERSION_PATH_LENGTH = MAX_PATH;
// A last version part with fewer characters than this gets one leading zero.
const int SHORT_LAST_PART = 4;
}  // namespace

CString AppendChar(const CString& strText, wchar_t ch)
{
    return strText + ch;
}

CString CProgramInfo::GetProgramFolder(CString& strFolder)
{
    const CString strPath = GetProgramPath(FOLDER_PATH_LENGTH);
    const int nSlash = strPath.ReverseFind(L'\\');
    // With no backslash the folder is empty. For C:\App\prog.exe, nSlash is 6 and the folder is
    // C:\App.
    strFolder = nSlash < 0 ? CString() : strPath.Left(nSlash);
    return strFolder;
}

void CProgramInfo::GetVersionString(CString& strFileVersion)
{
    ReadFileVersion(GetProgramPath(VERSION_PATH_LENGTH), strFileVersion);
}

GLOBE_PARA& CProgramInfo::InitGlobePara(GLOBE_PARA& para)
{
    GetProgramFolder(para.strProgramFolder);
    // For a folder C:\App this gives C:\App\Palette\. An empty folder gives \Palette\.
    para.strPaletteFolder = AppendChar(AppendChar(para.strProgramFolder, L'\\') + L"Palette", L'\\');
    para.strThreadFolder = AppendChar(AppendChar(para.strProgramFolder, L'\\') + L"Thread", L'\\');
    para.strColorway = L"Colorway1.tdb";
    for (int& nFlag : para.nToolbar)
        nFlag = 1;
    return para;
}

CString CProgramInfo::GetProgramPath(DWORD nMaxLength)
{
    CString strPath;
    const DWORD nRead = GetModuleFileNameW(nullptr, strPath.GetBuffer(static_cast<int>(nMaxLength)), nMaxLength);
    // GetModuleFileNameW returns the full buffer length when it truncates, so a read that fills
    // nMaxLength counts as too long and leaves the string empty. On failure it returns 0, which
    // also leaves it empty.
    strPath.ReleaseBuffer(nRead < nMaxLength ? static_cast<int>(nRead) : 0);
    return strPath;
}

BOOL CProgramInfo::ReadFileVersion(const CString& strPath, CString& strFileVersion)
{
    DWORD dwHandle = 0;
    // A size of 0 means the file has no version resource or cannot be read; strFileVersion is then
    // left as it was.
    const DWORD nSize = GetFileVersionInfoSizeW(strPath, &dwHandle);
    if (nSize == 0)
        return FALSE;
    std::unique_ptr<BYTE[]> pInfo(new BYTE[nSize]);
    VS_FIXEDFILEINFO* pFixed = nullptr;
    UINT nFixed = 0;
    // The root block "\\" is the fixed version information, and its size is checked before any
    // field is read.
    if (!GetFileVersionInfoW(strPath, 0, nSize, pInfo.get()) ||
        !VerQueryValueW(pInfo.get(), L"\\", reinterpret_cast<void**>(&pFixed), &nFixed) || pFixed == nullptr ||
        nFixed < sizeof(VS_FIXEDFILEINFO))
        return FALSE;
    // The MS word holds major and minor and the LS word holds build and revision, each in its high
    // and low half.
    strFileVersion = FormatFileVersion(HIWORD(pFixed->dwFileVersionMS), LOWORD(pFixed->dwFileVersionMS),
                                       HIWORD(pFixed->dwFileVersionLS), LOWORD(pFixed->dwFileVersionLS));
    return TRUE;
}

CString CProgramInfo::FormatFileVersion(WORD wMajor, WORD wMinor, WORD wBuild, WORD wRevision)
{
    CString strVersion;
    strVersion.Format(L"%d.%d.%d.%d", wMajor, wMinor, wBuild, wRevision);
    const int nLast = strVersion.ReverseFind(L'.') + 1;
    if (strVersion.GetLength() - nLast < SHORT_LAST_PART)
        strVersion.Insert(nLast, L'0');
    return strVersion;
}
