#pragma once
// Where the layer's texts come from: every text it shows by a string number (field refusals, document, print and
// file messages, exception messages, status prompts and tips, page captions) is asked of one replaceable source,
// which a program installs once at start-up (its language file's lookup, say). A source answers FALSE for a number
// it does not know; the string tables then answer (the resource module first, then this layer), as they do when
// no source is installed.
#include "ClassLibApi.h"

class CString;

typedef BOOL(AFXAPI* AFX_STRING_SOURCE)(UINT nID, CString& rString);
// Installs the source (NULL: the string tables alone) and returns the previous one.
CLASSLIB_API AFX_STRING_SOURCE AFXAPI AfxSetStringSource(AFX_STRING_SOURCE pfnSource);
// String nID from the source, else from the string tables; FALSE and an empty string when neither has it.
CLASSLIB_API BOOL AFXAPI AfxLoadString(UINT nID, CString& rString);
// The same for a text formatted with printf conversions: the source's text is taken only when it has the
// tables' conversions in their order (AfxCheckedFormat), so that a faulty translation cannot misread the arguments.
CLASSLIB_API BOOL AFXAPI AfxLoadFormatString(UINT nID, CString& rString);
// The one check of a translated text to be formatted with the arguments the built-in text was written for:
// strOffered when it has strBuiltIn's printf conversions (flags, width, precision and size included) in their
// order, else strBuiltIn.
CLASSLIB_API CString AFXAPI AfxCheckedFormat(const CString& strOffered, const CString& strBuiltIn);
