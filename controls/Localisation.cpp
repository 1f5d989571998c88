/*
 * Switches the program's texts between the built-in resources and a chosen .lng file in the
 * program's language folder. The active file's path is kept in g_szLanguageFile; while it is
 * empty, strings come from the string table and menus are rewritten from their menu templates.
 * InitLanguage picks the file named in Language.ini at start-up, BuildLanguageMenu lists the files
 * as menu commands and keeps their paths by identifier, and SelectLanguage switches to one,
 * records the choice and rebuilds the dialog font. Several getters return g_szLocalString, which
 * the next such call overwrites.
 */
#include "Localisation.h"

#include "AfxStringSource.h"

#include <cstdarg>
#include <cstdlib>
#include <cwchar>

// Empty means no language file is active, and strings come from the string table.
wchar_t g_szLanguageFile[MAX_PATH] = L"";
// Paths of the listed files, indexed by menu identifier minus ID_LANGUAGE_BUILTIN; slot 0, the
// built-in entry's, is never written.
wchar_t g_szLanguagePaths[LANGUAGE_MAX_ITEMS][MAX_PATH] = {};
// Highest menu identifier given to a file; it equals ID_LANGUAGE_BUILTIN while no file is listed.
int g_nLastLanguageId = ID_LANGUAGE_BUILTIN;
// Menu identifier that carries the radio check.
int g_nCheckedLanguageId = ID_LANGUAGE_BUILTIN;
// Shared result buffer; a pointer returned into it holds only until the next call that writes it.
wchar_t g_szLocalString[1024] = L"";
HFONT g_hLanguageFont = NULL;
HINSTANCE g_hResModule = NULL;

namespace
{
const int SECTION_CHARS = 32;
const int KEY_CHARS = 256;
const int VALUE_CHARS = 1024;
const int MENU_LEVELS = 34;

// Microsoft formatting rules (%s is wide text); the result is always terminated, cut when too long.
void FormatInto(wchar_t* pszBuffer, size_t nChars, LPCWSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    _vsnwprintf(pszBuffer, nChars - 1, pszFormat, args);
    va_end(args);
    // _vsnwprintf leaves no terminator when it fills the count, so the last character is set by
    // hand.
    pszBuffer[nChars - 1] = L'\0';
}

void CopyInto(wchar_t* pszBuffer, size_t nChars, LPCWSTR pszText)
{
    wcsncpy(pszBuffer, pszText != NULL ? pszText : L"", nChars - 1);
    pszBuffer[nChars - 1] = L'\0';
}

// A resource number is written as "%u"; anything above 0xFFFF is a pointer to a name.
void ResourceSection(LPCWSTR pszNameOrNumber, wchar_t* pszSection)
{
    // Resource 128 becomes section "128"; a named resource uses its name.
    if (IS_INTRESOURCE(pszNameOrNumber))
        FormatInto(pszSection, SECTION_CHARS, L"%u", (unsigned)(ULONG_PTR)pszNameOrNumber);
    else
        CopyInto(pszSection, SECTION_CHARS, pszNameOrNumber);
}

// Drive + directory of the program file + folder + "\" + file; the folder's spelling is the caller's.
void LanguagePath(LPCWSTR pszFolder, LPCWSTR pszFile, wchar_t* pszPath)
{
    wchar_t szModule[MAX_PATH] = L"";
    ::GetModuleFileNameW(NULL, szModule, MAX_PATH);
    wchar_t szDrive[_MAX_DRIVE] = L"";
    wchar_t szDir[_MAX_DIR] = L"";
    _wsplitpath(szModule, szDrive, szDir, NULL, NULL);
    // Gives <drive><dir of the program>language\Language.ini for folder "language" and file
    // "Language.ini".
    FormatInto(pszPath, MAX_PATH, L"%s%s%s%s%s", szDrive, szDir, pszFolder, L"\\", pszFile);
}

UINT ReadProfileInt(LPCWSTR pszSection, LPCWSTR pszKey, UINT nDefault, LPCWSTR pszFile)
{
    return ::GetPrivateProfileIntW(pszSection, pszKey, (INT)nDefault, pszFile);
}

// TRUE when the key has a non-empty value.
BOOL ReadProfileText(LPCWSTR pszSection, LPCWSTR pszKey, wchar_t* pszValue, DWORD nChars, LPCWSTR pszFile)
{
    pszValue[0] = L'\0';
    ::GetPrivateProfileStringW(pszSection, pszKey, L"", pszValue, nChars, pszFile);
    return pszValue[0] != L'\0';
}

BOOL HasLanguageFile()
{
    return g_szLanguageFile[0] != L'\0';
}

HINSTANCE ResourceModule()
{
    // Resources come from g_hResModule once InitLanguage has set it, else from the program file.
    return g_hResModule != NULL ? g_hResModule : ::GetModuleHandleW(NULL);
}

// The two characters backslash and "n" become one line break, in place.
void ExpandLineBreaks(wchar_t* pszText)
{
    wchar_t* pszOut = pszText;
    // The write position never passes the read position, so the text shrinks within its own
    // buffer.
    for (const wchar_t* p = pszText; *p != L'\0'; ++p)
    {
        if (p[0] == L'\\' && p[1] == L'n')
        {
            *pszOut++ = L'\n';
            ++p;
        }
        else
            *pszOut++ = *p;
    }
    *pszOut = L'\0';
}

// The active file's [String] text into pszText (VALUE_CHARS); FALSE, and an empty text, when it has none.
BOOL FileStringInto(UINT id, wchar_t* pszText)
{
    pszText[0] = L'\0';
    if (!HasLanguageFile())
        return FALSE;
    wchar_t szKey[KEY_CHARS];
    // The [String] section is keyed by the identifier in decimal.
    FormatInto(szKey, KEY_CHARS, L"%u", id);
    if (!ReadProfileText(L"String", szKey, pszText, VALUE_CHARS, g_szLanguageFile))
        return FALSE;
    ExpandLineBreaks(pszText);
    return TRUE;
}

// The string table's text into pszText (VALUE_CHARS); FALSE, and an empty text, when it has none.
BOOL BuiltInStringInto(UINT id, wchar_t* pszText)
{
    // LoadStringW returns the copied length, 0 when the table has no such string.
    if (::LoadStringW(ResourceModule(), id, pszText, VALUE_CHARS) > 0)
        return TRUE;
    pszText[0] = L'\0';
    return FALSE;
}

// The active file's text, else the string table's; FALSE, and an empty text, when the string exists nowhere.
BOOL LanguageStringInto(UINT id, wchar_t* pszText)
{
    // The file comes first; a string it lacks falls back to the string table's text.
    return FileStringInto(id, pszText) || BuiltInStringInto(id, pszText);
}

// Calls fnVisit with the full path of every "*.lng" file of the folder, in search order, until it
// returns FALSE.
template <typename Visit>
void ForEachLanguageFile(LPCWSTR pszPathFolder, Visit fnVisit)
{
    wchar_t szPattern[MAX_PATH];
    // The search always runs in the "language" folder; pszPathFolder only shapes the paths given
    // to fnVisit.
    LanguagePath(L"language", L"*.lng", szPattern);
    WIN32_FIND_DATAW data;
    HANDLE hFind = ::FindFirstFileW(szPattern, &data);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    do
    {
        // A folder whose name matches *.lng is skipped.
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        wchar_t szPath[MAX_PATH];
        LanguagePath(pszPathFolder, data.cFileName, szPath);
        if (!fnVisit(szPath))
            break;
    } while (::FindNextFileW(hFind, &data));
    ::FindClose(hFind);
}

UINT FileLanguageId(LPCWSTR pszFile)
{
    // A file without [Language] Language reads as 0, which both callers treat as no language.
    return ReadProfileInt(L"Language", L"Language", 0, pszFile);
}

// Puts the radio check on g_nCheckedLanguageId among the commands from ID_LANGUAGE_BUILTIN to the
// last listed file, clearing the others.
void CheckLanguageItem(HMENU hMenu)
{
    ::CheckMenuRadioItem(hMenu, ID_LANGUAGE_BUILTIN, g_nLastLanguageId, g_nCheckedLanguageId, MF_BYCOMMAND);
}

void CreateLanguageFont()
{
    if (!HasLanguageFile())
        return;
    LOGFONTW lf = {};
    ::GetPrivateProfileStringW(L"Language", L"FontName", L"", lf.lfFaceName, LF_FACESIZE, g_szLanguageFile);
    // Without a face name no font is made, and windows keep their own.
    if (lf.lfFaceName[0] == L'\0')
        return;
    lf.lfCharSet = DEFAULT_CHARSET;
    const int nSize = (int)ReadProfileInt(L"Language", L"FontSize", 0, g_szLanguageFile);
    // A size of 0 leaves lfHeight at 0, the font mapper's default height.
    if (nSize != 0)
    {
        HDC hIC = ::CreateICW(L"DISPLAY", NULL, NULL, NULL);
        // Points become a negative character height in pixels: 9 points at 96 dots per inch give
        // -12.
        lf.lfHeight = -::MulDiv(nSize, ::GetDeviceCaps(hIC, LOGPIXELSY), 72);
        ::DeleteDC(hIC);
    }
    g_hLanguageFont = ::CreateFontIndirectW(&lf);
}

// Pictures in a menu bar (a maximised child's system menu and window buttons) carry no text.
BOOL IsBitmapItem(HMENU hMenu, UINT nPosition)
{
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_FTYPE;
    return ::GetMenuItemInfoW(hMenu, nPosition, TRUE, &mii) && (mii.fType & MFT_BITMAP) != 0;
}

// A pop-up counts as an item with an identifier; separators have none.
BOOL HasIdentifier(HMENU hMenu, int nPosition)
{
    return ::GetSubMenu(hMenu, nPosition) != NULL || ::GetMenuItemID(hMenu, nPosition) != 0;
}

// Reads a little-endian word of a menu template; FALSE at the end of the resource.
BOOL ReadTemplateWord(const BYTE*& p, const BYTE* pEnd, WORD& wValue)
{
    if (pEnd - p < 2)
        return FALSE;
    // Bytes 0x34, 0x12 give 0x1234.
    wValue = (WORD)(p[0] | (p[1] << 8));
    p += 2;
    return TRUE;
}

// Reads a zero-terminated text (kept up to 1023 characters); FALSE when the resource ends first.
BOOL ReadTemplateText(const BYTE*& p, const BYTE* pEnd, wchar_t* pszText)
{
    int nLength = 0;
    WORD ch = 0;
    while (ReadTemplateWord(p, pEnd, ch))
    {
        if (ch == 0)
        {
            pszText[nLength] = L'\0';
            return TRUE;
        }
        // Characters past the buffer are dropped but still read, so the walk stays aligned with
        // the template's next item.
        if (nLength < VALUE_CHARS - 1)
            pszText[nLength++] = (wchar_t)ch;
    }
    return FALSE;
}

// One open menu of the walk: the position the next template item lands on, and whether the last
// item read here closed the level.
struct MenuLevel
{
    HMENU hMenu;
    int nPosition;
    BOOL bEnd;
};

int FirstTextItem(HMENU hMenu)
{
    const int nCount = ::GetMenuItemCount(hMenu);
    int nPosition = 0;
    // Leading separators and bitmap items are passed over.
    while (nPosition < nCount && (!HasIdentifier(hMenu, nPosition) || IsBitmapItem(hMenu, nPosition)))
        ++nPosition;
    return nPosition;
}

// Walks a classic menu template alongside the live menu, writing each template text back.
void RestoreFromTemplate(HMENU hMenu, const BYTE* p, const BYTE* pEnd)
{
    MenuLevel levels[MENU_LEVELS];
    int nLevel = 0;
    // The top level starts at its first text item, since the template has no entries for the
    // bitmap items.
    levels[0] = {hMenu, FirstTextItem(hMenu), FALSE};
    wchar_t szText[VALUE_CHARS];
    WORD wFlags = 0;
    while (ReadTemplateWord(p, pEnd, wFlags))
    {
        WORD wId = 0;
        // Pop-up entries carry no identifier word in the classic template; commands and separators
        // do.
        if (!(wFlags & MF_POPUP) && !ReadTemplateWord(p, pEnd, wId))
            return;
        if (!ReadTemplateText(p, pEnd, szText))
            return;
        MenuLevel& level = levels[nLevel];
        if (wFlags & MF_POPUP)
        {
            // A pop-up has no command identifier, so its text is set by position.
            SetMenuItemText(level.hMenu, level.nPosition, szText, TRUE);
            HMENU hPopup = ::GetSubMenu(level.hMenu, level.nPosition);
            level.bEnd = (wFlags & MF_END) != 0;
            ++level.nPosition;
            // Nesting deeper than MENU_LEVELS ends the walk, leaving the rest of the menu as it
            // was.
            if (nLevel + 1 == MENU_LEVELS)
                return;
            levels[++nLevel] = {hPopup, 0, FALSE};
            continue;
        }
        // An identifier of 0 is a separator, which has no text to restore.
        if (wId != 0)
            SetMenuItemText(level.hMenu, wId, szText, FALSE);
        level.bEnd = (wFlags & MF_END) != 0;
        ++level.nPosition;
        // After an MF_END item, every level whose last item has been read is left: a command
        // ending a pop-up that itself ended its parent climbs two levels.
        while (nLevel > 0 && levels[nLevel].bEnd)
            --nLevel;
    }
}
}  // namespace

WORD InitLanguage()
{
    g_hResModule = ::GetModuleHandleW(NULL);
    wchar_t szIni[MAX_PATH];
    LanguagePath(L"language", L"Language.ini", szIni);
    // The user's default language is used when Language.ini names none; 0 means the built-in
    // strings.
    const WORD wLanguage = LOWORD(ReadProfileInt(L"Main", L"Language", ::GetUserDefaultLangID(), szIni));
    if (wLanguage == 0)
        return 0;
    WORD wResult = 0;
    // The first file whose language matches wins, and the search stops.
    ForEachLanguageFile(L"language", [&](LPCWSTR pszPath) {
        if (FileLanguageId(pszPath) != wLanguage)
            return TRUE;
        CopyInto(g_szLanguageFile, MAX_PATH, pszPath);
        // With no menu, SelectLanguage takes wLanguage as the language itself, writes it back to
        // Language.ini and builds the file's font.
        SelectLanguage(NULL, wLanguage);
        wResult = wLanguage;
        return FALSE;
    });
    // 0 when no file matches, leaving the built-in strings.
    return wResult;
}

int BuildLanguageMenu(HMENU hLanguageMenu)
{
    wchar_t szIni[MAX_PATH];
    LanguagePath(L"Language", L"Language.ini", szIni);
    const WORD wChoice = LOWORD(ReadProfileInt(L"Main", L"Language", 0, szIni));
    // Removes an earlier build's file commands from the highest identifier down, then the
    // separator, whose identifier is 0, so the menu can be rebuilt.
    for (; g_nLastLanguageId != (int)ID_LANGUAGE_BUILTIN; --g_nLastLanguageId)
        ::DeleteMenu(hLanguageMenu, g_nLastLanguageId, MF_BYCOMMAND);
    ::DeleteMenu(hLanguageMenu, 0, MF_BYCOMMAND);

    ForEachLanguageFile(L"Language", [&](LPCWSTR pszPath) {
        const WORD wFileLanguage = LOWORD(FileLanguageId(pszPath));
        if (wFileLanguage == 0)
            return TRUE;
        // The first file gets a separator under the built-in entry; once ID_LANGUAGE_LAST_FILE is
        // used, the remaining files are left out.
        if (g_nLastLanguageId == (int)ID_LANGUAGE_BUILTIN)
            ::AppendMenuW(hLanguageMenu, MF_SEPARATOR, 0, NULL);
        else if (g_nLastLanguageId == (int)ID_LANGUAGE_LAST_FILE)
            return FALSE;
        ++g_nLastLanguageId;
        CopyInto(g_szLanguagePaths[g_nLastLanguageId - ID_LANGUAGE_BUILTIN], MAX_PATH, pszPath);
        // The description is read into the shared buffer only to serve as the command's text.
        ReadProfileText(L"Language", L"Description", g_szLocalString, VALUE_CHARS, pszPath);
        ::AppendMenuW(hLanguageMenu, MF_STRING, g_nLastLanguageId, g_szLocalString);
        // The file whose language Language.ini names gets the check.
        if (wFileLanguage == wChoice)
            g_nCheckedLanguageId = g_nLastLanguageId;
        return TRUE;
    });
    CheckLanguageItem(hLanguageMenu);
    return g_nCheckedLanguageId;
}

void SelectLanguage(HMENU hMenu, UINT value)
{
    WORD wLanguage = LOWORD(value);
    if (hMenu != NULL)
    {
        // With a menu, value is a command identifier; any outside the listed files' range selects
        // the built-in strings and stores 0.
        if (value < ID_LANGUAGE_FIRST_FILE || value > (UINT)g_nLastLanguageId)
        {
            g_szLanguageFile[0] = L'\0';
            g_nCheckedLanguageId = ID_LANGUAGE_BUILTIN;
            wLanguage = 0;
        }
        else
        {
            g_nCheckedLanguageId = (int)value;
            CopyInto(g_szLanguageFile, MAX_PATH, g_szLanguagePaths[value - ID_LANGUAGE_BUILTIN]);
            // The stored number is the file's own language, not the command identifier.
            wLanguage = LOWORD(FileLanguageId(g_szLanguageFile));
        }
        CheckLanguageItem(hMenu);
    }
    wchar_t szIni[MAX_PATH];
    LanguagePath(L"language", L"Language.ini", szIni);
    wchar_t szValue[16];
    FormatInto(szValue, 16, L"%d", (int)wLanguage);
    ::WritePrivateProfileStringW(L"Main", L"Language", szValue, szIni);
    // The font is rebuilt for the new file; with no file none is made.
    DeleteLanguageFont();
    CreateLanguageFont();
}

const wchar_t* LoadLanguageString(UINT id)
{
    // NULL when the string exists nowhere; otherwise the text is the shared buffer.
    return LanguageStringInto(id, g_szLocalString) ? g_szLocalString : NULL;
}

BOOL AFXAPI LanguageStringSource(UINT id, CString& rString)
{
    // The class library asks at any time: the shared buffer keeps what its caller may still be reading.
    wchar_t szText[VALUE_CHARS];
    if (!LanguageStringInto(id, szText))
        return FALSE;
    rString = szText;
    return TRUE;
}

CString LoadLanguageStringCopy(UINT id)
{
    const wchar_t* pszText = LoadLanguageString(id);
    // A missing string gives an empty text.
    return CString(pszText != NULL ? pszText : L"");
}

CString LoadLanguageFormat(UINT id)
{
    wchar_t szBuiltIn[VALUE_CHARS];
    // The string table's text is loaded even when the file has one, because AfxCheckedFormat
    // receives both.
    BuiltInStringInto(id, szBuiltIn);
    wchar_t szText[VALUE_CHARS];
    return FileStringInto(id, szText) ? AfxCheckedFormat(szText, szBuiltIn) : CString(szBuiltIn);
}

CString LoadLanguageStringWith(UINT id, int nFirst, int nSecond)
{
    CString strText = LoadLanguageStringCopy(id);
    CString strNumber;
    // "Page %1 of %2" with 3 and 7 gives "Page 3 of 7"; every occurrence of each marker is
    // replaced.
    strNumber.Format(L"%d", nFirst);
    strText.Replace(L"%1", strNumber);
    strNumber.Format(L"%d", nSecond);
    strText.Replace(L"%2", strNumber);
    return strText;
}

const wchar_t* GetMenuItemText(HMENU hMenu, UINT id)
{
    // Cleared first, so a command the menu lacks gives an empty text.
    g_szLocalString[0] = L'\0';
    ::GetMenuStringW(hMenu, id, g_szLocalString, VALUE_CHARS, MF_BYCOMMAND);
    return g_szLocalString;
}

void SetMenuItemText(HMENU hMenu, UINT item, LPCWSTR text, BOOL byPosition)
{
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_FTYPE;
    if (!::GetMenuItemInfoW(hMenu, item, byPosition, &mii))
        return;
    // The type just read is written back with the text, so the item's type flags stay as they
    // were.
    mii.fMask = MIIM_FTYPE | MIIM_STRING;
    mii.dwTypeData = const_cast<LPWSTR>(text != NULL ? text : L"");
    ::SetMenuItemInfoW(hMenu, item, byPosition, &mii);
}

void LocalizeMenu(HMENU hMenu, LPCWSTR nameOrNumber, HWND hFrame)
{
    if (HasLanguageFile())
    {
        wchar_t szSection[SECTION_CHARS];
        ResourceSection(nameOrNumber, szSection);
        // The empty parent key makes the top-level pop-ups' keys "|0", "|1" and so on.
        LocalizeMenuItems(hMenu, szSection, L"");
    }
    else
        RestoreMenuTexts(hMenu, nameOrNumber);
    // A frame's menu bar is redrawn to show the new texts.
    if (hFrame != NULL)
        ::DrawMenuBar(hFrame);
}

// n counts the items relabelled so far plus the separators after position 0 (not the position): files
// are written to this rule.
void LocalizeMenuItems(HMENU hMenu, LPCWSTR section, LPCWSTR parentKey)
{
    UINT n = 0;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int nPosition = 0; nPosition < nCount; ++nPosition)
    {
        if (IsBitmapItem(hMenu, nPosition))
            continue;
        if (!HasIdentifier(hMenu, nPosition))
        {
            // A separator at position 0 does not count: for [separator, pop-up] the pop-up's key
            // is "|0".
            if (nPosition != 0)
                ++n;
            continue;
        }
        HMENU hPopup = ::GetSubMenu(hMenu, nPosition);
        wchar_t szKey[KEY_CHARS];
        if (hPopup != NULL)
            FormatInto(szKey, KEY_CHARS, L"%s|%u", parentKey, n);
        else
            FormatInto(szKey, KEY_CHARS, L"%u", ::GetMenuItemID(hMenu, nPosition));
        wchar_t szValue[VALUE_CHARS];
        if (ReadProfileText(section, szKey, szValue, VALUE_CHARS, g_szLanguageFile))
        {
            SetMenuItemText(hMenu, nPosition, szValue, TRUE);
            // n advances only when the file has text for the item, so a pop-up the file leaves out
            // shifts the numbers of those after it.
            ++n;
        }
        // The pop-up's key prefixes its children's: "|0|1" is the second pop-up relabelled inside
        // the first.
        if (hPopup != NULL)
            LocalizeMenuItems(hPopup, section, szKey);
    }
}

void RestoreMenuTexts(HMENU hMenu, LPCWSTR nameOrNumber)
{
    HINSTANCE hModule = ResourceModule();
    // 4 is the menu resource type.
    HRSRC hResource = ::FindResourceW(hModule, nameOrNumber, MAKEINTRESOURCEW(4) /* RT_MENU */);
    if (hResource == NULL)
        return;
    HGLOBAL hData = ::LoadResource(hModule, hResource);
    const BYTE* pBase = hData != NULL ? static_cast<const BYTE*>(::LockResource(hData)) : NULL;
    const DWORD nSize = ::SizeofResource(hModule, hResource);
    // Fewer than 4 bytes cannot hold the header, and this check keeps nSize - 4 below from
    // wrapping.
    if (pBase == NULL || nSize < 4)
        return;
    const BYTE* p = pBase;
    const BYTE* pEnd = pBase + nSize;
    WORD wVersion = 0;
    WORD wOffset = 0;
    ReadTemplateWord(p, pEnd, wVersion);
    ReadTemplateWord(p, pEnd, wOffset);
    // Only the classic layout is walked; an extended template's items would read as garbage.
    if (wVersion != 0 || wOffset > nSize - 4)
        return;
    // Items start wOffset bytes after the 4-byte header.
    RestoreFromTemplate(hMenu, p + wOffset, pEnd);
}

void LocalizeDialog(HWND hWnd, LPCWSTR nameOrNumber)
{
    if (!HasLanguageFile())
        return;
    wchar_t szSection[SECTION_CHARS];
    ResourceSection(nameOrNumber, szSection);
    // The dialog itself is handled first, since EnumChildWindows visits only its descendants.
    LocalizeChildProc(hWnd, (LPARAM)szSection);
    ::EnumChildWindows(hWnd, LocalizeChildProc, (LPARAM)szSection);
}

// Texts are taken literally here: no line-break escapes.
BOOL CALLBACK LocalizeChildProc(HWND hWnd, LPARAM section)
{
    const BOOL bChild = (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) != 0;
    wchar_t szKey[KEY_CHARS];
    // Child controls are keyed by their control ID; a top-level window takes key 0 for its
    // caption.
    FormatInto(szKey, KEY_CHARS, L"%u", bChild ? (unsigned)::GetDlgCtrlID(hWnd) : 0u);
    wchar_t szValue[VALUE_CHARS];
    if (ReadProfileText(reinterpret_cast<LPCWSTR>(section), szKey, szValue, VALUE_CHARS, g_szLanguageFile))
        ::SetWindowTextW(hWnd, szValue);
    // The font goes to every window visited, whether or not its text changed.
    if (g_hLanguageFont != NULL)
        ::SendMessageW(hWnd, WM_SETFONT, (WPARAM)g_hLanguageFont, FALSE);
    return TRUE;
}

void DeleteLanguageFont()
{
    if (g_hLanguageFont == NULL)
        return;
    ::DeleteObject(g_hLanguageFont);
    g_hLanguageFont = NULL;
}

const wchar_t* GetLanguageText(LPCWSTR key, const wchar_t* defaultText)
{
    // At most VALUE_CHARS - 2 characters are read or copied, leaving a slot for the second
    // terminator GetLanguageTextList adds.
    if (!HasLanguageFile() || !ReadProfileText(L"Text", key, g_szLocalString, VALUE_CHARS - 1, g_szLanguageFile))
        CopyInto(g_szLocalString, VALUE_CHARS - 1, defaultText);
    return g_szLocalString;
}

const wchar_t* GetLanguageTextList(LPCWSTR key, const wchar_t* defaultText)
{
    GetLanguageText(key, defaultText);
    const size_t nLength = wcslen(g_szLocalString);
    // A second terminator closes the list even when the text does not end with a grave accent.
    g_szLocalString[nLength + 1] = L'\0';
    // "Red`Green~Blue`" becomes "Red", "Green" with a line break and "Blue", each terminated, and
    // an empty string ends the list.
    for (size_t i = 0; i < nLength; ++i)
    {
        if (g_szLocalString[i] == L'~')
            g_szLocalString[i] = L'\n';
        else if (g_szLocalString[i] == L'`')
            g_szLocalString[i] = L'\0';
    }
    return g_szLocalString;
}

const wchar_t* GetLanguageDescription(HMENU hMenu, UINT id)
{
    // The menu text plus ".lng" names the file; reading at most MAX_PATH - 4 characters keeps room
    // for the extension.
    wchar_t szName[MAX_PATH];
    szName[0] = L'\0';
    ::GetMenuStringW(hMenu, id, szName, MAX_PATH - 4, MF_BYCOMMAND);
    wcscat(szName, L".lng");
    wchar_t szPath[MAX_PATH];
    LanguagePath(L"language", szName, szPath);
    if (ReadProfileText(L"Language", L"Description", g_szLocalString, VALUE_CHARS, szPath))
        return g_szLocalString;
    // A file without a description gives the text of string ID_LANGUAGE_FIRST_FILE.
    return LoadLanguageString(ID_LANGUAGE_FIRST_FILE);
}
