#pragma once
// The localisation service: strings, dialogs and menus take their texts from the active language file
// ("*.lng" in the program's "language" folder); the program's own resources are the fallback and the
// built-in language.
#include <windows.h>
#include "CString.h"
#include "LanguageMenuIds.h"

const int LANGUAGE_MAX_ITEMS = 50;

extern wchar_t g_szLanguageFile[MAX_PATH];                       // empty = built-in language
extern wchar_t g_szLanguagePaths[LANGUAGE_MAX_ITEMS][MAX_PATH];  // entry = command id - ID_LANGUAGE_BUILTIN
extern int g_nLastLanguageId;
extern int g_nCheckedLanguageId;
extern wchar_t g_szLocalString[1024];  // shared result buffer: every string call overwrites it
extern HFONT g_hLanguageFont;
extern HINSTANCE g_hResModule;

// Start-up choice from "Language.ini" (or the user's language); the identifier made active, 0 = built-in.
WORD InitLanguage();
// Rebuilds the file items of the language pop-up; returns the command id that carries the radio mark.
int BuildLanguageMenu(HMENU hLanguageMenu);
// With a menu, value is a language command id; without one, the identifier InitLanguage activated.
void SelectLanguage(HMENU hMenu, UINT value);

// Returns g_szLocalString, or NULL (and an empty buffer) when the string exists nowhere.
const wchar_t* LoadLanguageString(UINT id);
// The same text as an own copy, for expressions that need two texts at once.
CString LoadLanguageStringCopy(UINT id);
// Text id to be formatted with printf arguments: the file's text only when it has the built-in text's conversions
// (AfxCheckedFormat), so that a faulty translation cannot misread the arguments; else the built-in text.
CString LoadLanguageFormat(UINT id);
// Text id formatted with the arguments its built-in text was written for. Every localised printf format goes here.
template <class... Args>
CString FormatLanguageString(UINT id, const Args&... args)
{
    CString strText;
    strText.Format(LoadLanguageFormat(id).GetString(), args...);
    return strText;
}
// The copy with "%1" and "%2" written as the numbers.
CString LoadLanguageStringWith(UINT id, int nFirst, int nSecond = 0);
// The class library's string source (AfxSetStringSource): the same lookup, leaving g_szLocalString as it was;
// FALSE for a string the program does not have, which the class library's own tables then answer.
BOOL AFXAPI LanguageStringSource(UINT id, CString& rString);

const wchar_t* GetMenuItemText(HMENU hMenu, UINT id);
void SetMenuItemText(HMENU hMenu, UINT item, LPCWSTR text, BOOL byPosition);
// nameOrNumber: a resource number (MAKEINTRESOURCE) or a name; hFrame's menu bar is redrawn when given.
void LocalizeMenu(HMENU hMenu, LPCWSTR nameOrNumber, HWND hFrame);
void LocalizeMenuItems(HMENU hMenu, LPCWSTR section, LPCWSTR parentKey);
void RestoreMenuTexts(HMENU hMenu, LPCWSTR nameOrNumber);

void LocalizeDialog(HWND hWnd, LPCWSTR nameOrNumber);
BOOL CALLBACK LocalizeChildProc(HWND hWnd, LPARAM section);
void DeleteLanguageFont();

// [Text] of the active file, else the default text; the result is g_szLocalString.
const wchar_t* GetLanguageText(LPCWSTR key, const wchar_t* defaultText);
// As GetLanguageText, then '~' becomes a line break and '`' a terminator: a list of terminated strings.
const wchar_t* GetLanguageTextList(LPCWSTR key, const wchar_t* defaultText);
// Description of the language file named by the text of menu item id plus ".lng".
const wchar_t* GetLanguageDescription(HMENU hMenu, UINT id);
