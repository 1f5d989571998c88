#include "PrintAnswer.h"

#include <fstream>
#include <iterator>

namespace
{
const wchar_t TEST_PRINTER[] = L"Sorvane Test Printer";

std::wstring ProgramBinFolder()
{
    wchar_t szPath[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    const std::wstring strPath = szPath;
    return strPath.substr(0, strPath.rfind(L'\\'));
}

// The printer's names with the output file as the port, as the print dialog returns them.
HGLOBAL MakeDevNames(const std::wstring& strOutput)
{
    const std::wstring parts[3] = {L"WINSPOOL", TEST_PRINTER, strOutput};
    size_t nChars = sizeof(DEVNAMES) / sizeof(wchar_t);
    WORD offsets[3];
    for (int i = 0; i < 3; i++)
    {
        offsets[i] = static_cast<WORD>(nChars);
        nChars += parts[i].size() + 1;
    }
    HGLOBAL hNames = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nChars * sizeof(wchar_t));
    DEVNAMES* pNames = static_cast<DEVNAMES*>(::GlobalLock(hNames));
    pNames->wDriverOffset = offsets[0];
    pNames->wDeviceOffset = offsets[1];
    pNames->wOutputOffset = offsets[2];
    for (int i = 0; i < 3; i++)
        wcscpy(reinterpret_cast<wchar_t*>(pNames) + offsets[i], parts[i].c_str());
    ::GlobalUnlock(hNames);
    return hNames;
}
}  // namespace

void CPrintAnswer::InstallWorkSheetTemplate(const std::wstring& strProgramFolder)
{
    const std::wstring strOption = strProgramFolder + L"\\Option";
    ::CreateDirectoryW(strOption.c_str(), nullptr);
    ::CopyFileW((ProgramBinFolder() + L"\\Option\\Design.cib").c_str(), (strOption + L"\\Design.cib").c_str(),
                FALSE);
}

void CPrintAnswer::AnswerThrough(CScriptHook& hook)
{
    hook.m_answer = [this](const AFX_MODAL_INFO& info, INT_PTR& nResult) { return Answer(info, nResult); };
}

void CPrintAnswer::PressCtrlP(CWnd& wnd)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    wnd.PostMessage(WM_KEYDOWN, 'P', 1);
    Pump();
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
}

std::string CPrintAnswer::Output() const
{
    std::ifstream in(m_strOutput.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t CPrintAnswer::PageEntries(const std::string& strPostScript)
{
    const std::string strEntry = "%%Page:";
    size_t nCount = 0;
    for (size_t pos = strPostScript.find(strEntry); pos != std::string::npos;
         pos = strPostScript.find(strEntry, pos + 1))
        nCount++;
    return nCount;
}

BOOL CPrintAnswer::Answer(const AFX_MODAL_INFO& info, INT_PTR& nResult)
{
    CPrintDialog* pPrint = dynamic_cast<CPrintDialog*>(info.pObject);
    if (pPrint == nullptr)
        return FALSE;
    ++m_nDialogs;
    PRINTDLG& pd = pPrint->m_pd;
    m_nMinPage = pd.nMinPage;
    m_nMaxPage = pd.nMaxPage;
    if (m_strOutput.empty())
    {
        nResult = IDCANCEL;
        return TRUE;
    }
    if (pd.hDevNames != nullptr)
        ::GlobalFree(pd.hDevNames);
    pd.hDevNames = MakeDevNames(m_strOutput);
    pd.hDC = ::CreateDCW(L"WINSPOOL", TEST_PRINTER, nullptr, nullptr);
    pd.Flags |= PD_PRINTTOFILE;
    nResult = pd.hDC != nullptr ? IDOK : IDCANCEL;
    return TRUE;
}
