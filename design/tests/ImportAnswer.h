#pragma once
// 图像 > 插入图像 and 插入图形 run as the menu sends them, with the open dialog answered through a modal hook.
#include "COwnFileDlg.h"
#include "TestSupport.h"

#include <functional>
#include <string>

class CImportAnswer
{
public:
    using DialogStep = std::function<void(COwnFileDlg& dialog, HWND hExplorer)>;

    explicit CImportAnswer(CScriptHook& hook) : m_hook(hook) {}

    // The command through the frame, with the step driving the open dialog once it is up.
    void Run(CWnd& frame, UINT nCommand, DialogStep step);
    // The command with its option record naming the file, confirmed as the dialog opens on it.
    void Import(CWnd& frame, UINT nCommand, const std::wstring& strPath);
    // The command with the file's path typed into the dialog's name box and confirmed.
    void ImportTyped(CWnd& frame, UINT nCommand, const std::wstring& strPath);
    // Types the path into the open dialog's name box and confirms it.
    static void ConfirmTyped(HWND hExplorer, const std::wstring& strPath);
    // The file the command's option record holds.
    static std::wstring Record(UINT nCommand);

    // The open dialogs the last command showed.
    int m_nDialogs = 0;

private:
    CScriptHook& m_hook;
};
