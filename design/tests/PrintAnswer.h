#pragma once
// Printing as a user does it: Ctrl+P, the print dialog answered through a modal hook with 打印到文件 ticked on the
// test printer (or Cancel), the file named in the save dialog that follows, and the PostScript the job wrote
// read back.
#include "TestSupport.h"

#include <string>

class CPrintAnswer
{
public:
    // Copies what a print job reads from the program folder, as the program ships it (the work-sheet template
    // and the default logo), into a test program folder.
    static void InstallWorkSheetFiles(const std::wstring& strProgramFolder);

    // Makes the hook answer print dialogs; other modal windows it leaves alone.
    void AnswerThrough(CScriptHook& hook);
    // Ctrl+P through the frame's accelerators, as the keyboard gives it to the window.
    static void PressCtrlP(CWnd& wnd);

    // What the job wrote, and its number of "%%Page:" entries.
    std::string Output() const;
    static size_t PageEntries(const std::string& strPostScript);

    // The file to print into; empty: Cancel in the print dialog.
    std::wstring m_strOutput;
    // Cancel in the save dialog instead of naming m_strOutput.
    bool m_bCancelFileName = false;
    // The save dialog shows, for the test to drive, instead of naming m_strOutput.
    bool m_bShowFileDialog = false;
    // The print and save dialogs answered and the page range the last print dialog offered.
    int m_nDialogs = 0;
    int m_nFileDialogs = 0;
    WORD m_nMinPage = 0;
    WORD m_nMaxPage = 0;

private:
    BOOL Answer(const AFX_MODAL_INFO& info, INT_PTR& nResult);

    bool m_bAskingFileName = false;
};
