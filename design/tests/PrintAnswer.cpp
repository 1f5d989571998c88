/*
 * Answers printing's modal dialogs for the tests. AnswerThrough points a CScriptHook at Answer,
 * which meets the print dialog first and then the save dialog that dialog leads to.
 * m_bAskingFileName carries the step between the two. Output and PageEntries then read back the
 * PostScript the job wrote into m_strOutput.
 */
#include "PrintAnswer.h"

#include "TestPrinter.h"

#include <fstream>
#include <iterator>

void CPrintAnswer::InstallWorkSheetFiles(const std::wstring& strProgramFolder)
{
    for (const wchar_t* pszFile : {L"Option\\Design.cib", L"Sorvane.bmp"})
        CopyShippedFile(pszFile, strProgramFolder);
}

void CPrintAnswer::AnswerThrough(CScriptHook& hook)
{
    hook.m_answer = [this](const AFX_MODAL_INFO& info, INT_PTR& nResult) { return Answer(info, nResult); };
}

void CPrintAnswer::PressCtrlP(CWnd& wnd)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // The high bit marks a key as down, so the accelerator sees Ctrl held when it handles the
    // posted P.
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    wnd.PostMessage(WM_KEYDOWN, 'P', 1);
    // The posted key is handled only once messages are pumped, so Ctrl is released after that and
    // not before.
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
    // Searching on from pos + 1 counts each entry once. "%%Pages:" does not match, since "s"
    // follows "%%Page". An empty file gives 0.
    for (size_t pos = strPostScript.find(strEntry); pos != std::string::npos;
         pos = strPostScript.find(strEntry, pos + 1))
        nCount++;
    return nCount;
}

// The print dialog with 打印到文件 ticked on the test printer, then the save dialog that asks for the file.
BOOL CPrintAnswer::Answer(const AFX_MODAL_INFO& info, INT_PTR& nResult)
{
    CFileDialog* pFile = dynamic_cast<CFileDialog*>(info.pObject);
    if (pFile != nullptr && m_bAskingFileName)  // only the save dialog of the print job just answered
    {
        m_bAskingFileName = false;
        ++m_nFileDialogs;
        if (m_bShowFileDialog)
            return FALSE;
        lstrcpynW(pFile->m_ofn.lpstrFile, m_strOutput.c_str(), int(pFile->m_ofn.nMaxFile));
        nResult = m_bCancelFileName ? IDCANCEL : IDOK;
        return TRUE;
    }
    CPrintDialog* pPrint = dynamic_cast<CPrintDialog*>(info.pObject);
    if (pPrint == nullptr)
        return FALSE;
    ++m_nDialogs;
    PRINTDLG& pd = pPrint->m_pd;
    m_nMinPage = pd.nMinPage;
    m_nMaxPage = pd.nMaxPage;
    // The page range is recorded before Cancel, so a cancelled job still reports it.
    if (m_strOutput.empty())
    {
        nResult = IDCANCEL;
        return TRUE;
    }
    if (pd.hDevNames != nullptr)
        ::GlobalFree(pd.hDevNames);
    pd.hDevNames = TestPrinterDevNames(L"FILE:");
    pd.hDC = ::CreateDCW(L"WINSPOOL", TEST_PRINTER, nullptr, nullptr);
    pd.Flags |= PD_PRINTTOFILE;
    nResult = pd.hDC != nullptr ? IDOK : IDCANCEL;
    m_bAskingFileName = nResult == IDOK;
    return TRUE;
}
