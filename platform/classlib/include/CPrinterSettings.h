#pragma once
// The printer and its settings chosen in the print-setup dialog, kept for later print jobs of the
// process. Owns its DEVMODE and DEVNAMES blocks; dialogs get copies.
#include "ClassLibCore.h"
#include <commdlg.h>

class CLASSLIB_API CPrinterSettings
{
public:
    static CPrinterSettings& PASCAL Get();

    // Copies of the kept blocks into the dialog's (NULL when none is kept yet).
    void FillDialog(PRINTDLG& pd) const;
    // Keeps copies of the dialog's blocks.
    void TakeFromDialog(const PRINTDLG& pd);
    // The kept printer, else the default one; FALSE when there is no printer at all.
    BOOL EnsurePrinter();
    // A DC of the kept printer (EnsurePrinter first); NULL when it cannot be made.
    HDC CreatePrinterDC() const;
    // Keeps the named printer with its default settings (the shell's print-to command).
    BOOL SetPrinter(LPCTSTR lpszPrinter, LPCTSTR lpszDriver, LPCTSTR lpszPort);
    // Forgets the kept printer.
    void Reset();

    CPrinterSettings(const CPrinterSettings&) = delete;
    CPrinterSettings& operator=(const CPrinterSettings&) = delete;

private:
    CPrinterSettings();
    ~CPrinterSettings();
    static HGLOBAL CopyBlock(HGLOBAL hBlock);

    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;
};
