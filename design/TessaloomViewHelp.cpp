// The design view's help commands: the user manual and the company home page, both handed to the shell. The
// update check of the same menu is the application's.
#include "CTessaloomView.h"

#include "CWebAddress.h"
#include "GLOBE_PARA.h"
#include "Localisation.h"
#include "ShellOpen.h"
#include "ViewIds.h"

namespace
{
const wchar_t MANUAL_NAME[] = L"Sorvane(chs).pdf";
const wchar_t SETTINGS_SECTION[] = L"Settings";
const wchar_t HOME_PAGE_ENTRY[] = L"HomePage";

void ShowPathMessage(UINT nID, const CString& strPath)
{
    // The text may come from a language file: the path goes in by replacement, never as a format.
    CString strMessage = LoadLanguageStringCopy(nID);
    strMessage.Replace(L"%1", strPath);
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
}

bool IsFile(const CString& strPath)
{
    const DWORD dwAttributes = ::GetFileAttributesW(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Opened(HINSTANCE hResult)
{
    return reinterpret_cast<INT_PTR>(hResult) > 32;
}
}  // namespace

void CTessaloomView::OnHelpManual()
{
    // Name and folder travel apart, so spaces and Chinese characters in the program folder do no harm.
    const CString strFolder = g_GlobePara.strProgramFolder + L"\\Language\\";
    const CString strPath = strFolder + MANUAL_NAME;
    if (!IsFile(strPath))
        ShowPathMessage(IDS_MANUAL_MISSING, strPath);
    else if (!Opened(ShellOpen(GetSafeHwnd(), MANUAL_NAME, strFolder, SW_SHOWMAXIMIZED)))
        ShowPathMessage(IDS_MANUAL_NOT_OPENED, strPath);
}

void CTessaloomView::OnHelpHomePage()
{
    const CString strAddress = AfxGetApp()->GetProfileString(SETTINGS_SECTION, HOME_PAGE_ENTRY);
    CWebAddress address;
    if (!address.Parse(strAddress))
        AfxMessageBox(LoadLanguageStringCopy(IDS_HOME_PAGE_NOT_SET), MB_OK | MB_ICONINFORMATION);
    else if (!Opened(ShellOpen(GetSafeHwnd(), strAddress, NULL, SW_SHOWNORMAL)))
        ShowPathMessage(IDS_HOME_PAGE_NOT_OPENED, strAddress);
}
