#pragma once
// The font a dialog template in memory names (DS_SETFONT), in the plain or the extended form: read from one
// template, written into another.
#include "ClassLibWin.h"

class CDialogTemplateFont
{
public:
    // FALSE for a template that names no font.
    BOOL Read(const void* pTemplate);
    // Replaces the template's font in place, moving its controls up behind it. A template holds no room to
    // spare, so a face longer than the template's own is refused (FALSE) and the template left as it was.
    BOOL WriteInto(void* pTemplate) const;

private:
    WORD m_wPointSize = 0;
    WORD m_wWeight = FW_NORMAL;
    BYTE m_byItalic = FALSE;
    BYTE m_byCharSet = DEFAULT_CHARSET;
    CString m_strFace;
};
