#pragma once
// Data exchange between dialog controls and members, and the range checks that follow them.
// Loading writes integers in decimal, double with "%.15g" and float with "%.6g". Saving reads the
// whole text (surrounding blanks allowed); an empty, partial or out-of-range number shows the layer's
// message naming the field, selects the field and fails the exchange. A field's handler of its leaving
// (EN_KILLFOCUS) that saves the dialog while a click on another control takes the focus fails without a message,
// and the focus stays where the click put it: the click that confirms the dialog tells it.
#include "CDataExchange.h"

CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// Any control's window text, an editable combo box's edit included.
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);

// Check box state: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
CLASSLIB_API void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The radio group from nIDC up to the next control with WS_GROUP: index of the checked button, -1
// when none is checked.
CLASSLIB_API void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
CLASSLIB_API void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Saving takes the combo box's text; loading selects the first entry beginning with the text, and
// without one puts the text into the edit part.
CLASSLIB_API void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Subclasses the dialog's control nIDC into rControl the first time.
CLASSLIB_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// The name the dialog's template gives a field: the static text just before it in the tab order (spin buttons
// between them do not count), without mnemonic and colon ("&Width:" and "宽度(&W)：" give "Width" and "宽度");
// empty when another control comes before it.
CLASSLIB_API CString AFXAPI AfxFieldLabel(HWND hWndCtrl);
// The prompt that refuses a value of a field: the field's name, then the prompt; the prompt alone without a name.
CLASSLIB_API CString AFXAPI AfxFieldPrompt(const CString& strLabel, const CString& strPrompt);
// The same for a value outside the field's range (an empty bound is no bound), and for a text that is no number.
CLASSLIB_API CString AFXAPI AfxRangePrompt(const CString& strLabel, const CString& strMin, const CString& strMax);
CLASSLIB_API CString AFXAPI AfxNumberPrompt(const CString& strLabel);

// Range checks of the value just exchanged (only when saving).
CLASSLIB_API void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
CLASSLIB_API void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
