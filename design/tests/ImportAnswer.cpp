/*
 * Sends a menu command to the frame and answers the file dialog it opens through the shared modal
 * hook. While the command runs, each modal dialog the hook reports must be a COwnFileDlg; it is
 * counted in m_nDialogs and handed to the caller's step. Import and Record use the picture option
 * record for ID_INSERT_IMAGE and the vector one for any other command.
 */
#include "ImportAnswer.h"

#include "Libora.h"
#include "OPTIONTSF_DATA.h"
#include "resource.h"

#include <dlgs.h>
#include <gtest/gtest.h>

void CImportAnswer::Run(CWnd& frame, UINT nCommand, DialogStep step)
{
    // The count covers only this command, so a test can check that exactly one dialog appeared.
    m_nDialogs = 0;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        COwnFileDlg* pDialog = dynamic_cast<COwnFileDlg*>(info.pObject);
        // A failed gtest assertion returns only from this lambda, so the step is skipped for a
        // dialog of another class.
        ASSERT_NE(pDialog, nullptr);
        ++m_nDialogs;
        step(*pDialog, info.hWnd);
    };
    frame.SendMessage(WM_COMMAND, nCommand);
    Pump();
    // The idle callback captures step and this call's locals by reference, so it must be cleared
    // before they go out of scope.
    m_hook.m_onIdle = nullptr;
}

void CImportAnswer::Import(CWnd& frame, UINT nCommand, const std::wstring& strPath)
{
    OPTIONTSF_DATA options;
    // Storing the path as the last path lets the dialog open on that file, so confirming with IDOK
    // is enough.
    options.strLastPath = strPath.c_str();
    if (nCommand == ID_INSERT_IMAGE)
        WriteOptionPicData_Export(options);
    else
        WriteOptionVectorData_Export(options);
    Run(frame, nCommand, [](COwnFileDlg&, HWND hExplorer) { ::PostMessageW(hExplorer, WM_COMMAND, IDOK, 0); });
}

void CImportAnswer::ImportTyped(CWnd& frame, UINT nCommand, const std::wstring& strPath)
{
    Run(frame, nCommand, [&](COwnFileDlg&, HWND hExplorer) { ConfirmTyped(hExplorer, strPath); });
}

void CImportAnswer::ConfirmTyped(HWND hExplorer, const std::wstring& strPath)
{
    // The name box is an edit in one version of the dialog, a combo box in the other.
    ::SetDlgItemTextW(hExplorer, ::GetDlgItem(hExplorer, edt1) != nullptr ? edt1 : cmb13, strPath.c_str());
    ::PostMessageW(hExplorer, WM_COMMAND, IDOK, 0);
}

std::wstring CImportAnswer::Record(UINT nCommand)
{
    OPTIONTSF_DATA options;
    if (nCommand == ID_INSERT_IMAGE)
        ReadOptionPicData_Export(options);
    else
        ReadOptionVectorData_Export(options);
    return options.strLastPath.GetString();
}
