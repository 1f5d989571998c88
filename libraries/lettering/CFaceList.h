#pragma once
// The TrueType faces of the system in a font ComboBoxEx, each once and none of the vertical "@" faces, sorted by
// StringCompare after the items before nFirst, with picture 0 of bitmap 470.
#include "ClassLib.h"

class CFaceList
{
public:
    // -1 would be I_IMAGECALLBACK: the control would ask the owner for a picture and, unanswered, draw picture 0.
    enum { NO_PICTURE = I_IMAGENONE, TRUETYPE_PICTURE = 0, PICTURE_WIDTH = 16 };

    // Gives the list the pictures and appends the faces (the owner's client device context enumerates them).
    static void Fill(CWnd& owner, CComboBoxEx& list, CImageList& images, int nFirst);
    // Inserts the name at its sorted place among the items from nFirst on; FALSE when it is there already.
    static BOOL Insert(CComboBoxEx& list, const CString& strName, int nImage, int nFirst);
    static void InsertAt(CComboBoxEx& list, int nIndex, const CString& strText, int nImage);

private:
    struct Enumeration
    {
        CComboBoxEx* pList;
        int nFirst;
    };
    static int CALLBACK OnFontFamily(const LOGFONTW* pFont, const TEXTMETRICW* pMetric, DWORD nType, LPARAM lParam);
};
