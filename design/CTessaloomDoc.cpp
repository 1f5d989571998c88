/*
 * Document for one design. It owns the engine's drawing context (MYCDC), the system and TSF
 * options read from option files, the thread list, and the palette kept in step with that list.
 * Opening dispatches on the extension: tape files go to the engine's readers, .tst patterns are
 * read directly, .edd files go through the converter process and are then read as the .tst beside
 * them, and everything else goes through CDocument and Serialize. Saving writes through CSafeSave,
 * so only a complete, non-empty file replaces the old one. A load failure is recorded in
 * m_fileDamage by RefuseFile and turned into a message through the REFUSALS table.
 */
#include "CTessaloomDoc.h"

#include "AppMessages.h"
#include "Basora.h"
#include "BuiltInString.h"
#include "CEddHandOff.h"
#include "CSafeSave.h"
#include "DesignFileArchive.h"
#include "DocumentIds.h"
#include "Figora.h"
#include "FileFilter.h"
#include "GLOBE_PARA.h"
#include "InputTool.h"
#include "Libora.h"
#include "Localisation.h"
#include "POINT_MARK.h"
#include "PatternFiles.h"
#include "PictureRefusalText.h"
#include "SharedStringIds.h"
#include "ShareMemory.h"

#include <shlobj.h>

#include <algorithm>
#include <memory>
#include <vector>

// Lets the document template create documents through the default constructor.
IMPLEMENT_DYNCREATE(CTessaloomDoc, CDocument)

BEGIN_MESSAGE_MAP(CTessaloomDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE, &CTessaloomDoc::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CTessaloomDoc::OnFileSaveAs)
END_MESSAGE_MAP()

namespace
{
// The zoom is the resolution divided by this: a resolution of 254 gives a zoom of 1.0, and 127
// gives 0.5.
const double ZOOM_DIVISOR = 254.0;
const int DESIGN_ZERO = 10000;
const int HEAD_TAIL_POSITION = -3;     // first and last stitch
const double SHORT_STITCH_MINIMUM = 0.5;
const int PALETTE_SIZE = 20;
const double PALETTE_THICKNESS = 0.5;
const wchar_t TEMPORARY_FOLDER[] = L"\\Temporary\\";
const wchar_t PARAMETER_FILE[] = L"tmp.para";
const wchar_t CONVERTER_FILE[] = L"\\Plotora.exe";
const wchar_t SAVE_AS_EXTENSION[] = L"tsf";
// The dialog asks before replacing an existing file and refuses a read-only one, which Commit
// would refuse in any case.
const DWORD SAVE_AS_FLAGS = OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN;

// Each row holds red, green and blue bytes in palette order; row i becomes the entry with code i +
// 1.
const BYTE PALETTE_COLOURS[PALETTE_SIZE][3] = {
    {0, 255, 0},     {0, 0, 255},     {255, 0, 0},     {255, 255, 0},   {255, 0, 255},
    {0, 255, 255},   {51, 204, 102},  {180, 125, 51},  {0, 102, 51},    {204, 51, 102},
    {255, 153, 51},  {153, 0, 204},   {0, 51, 153},    {0, 0, 0},       {255, 255, 255},
    {255, 126, 204}, {126, 126, 255}, {0, 0, 255},     {204, 204, 51},  {204, 102, 51}};

// Tape type of a lower-case extension: 0 Tajima, 1 Barudan, 2 ZSK; -1 for any other.
int TapeTypeOf(const CString& strExtension)
{
    // The comparison is exact, so callers must pass a lower-case extension with its dot, as
    // LowerExtension gives.
    static const wchar_t* const TAPES[] = {L".dst", L".dsb", L".dsz"};
    for (int i = 0; i < 3; ++i)
    {
        if (strExtension == TAPES[i])
            return i;
    }
    return -1;
}

bool IsConverterFile(const CString& strExtension)
{
    // These formats can be opened but are never written here; saving under one of them leads to
    // Save As.
    return strExtension == L".edd" || strExtension == L".tst";
}

CString FolderOf(const CString& strPath)
{
    CString strDrive, strFolder, strName, strExtension;
    SplitPath(strPath, strDrive, strFolder, strName, strExtension);
    return strDrive + strFolder;
}

bool IsFolder(const CString& strFolder)
{
    const DWORD dwAttributes = ::GetFileAttributesW(strFolder);
    // An empty string never counts as a folder, whatever GetFileAttributesW answers for it.
    return !strFolder.IsEmpty() && dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

CString LowerExtension(const CString& strPath)
{
    CString strDrive, strFolder, strName, strExtension;
    SplitPath(strPath, strDrive, strFolder, strName, strExtension);
    // MakeLower changes the local copy and returns it.
    return strExtension.MakeLower();
}

// The path with its extension (after the last separator) replaced; folders named like files stay as they are.
CString ReplaceExtension(const CString& strPath, LPCWSTR pszExtension)
{
    // The scan runs from the end and stops at the first separator or the first dot. For example,
    // C:\a.b\file gets the extension appended, and name.tar.gz becomes name.tar plus the new
    // extension.
    int nDot = -1;
    for (int i = strPath.GetLength() - 1; i >= 0 && nDot < 0; --i)
    {
        if (strPath[i] == L'\\' || strPath[i] == L'/')
            break;
        if (strPath[i] == L'.')
            nDot = i;
    }
    return (nDot >= 0 ? strPath.Left(nDot) : strPath) + pszExtension;
}

// The path in a buffer of its own, as the engine's tape calls take it.
std::vector<wchar_t> PathBuffer(const CString& strPath)
{
    // One extra character holds the terminating zero; the tape calls get the string's length
    // separately.
    std::vector<wchar_t> buffer(strPath.GetLength() + 1);
    StringToChar(strPath, static_cast<int>(buffer.size()), buffer.data());
    return buffer;
}

CPen* NewPen(int nStyle, COLORREF crColor)
{
    // The caller owns the pen; DeletePens frees it.
    return new CPen(nStyle, 1, crColor);
}

// What the reader found and how the message frames it: damage, or a sound file that cannot be taken.
struct Refusal
{
    // Matched against FILE_DAMAGE::nPart.
    int nPart;
    // The detail text, formatted with the damage's nIndex.
    UINT nText;
    // The frame message, where %1 takes the path and %2 the detail.
    UINT nMessage;
};

// A part missing from this table makes RefusalOf return null, and reporting then falls back to the
// class library. A stitch extent out of range is framed as refused rather than as damaged.
const Refusal REFUSALS[] = {
    {FILE_DAMAGE::HEADER, IDS_DAMAGE_HEADER, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::VERSION, IDS_DAMAGE_VERSION, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::OBJECT_TYPE, IDS_DAMAGE_OBJECT_TYPE, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::OBJECT_RECORDS, IDS_DAMAGE_OBJECT_RECORDS, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::OBJECT_COORDINATES, IDS_DAMAGE_OBJECT_COORDINATES, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::OBJECT_LETTERS, IDS_DAMAGE_OBJECT_LETTERS, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::OBJECT_CUT, IDS_DAMAGE_OBJECT_CUT, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::ARRANGEMENT, IDS_DAMAGE_ARRANGEMENT, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::PICTURE, IDS_DAMAGE_PICTURE, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::START_END, IDS_DAMAGE_START_END, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::MACHINE, IDS_DAMAGE_MACHINE, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::END, IDS_DAMAGE_END, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::OPTIONS, IDS_DAMAGE_OPTIONS, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::THREADS, IDS_DAMAGE_THREADS, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::STITCH_EXTENT, IDS_DAMAGE_STITCH_EXTENT, IDS_FILE_REFUSED},
    {FILE_DAMAGE::TAPE_SHORT, IDS_DAMAGE_TAPE_SHORT, IDS_FILE_DAMAGED},
    {FILE_DAMAGE::TAPE_NO_END, IDS_DAMAGE_TAPE_NO_END, IDS_FILE_DAMAGED},
};

const Refusal* RefusalOf(const FILE_DAMAGE& where)
{
    for (const Refusal& refusal : REFUSALS)
        if (refusal.nPart == where.nPart)
            return &refusal;
    return nullptr;
}
}  // namespace

// --- construction ---------------------------------------------------------------------------------------

CTessaloomDoc::CTessaloomDoc()
{
    // Both constructors build the same state.
    Construct();
}

CTessaloomDoc::CTessaloomDoc(int)
{
    Construct();
}

void CTessaloomDoc::Construct()
{
    // The defaults give roughly 600 × 100 ms of waiting; SetConverterPolling can change them
    // before an .edd is opened.
    m_nConverterPolls = CEddHandOff::DEFAULT_POLLS;
    m_dwConverterPeriod = CEddHandOff::DEFAULT_PERIOD;
    ClearFileHead();
    m_SlowColorList.RemoveAll();
    // bInit must be cleared first, because InitDrawContext returns at once on a context that is
    // already built.
    m_DrawContext.bInit = 0;
    m_DrawContext.nMouseGate = 0;
    // System options are read before InitDrawContext, because ApplyOptionsToContext copies them
    // into the context and CreatePens reads its colours.
    LoadSystemOptions();
    InitDrawContext();
    LoadTsfOptions();
    PublishTsfOptions();
}

CTessaloomDoc::~CTessaloomDoc()
{
    // The file head's preview is freed before the context is released.
    FreeFileHead();
    ReleaseDrawContext();
}

void CTessaloomDoc::SetConverterPolling(int nPolls, DWORD dwPeriod)
{
    // Takes effect on the next .edd opened, since OpenEddFile builds its CEddHandOff from these
    // members.
    m_nConverterPolls = nPolls;
    m_dwConverterPeriod = dwPeriod;
}

// --- options --------------------------------------------------------------------------------------------

void CTessaloomDoc::LoadSystemOptions()
{
    // -1 means the read failed. The option file is then created, and the defaults are written back
    // so the next start can read them.
    if (ReadOptionSystemData_Export(m_OptionSys) != -1)
        return;
    CreateOptionFile_Export(0);
    m_OptionSys = OPTIONSYS_DATA();
    WriteOptionSystemData_Export(m_OptionSys);
}

void CTessaloomDoc::LoadTsfOptions()
{
    // Same recovery as for the system options, for the TSF option file.
    if (ReadOptionTsfData_Export(m_OptionTsf) != -1)
        return;
    CreateOptionFile_Export(2);
    m_OptionTsf = OPTIONTSF_DATA();
    WriteOptionTsfData_Export(m_OptionTsf);
}

void CTessaloomDoc::PublishTsfOptions()
{
    g_GlobePara.TakeOpenOptions(m_OptionTsf);
}

void CTessaloomDoc::ApplyOptionsToContext()
{
    MYCDC& dc = m_DrawContext;
    // Also runs after every Serialize, so the options a file carries reach the context.
    for (int i = 0; i < MYCDC::COLORS; ++i)
        dc.crColor[i] = m_OptionSys.Colors()[i];
    dc.nPointShape = m_OptionSys.nPointShape;
    dc.bSwapButtons = m_OptionSys.bSwapButtons;
    dc.bSnapGrid = m_OptionSys.bSnapGrid;
    dc.dResolution = m_OptionSys.dResolution;
    dc.dGridX = m_OptionSys.dGridX;
    dc.dGridY = m_OptionSys.dGridY;
    for (int i = 0; i < OPTIONSYS_DATA::SWITCHES; ++i)
    {
        dc.DisplaySwitch(i) = m_OptionSys.nSwitch[i];
        // The switches go into both the context and the global array, so the two agree.
        g_DisplaySwitches[i] = m_OptionSys.nSwitch[i];
    }
}

// --- context --------------------------------------------------------------------------------------------

CTessaloomDoc* CTessaloomDoc::InitDrawContext()
{
    MYCDC& dc = m_DrawContext;
    // Repeated calls, such as the one from OnOpenDocument, return without creating pens, markers
    // or palette a second time.
    if (dc.bInit)
        return this;
    // Options come first, because CreatePens reads the colours they set.
    ApplyOptionsToContext();
    dc.pDC = nullptr;
    dc.pWnd = nullptr;
    dc.nEngineWords[0] = dc.nEngineWords[1] = dc.nEngineWords[2] = 0;
    dc.dZoom = dc.dResolution / ZOOM_DIVISOR;
    dc.dOldZoom = dc.dResolution / ZOOM_DIVISOR;
    dc.ptEngineBase = POINT{0, 0};
    dc.ptDesignZero = POINT{DESIGN_ZERO, DESIGN_ZERO};
    dc.nEngineWord564 = 1;
    dc.HeadPoint.x = dc.HeadPoint.y = 0.0;
    dc.TailPoint.x = dc.TailPoint.y = 0.0;
    dc.HeadOffsetX = dc.HeadOffsetY = 0.0;
    dc.TailOffsetX = dc.TailOffsetY = 0.0;
    dc.HeadTailTwo = 1;
    dc.HeadPos = HEAD_TAIL_POSITION;
    dc.TailPos = HEAD_TAIL_POSITION;
    CreatePens();
    dc.nEngineWords2[0] = dc.nEngineWords2[1] = 0;
    // Both pointers are nulled before CreateMarker, which deletes whatever pointer it finds.
    dc.pMarkA = nullptr;
    dc.pMarkB = nullptr;
    CreateMarker(MARKER_A);
    CreateMarker(MARKER_B);
    dc.bSlowShow = 0;
    dc.nSlowShowRedraw = 0;
    dc.dEngineScale = 1.0;
    dc.nDefaultSource = 0;
    dc.bPrinting = 0;
    dc.bPictureEdit = 0;
    dc.nCutRepaint = 0;
    dc.byEngineByte = 0;
    dc.pFolder = &g_GlobePara.strProgramFolder;
    dc.nEngineWord724 = 0;
    dc.nEngineWords3[0] = dc.nEngineWords3[1] = dc.nEngineWords3[2] = 0;
    dc.nEngineWord648 = 0;
    InitDeviceContext(&dc);
    dc.bShortRemove = 0;
    dc.dShortMinLength = SHORT_STITCH_MINIMUM;
    dc.ptOrigin.x = dc.ptOrigin.y = 0.0;
    dc.nInputStep = 0;
    dc.nInsertType = InputTool::INSERT_NONE;
    dc.nToolMode = InputTool::MODE_SELECT;
    dc.nBusy = 0;
    dc.nEngineWord736 = -4;
    dc.nCodeColor = 0;
    dc.nSequinArg = 0;
    dc.bShowPos = 0;
    dc.dPosX = dc.dPosY = 0.0;
    dc.nStitchCount = 0;
    dc.bShowLenAngle = 0;
    dc.dStatusLength = dc.dStatusAngle = 0.0;
    dc.dEngineValues[0] = dc.dEngineValues[1] = 0.0;
    dc.nInputPoint = dc.nInputEdge = dc.nObjKind = 0;
    dc.nStitchCode = dc.nCode = dc.nCode2 = -1;
    dc.nCodeArg = dc.nStitchKind = 0;
    dc.dStitchValue = dc.dStepLength = dc.dJumpLength = dc.dMaxStep = 0.0;
    dc.nArcMode = 1;
    // Created here and deleted in ReleaseDrawContext; 10 is the list's block size.
    dc.pSelPalList = new CList<COLOR_SELPAL>(10);
    FillDefaultPalette(*dc.pSelPalList);
    // Set last; until then ReleaseDrawContext does nothing.
    dc.bInit = 1;
    return this;
}

void CTessaloomDoc::ReleaseDrawContext()
{
    MYCDC& dc = m_DrawContext;
    // A context never built has nothing to free.
    if (!dc.bInit)
        return;
    DeletePens();
    delete dc.pSelPalList;
    dc.pSelPalList = nullptr;
    DeleteMarker(MARKER_A);
    DeleteMarker(MARKER_B);
    UninitDeviceContext(&dc);
}

void CTessaloomDoc::CreatePens()
{
    const COLORREF* crColor = m_DrawContext.crColor;
    const COLORREF crBack = crColor[0];
    const COLORREF crOutline = crColor[1];
    const COLORREF crSelected = crColor[2];
    const COLORREF crControl = crColor[3];
    const COLORREF crSeventh = crColor[6];
    CGdiObject** pPen = m_DrawContext.pPen;
    // Slots 0 to 10 are filled in this fixed order. Slots 7 and 9 hold brushes, so the array holds
    // CGdiObject pointers, and DeletePens frees both kinds alike.
    pPen[0] = NewPen(PS_SOLID, crOutline);
    pPen[1] = NewPen(PS_DOT, crOutline);
    // Derived colours come from GetRO2ColorValue applied to the background and the named colour.
    pPen[2] = NewPen(PS_SOLID, GetRO2ColorValue(crBack, crSelected));
    pPen[3] = NewPen(PS_DOT, GetRO2ColorValue(crBack, crSelected));
    pPen[4] = NewPen(PS_SOLID, crSelected);
    pPen[5] = NewPen(PS_DOT, crSelected);
    pPen[6] = NewPen(PS_SOLID, GetRO2ColorValue(crBack, crControl));
    pPen[7] = new CBrush(GetRO2ColorValue(crBack, crControl));
    pPen[8] = NewPen(PS_SOLID, GetRO2ColorValue(crBack, crSeventh));
    pPen[9] = new CBrush(GetRO2ColorValue(crBack, crSeventh));
    pPen[10] = NewPen(PS_DOT, GetRO2ColorValue(crBack, crOutline));
}

void CTessaloomDoc::DeletePens()
{
    for (CGdiObject*& pObject : m_DrawContext.pPen)
    {
        // The GDI handle is released before the C++ object is deleted. Nulling each slot lets
        // Serialize run DeletePens and then CreatePens again.
        if (pObject != nullptr)
            pObject->DeleteObject();
        delete pObject;
        pObject = nullptr;
    }
}

void CTessaloomDoc::CreateMarker(int nWhich)
{
    // Any value other than the two markers is ignored.
    if (nWhich != MARKER_A && nWhich != MARKER_B)
        return;
    POINT_MARK*& pMark = nWhich == MARKER_A ? m_DrawContext.pMarkA : m_DrawContext.pMarkB;
    // Replacing a marker deletes the old one, so the pointer must be null or valid.
    delete pMark;
    pMark = new POINT_MARK;
    pMark->bmpBackground.LoadBitmap(IDB_MARKER_BACKGROUND);
    pMark->bmpMarker.LoadBitmap(nWhich == MARKER_A ? IDB_MARKER_GRID : IDB_MARKER_CROSS);
}

void CTessaloomDoc::DeleteMarker(int nWhich)
{
    if (nWhich != MARKER_A && nWhich != MARKER_B)
        return;
    POINT_MARK*& pMark = nWhich == MARKER_A ? m_DrawContext.pMarkA : m_DrawContext.pMarkB;
    delete pMark;
    pMark = nullptr;
}

// --- palette --------------------------------------------------------------------------------------------

void CTessaloomDoc::FillDefaultPalette(CList<COLOR_SELPAL>& list)
{
    // The list is cleared first, so the call resets the palette rather than appending to it.
    list.RemoveAll();
    for (int i = 0; i < PALETTE_SIZE; ++i)
    {
        COLOR_SELPAL entry;
        // Codes start at 1. The position and display indexes both equal the entry's place, 0 to
        // 19.
        entry.nCode = i + 1;
        entry.byRed = PALETTE_COLOURS[i][0];
        entry.byGreen = PALETTE_COLOURS[i][1];
        entry.byBlue = PALETTE_COLOURS[i][2];
        entry.dThickness = PALETTE_THICKNESS;
        entry.byPosIndex = static_cast<BYTE>(i);
        entry.byDispIndex = static_cast<BYTE>(i);
        list.AddTail(entry);
    }
    // RefurbishColor_Draw runs after every rebuild of the palette list, here and in
    // MatchPaletteToThreads.
    RefurbishColor_Draw(&m_DrawContext);
}

void CTessaloomDoc::RemovePaletteEntry(CList<COLOR_SELPAL>& list, int nIndex)
{
    POSITION posRemove = nullptr;
    int nCounter = 0;
    // Only entries after the removed one get a display index one below their position index;
    // position indexes stay as they are. Removing index 2 from five entries gives the old entries
    // 3 and 4 display indexes 2 and 3. An index out of range removes nothing and changes nothing.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr; ++nCounter)
    {
        const POSITION posEntry = pos;
        COLOR_SELPAL& entry = list.GetNext(pos);
        if (nCounter == nIndex)
            posRemove = posEntry;
        else if (nCounter > nIndex && posRemove != nullptr)
            entry.byDispIndex = static_cast<BYTE>(entry.byPosIndex - 1);
    }
    if (posRemove != nullptr)
        list.RemoveAt(posRemove);
}

void CTessaloomDoc::AppendPaletteEntry(CList<COLOR_SELPAL>& list, COLOR_SELPAL& entry)
{
    // The count before adding becomes the new entry's index, so the indexes follow the list order.
    entry.byPosIndex = static_cast<BYTE>(list.GetCount());
    entry.byDispIndex = static_cast<BYTE>(list.GetCount());
    list.AddTail(entry);
}

COLOR_SELPAL CTessaloomDoc::PaletteEntryOf(const THREAD_PARA& thread)
{
    // The indexes are left for AppendPaletteEntry to set.
    COLOR_SELPAL entry;
    entry.nCode = thread.nCode;
    entry.byRed = static_cast<BYTE>(thread.nRed);
    entry.byGreen = static_cast<BYTE>(thread.nGreen);
    entry.byBlue = static_cast<BYTE>(thread.nBlue);
    entry.dThickness = thread.dThickness;
    return entry;
}

void CTessaloomDoc::MatchPaletteToThreads()
{
    CList<COLOR_SELPAL>* pPalette = m_DrawContext.pSelPalList;
    if (pPalette == nullptr)
        return;
    // Entries beyond the list that objects use (a machine file's needles), or all of them for a design without
    // threads, become threads of their own colour.
    const int nEntries = static_cast<int>(pPalette->GetCount());
    // With threads, the palette entries that the thread list already covers are assumed needed;
    // without threads, all entries are needed.
    int nNeeded = m_ThreadList.IsEmpty() ? nEntries : static_cast<int>(m_ThreadList.GetCount());
    // Raising nNeeded ends the loop, so it stops at the highest palette index any object uses.
    // With 20 entries, 3 threads and index 7 in use, nNeeded becomes 8.
    for (int i = nEntries - 1; i >= nNeeded; --i)
        if (IsColorInObjs_Draw(&m_DrawContext, i))
            nNeeded = i + 1;
    // The missing threads are made from palette entries: in the example, entries 3 to 7 become
    // threads 3 to 7.
    for (int i = static_cast<int>(m_ThreadList.GetCount()); i < nNeeded && i < nEntries; ++i)
    {
        const COLOR_SELPAL& entry = pPalette->GetAt(pPalette->FindIndex(i));
        THREAD_PARA thread;
        // InitThreadPara supplies the fields a palette entry does not carry.
        InitThreadPara(&thread);
        thread.nCode = entry.nCode;
        thread.nRed = entry.byRed;
        thread.nGreen = entry.byGreen;
        thread.nBlue = entry.byBlue;
        thread.dThickness = entry.dThickness;
        m_ThreadList.AddTail(thread);
    }
    // Threads beyond MAX_THREADS are dropped from the end.
    while (m_ThreadList.GetCount() > MAX_THREADS)
        m_ThreadList.RemoveTail();
    // The palette is rebuilt from the threads, so its entries and indexes match the thread list
    // one to one.
    pPalette->RemoveAll();
    for (POSITION pos = m_ThreadList.GetHeadPosition(); pos != nullptr;)
    {
        COLOR_SELPAL entry = PaletteEntryOf(m_ThreadList.GetNext(pos));
        AppendPaletteEntry(*pPalette, entry);
    }
    RefurbishColor_Draw(&m_DrawContext);
}

// --- file header ----------------------------------------------------------------------------------------

void CTessaloomDoc::ClearFileHead()
{
    m_FileHead = TSF_FILEHEAD();
}

void CTessaloomDoc::FreeFileHead()
{
    // The array is deleted only when a size was recorded. The pointer is nulled either way, so a
    // second call deletes null, which is harmless.
    if (m_FileHead.nPreviewSize > 0)
        delete[] m_FileHead.pPreview;
    m_FileHead.pPreview = nullptr;
}

// --- native file ----------------------------------------------------------------------------------------

void CTessaloomDoc::Serialize(CArchive& ar)
{
    // Cleared first, so a report covers this load only.
    m_fileDamage = FILE_DAMAGE();
    // The head, options, engine data and threads go in this fixed order, for storing and for
    // loading alike.
    SerializeHead(ar);
    LoadSection(ar, FILE_DAMAGE::OPTIONS, [&] { SerializeOptionSys(ar, m_OptionSys); });
    // The engine signals failure by its return value; its own damage record is then thrown as the
    // refusal.
    if (!SerializeData_Draw(&m_DrawContext, ar))
        RefuseFile(ar, GetFileDamage_Draw(&m_DrawContext));
    LoadSection(ar, FILE_DAMAGE::THREADS, [&] { SerializeThreadList(ar); });
    // The options are applied and the pens rebuilt after each pass, so colours loaded from a file
    // take effect; this also runs after storing.
    ApplyOptionsToContext();
    DeletePens();
    CreatePens();
}

void CTessaloomDoc::SerializeHead(CArchive& ar)
{
    if (!SerializeDataHead_Draw(&m_DrawContext, ar, m_FileHead))
        RefuseFile(ar, GetFileDamage_Draw(&m_DrawContext));
}

template <class TStep>
void CTessaloomDoc::LoadSection(CArchive& ar, FILE_DAMAGE::Part part, TStep step)
{
    // When storing, exceptions pass straight through to WriteNativeFile's handler; only loading
    // turns them into a damage record.
    if (ar.IsStoring())
        return step();
    try
    {
        step();
    }
    catch (CException* pException)
    {
        // Whatever exception the section threw is deleted and replaced by an archive exception
        // that names the section.
        pException->Delete();
        FILE_DAMAGE where;
        where.nPart = part;
        RefuseFile(ar, where);
    }
}

void CTessaloomDoc::RefuseFile(CArchive& ar, const FILE_DAMAGE& where)
{
    // Recorded before the throw, because CDocument catches the exception and calls
    // ReportSaveLoadException, which reads this record.
    m_fileDamage = where;
    AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}

CString CTessaloomDoc::DamageText(const FILE_DAMAGE& where)
{
    const Refusal* pRefusal = RefusalOf(where);
    // An unknown part gives an empty text.
    return pRefusal != nullptr ? LoadLanguageStringWith(pRefusal->nText, where.nIndex) : CString();
}

void CTessaloomDoc::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    // Saving errors, and load errors with no known part, get the class library's report.
    if (bSaving || !ReportDamage(lpszPathName, m_fileDamage))
        CDocument::ReportSaveLoadException(lpszPathName, e, bSaving, nIDPDefault);
}

bool CTessaloomDoc::ReportDamage(LPCTSTR lpszPathName, const FILE_DAMAGE& where)
{
    const Refusal* pRefusal = RefusalOf(where);
    if (pRefusal == nullptr)
        return false;
    CString strMessage = LoadLanguageStringCopy(pRefusal->nMessage);
    // %2 is replaced before %1, so a path that contains %2 is not taken for a place-holder.
    strMessage.Replace(L"%2", DamageText(where));
    strMessage.Replace(L"%1", lpszPathName);
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void CTessaloomDoc::SerializeThreadList(CArchive& ar)
{
    SerializeThreadParaList(ar, m_ThreadList);
}

// --- new and open ---------------------------------------------------------------------------------------

BOOL CTessaloomDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    CString strTemplateName;
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->GetDocString(strTemplateName, CDocTemplate::docName);
    const CString strDesignName = LoadLanguageStringCopy(IDS_DESIGN_NAME);
    // When the template's name differs from the design name, the title gets the design name and
    // keeps the number after it. Template Tsf, title Tsf2 and design name Design give nNumber 1
    // and the title Design2.
    if (StringCompare(strTemplateName, strDesignName) != 0)
    {
        const int nNumber = GetTitle().GetLength() - strTemplateName.GetLength();
        SetTitle(strDesignName + (nNumber > 0 ? GetTitle().Right(nNumber) : CString()));
    }
    return TRUE;
}

BOOL CTessaloomDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    const CString strPath = lpszPathName;
    // A missing file is reported once here, and no reader runs.
    if (ReportMissing(strPath))
        return FALSE;
    InitDrawContext();
    // The library style is loaded into the context before any reader runs.
    ApplyDefaultStyle();
    const CString strExtension = LowerExtension(strPath);
    const int nTape = TapeTypeOf(strExtension);
    // Tape extensions are checked first. Anything that is not tape, .tst or .edd, including .tsf
    // and unknown extensions, is read through CDocument and Serialize.
    if (nTape >= 0)
        return OpenTapeFile(strPath, nTape);
    if (strExtension == L".tst")
        return OpenPatternFile(strPath);
    if (strExtension == L".edd")
        return OpenEddFile(strPath);
    // Load failures reach ReportSaveLoadException from inside the base call.
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    // Reported only after a native load succeeds.
    ReportPicturesLeftOut(strPath);
    return TRUE;
}

// Every road to a file ends here (the command line, the second start, a recent file, 打开, a dropped file); each
// reader would otherwise speak of the format of a file that is not there.
bool CTessaloomDoc::ReportMissing(const CString& strPath)
{
    // Any attributes at all, a folder's included, count as present.
    if (::GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES)
        return false;
    // The text may come from a language file: the path goes in by replacement, never as a format.
    CString strMessage = LoadLanguageStringCopy(IDS_FILE_MISSING);
    strMessage.Replace(L"%1", strPath);
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// One line for each reason the backdrops were refused for, in the order they came.
void CTessaloomDoc::ReportPicturesLeftOut(const CString& strPath)
{
    const int nLeftOut = GetPicturesLeftOut_Draw(&m_DrawContext);
    if (nLeftOut <= 0)
        return;
    std::vector<PictureRefusal> reasons;
    CString strReasons;
    for (int i = 0; i < nLeftOut; ++i)
    {
        const PictureRefusal refusal = GetPictureLeftOutRefusal_Draw(&m_DrawContext, i);
        // Each reason appears once, but the count is of all pictures: three pictures refused for
        // reasons A, A and B give a count of 3 and two lines.
        if (std::find(reasons.begin(), reasons.end(), refusal) != reasons.end())
            continue;
        reasons.push_back(refusal);
        strReasons += (strReasons.IsEmpty() ? L"" : L"\n") + PictureRefusalText(refusal);
    }
    CString strCount;
    strCount.Format(L"%d", nLeftOut);
    // The text may come from a language file: the path goes in by replacement, never as a format, and last, so that
    // nothing in it is taken for a place-holder.
    CString strMessage = LoadLanguageStringCopy(IDS_PICTURES_LEFT_OUT);
    strMessage.Replace(L"%3", strReasons);
    strMessage.Replace(L"%2", strCount);
    strMessage.Replace(L"%1", strPath);
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
}

void CTessaloomDoc::ApplyDefaultStyle()
{
    ReadStyleFromLib_Export(&m_DrawContext, BuiltInString(IDS_LIB_STYLE), CString());
}

void CTessaloomDoc::SendZoomFit()
{
    // There is no view to tell before a window is attached or after it is destroyed. SendMessage
    // returns only once the view has handled the message.
    if (m_DrawContext.pWnd != nullptr && m_DrawContext.pWnd->GetSafeHwnd() != nullptr)
        m_DrawContext.pWnd->SendMessage(WM_ZOOM_FIT, 0, 0);
}

CString CTessaloomDoc::TapeRefusal(const CString& strPath)
{
    const int nTape = TapeTypeOf(LowerExtension(strPath));
    std::vector<wchar_t> buffer = PathBuffer(strPath);
    FILE_DAMAGE damage;
    // Returns empty for a non-tape extension or a file the check accepts; otherwise returns the
    // detail text of the damage found.
    if (nTape < 0 || CheckTapeFile_Draw(buffer.data(), strPath.GetLength(), nTape, damage))
        return CString();
    return DamageText(damage);
}

BOOL CTessaloomDoc::OpenTapeFile(const CString& strPath, int nTape)
{
    std::vector<wchar_t> buffer = PathBuffer(strPath);
    if (!ReadTapeFile_Draw(&m_DrawContext, buffer.data(), strPath.GetLength(), nTape,
                           g_GlobePara.byConvertToOutlines))
    {
        // The engine's damage is reported when the table knows its part; otherwise a general
        // message is shown.
        if (!ReportDamage(strPath, GetFileDamage_Draw(&m_DrawContext)))
            AfxMessageBox(BuiltInString(IDS_UNSUPPORTED_FORMAT), MB_OK);
        return FALSE;
    }
    SendZoomFit();
    // This notice comes only after a successful read.
    if (GetTapeColoursReused_Draw(&m_DrawContext))
    {
        CString strMessage = LoadLanguageStringCopy(IDS_TAPE_COLOURS_REUSED);
        strMessage.Replace(L"%1", strPath);
        AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
    }
    return TRUE;
}

void CTessaloomDoc::BuildJob(const CString& strPath, SHARE_DATA& job) const
{
    InitShareData(&job);
    // The converter answers by setting the status to STATUS_FINISHED, which HasAnswer waits for.
    job.nStatus = SHARE_DATA::STATUS_CONVERT;
    CString strDrive, strFolder, strName, strExtension;
    SplitPath(strPath, strDrive, strFolder, strName, strExtension);
    CString strJobFolder, strJobName;
    strJobFolder.Format(L"%s\\%s\\", static_cast<LPCWSTR>(strDrive), static_cast<LPCWSTR>(strFolder));
    strJobName.Format(L"%s%s", static_cast<LPCWSTR>(strName), static_cast<LPCWSTR>(strExtension));
    // Each string is copied into a field of SHARE_DATA::PATH_LENGTH characters.
    StringToChar(g_GlobePara.strProgramFolder + TEMPORARY_FOLDER, SHARE_DATA::PATH_LENGTH, job.szTempFolder);
    StringToChar(PARAMETER_FILE, SHARE_DATA::PATH_LENGTH, job.szParaFile);
    StringToChar(strJobFolder, SHARE_DATA::PATH_LENGTH, job.szFolder);
    StringToChar(strJobName, SHARE_DATA::PATH_LENGTH, job.szFileName);
}

bool CTessaloomDoc::WriteDefaultParameters(SHARE_DATA& job)
{
    // A nonzero default source writes no parameter file and never fails.
    if (m_DrawContext.nDefaultSource != 0)
        return true;
    if (m_DrawContext.pDefStitchFill == nullptr || m_DrawContext.pDefStitchEffect == nullptr)
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_DEFAULT_PARA_FAILED), MB_OK);
        return false;
    }
    ::CreateDirectoryW(g_GlobePara.strProgramFolder + TEMPORARY_FOLDER, nullptr);
    // A parameter file that cannot be written leaves the converter its own defaults.
    WriteParaFile(&job, m_DrawContext.pDefStitchFill, m_DrawContext.pDefStitchEffect);
    return true;
}

BOOL CTessaloomDoc::ReadPatternFile(const CString& strPath)
{
    // The pattern is read into the global g_TstObjList, which the open routines release first.
    if (!LoadTstFile(strPath, g_TstObjList))
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_UNSUPPORTED_FORMAT), MB_OK);
        return FALSE;
    }
    SendZoomFit();
    ReadTstFile_Draw(&m_DrawContext, g_TstObjList);
    return TRUE;
}

BOOL CTessaloomDoc::OpenPatternFile(const CString& strPath)
{
    if (m_DrawContext.nDefaultSource == 0)
        ApplyDefaultStyle();
    SHARE_DATA job;
    BuildJob(strPath, job);
    if (!WriteDefaultParameters(job))
        return FALSE;
    InitShareMap(&g_hShareMap);
    // The previous pattern's objects are freed before the new ones are read.
    ReleaseEddStructList(g_TstObjList);
    return ReadPatternFile(strPath);
}

BOOL CTessaloomDoc::OpenEddFile(const CString& strPath)
{
    if (m_DrawContext.nDefaultSource == 0)
        ApplyDefaultStyle();
    SHARE_DATA job;
    BuildJob(strPath, job);
    if (!WriteDefaultParameters(job))
        return FALSE;
    InitShareMap(&g_hShareMap);
    ReleaseEddStructList(g_TstObjList);
    CEddHandOff handOff(m_nConverterPolls, m_dwConverterPeriod);
    const CEddHandOff::Result result = handOff.Run(job, g_GlobePara.strProgramFolder + CONVERTER_FILE);
    // A block failure has already been reported, so no second message is shown.
    if (result == CEddHandOff::RESULT_NO_BLOCK)
        return FALSE;
    // A converter that cannot start, and one that gives no answer, share one message.
    if (result != CEddHandOff::RESULT_DONE)
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_EDD_CONVERT_FAILED), MB_OK);
        return FALSE;
    }
    // The pattern's name comes from the request, not from what the other process wrote back.
    return ReadPatternFile(ReplaceExtension(strPath, L".tst"));
}

// --- save -----------------------------------------------------------------------------------------------

bool CTessaloomDoc::IsOwnPath(const CString& strPath) const
{
    // A document never saved matches no path.
    if (m_strPathName.IsEmpty())
        return false;
    wchar_t szFull[MAX_PATH * 4];
    const DWORD nLength = ::GetFullPathNameW(strPath, _countof(szFull), szFull, nullptr);
    // If the full path cannot be formed, the path is compared as given, ignoring case.
    const CString strFull = nLength > 0 && nLength < _countof(szFull) ? CString(szFull) : strPath;
    return strFull.CompareNoCase(m_strPathName) == 0;
}

void CTessaloomDoc::ClearModified()
{
    // Clears both the engine's flag, which SaveModified reads, and the class library's flag.
    SetObjModifiedFlag(&m_DrawContext, 0);
    SetModifiedFlag(FALSE);
}

CFile* CTessaloomDoc::CreateSaveFile()
{
    // A fresh file object for each call; WriteNativeFile owns it.
    return new CFile;
}

bool CTessaloomDoc::WriteNativeFile(const CString& strPath)
{
    std::unique_ptr<CFile> pFile(CreateSaveFile());
    if (!pFile->Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary))
        return false;
    // bNoFlushOnDelete keeps a failed archive from writing a half buffer when it is destroyed;
    // Abort then closes it without flushing.
    CArchive ar(pFile.get(), CArchive::store | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    ar.m_strFileName = strPath;
    try
    {
        Serialize(ar);
        // The archive is closed first, so its buffer reaches the file before the file is flushed
        // and closed.
        ar.Close();
        pFile->Flush();
        pFile->Close();
        return true;
    }
    catch (CException* pException)
    {
        pException->Delete();
    }
    // Reached only after an exception.
    ar.Abort();
    pFile->Abort();
    return false;
}

bool CTessaloomDoc::WriteTapeFile(const CString& strPath, int nTape)
{
    std::vector<wchar_t> buffer = PathBuffer(strPath);
    // The engine returns no result here; the size check in Commit decides.
    WriteTapeFile_Draw(&m_DrawContext, buffer.data(), strPath.GetLength(), nTape);
    return true;
}

bool CTessaloomDoc::ConfirmTapeLosses(const CString& strPath, int nTape)
{
    int nDrops = 0, nStones = 0;
    // A non-tape format, or nothing lost, saves without asking.
    if (nTape < 0 || !GetTapeLosses_Draw(&m_DrawContext, nTape, nDrops, nStones))
        return true;
    CString strLost;
    if (nDrops > 0)
        strLost += LoadLanguageStringWith(IDS_TAPE_DROPS_LOST, nDrops);
    if (nStones > 0)
        strLost += LoadLanguageStringWith(IDS_TAPE_STONES_LOST, nStones);
    CString strMessage = LoadLanguageStringCopy(IDS_TAPE_LOSES_CODES);
    strMessage.Replace(L"%1", strPath);
    strMessage.Replace(L"%2", strLost);
    // Cancel abandons the save.
    return AfxMessageBox(strMessage, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

bool CTessaloomDoc::WriteDesign(const CString& strPath, const CString& strExtension)
{
    // The CSafeSave destructor removes the temporary folder on every return.
    CSafeSave save(strPath);
    if (!save.IsReady())
        return false;
    const int nTape = TapeTypeOf(strExtension);
    bool bWritten = false;
    // Tape, bitmap or native writer by extension; the extension is expected in lower case.
    if (nTape >= 0)
        bWritten = WriteTapeFile(save.TempPath(), nTape);
    else if (strExtension == L".bmp")
        bWritten = WriteBmpFile_Draw(&m_DrawContext, save.TempPath());
    else
        bWritten = WriteNativeFile(save.TempPath());
    // The engine's writers give no reliable result: only a complete, non-empty file counts.
    return bWritten && save.Commit();
}

BOOL CTessaloomDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    const CString strPath = lpszPathName;
    const CString strExtension = LowerExtension(strPath);
    // The converter formats cannot be written, so Save As runs and its result stands in for this
    // save.
    if (IsConverterFile(strExtension))
        return RunSaveAs();
    // -1 for a non-tape file asks nothing.
    if (!ConfirmTapeLosses(strPath, TapeTypeOf(strExtension)))
        return FALSE;
    CWaitCursor wait;
    // On failure the file already at the path stays as it was.
    if (!WriteDesign(strPath, strExtension))
    {
        CString strMessage = LoadLanguageStringCopy(IDS_SAVE_KEPT_PREVIOUS);
        strMessage.Replace(L"%1", strPath);
        AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Saving to another path, such as an export, leaves the document modified.
    if (IsOwnPath(strPath))
        ClearModified();
    return TRUE;
}

CString CTessaloomDoc::ProposedFileName() const
{
    const int nDot = m_strTitle.Find(L'.');
    // Cuts at the first dot, so a.b.tsf proposes a. A title that starts with a dot is kept whole.
    return nDot >= 1 ? m_strTitle.Left(nDot) : m_strTitle;
}

// Never the program's own folder, where the dialog would start by itself: the design's folder, else that of the
// file last opened or saved, else the user's documents.
CString CTessaloomDoc::SaveAsFolder() const
{
    // FolderOf of an empty path fails IsFolder, so the next choice is tried.
    for (const CString& strFolder : {FolderOf(m_strPathName), FolderOf(g_GlobePara.strLastOpenPath)})
        if (IsFolder(strFolder))
            return strFolder;
    wchar_t szDocuments[MAX_PATH] = L"";
    ::SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, szDocuments);
    return szDocuments;
}

// The file saved is where the next Open and Save As start, in this run and the next; the open dialog's other
// choices stay as it stored them last.
void CTessaloomDoc::RememberLastPath(const CString& strPath)
{
    // Reading into a copy keeps the other fields as the open dialog last stored them. If the read
    // fails, the member's values stand in. m_OptionTsf itself is left unchanged.
    OPTIONTSF_DATA options = m_OptionTsf;
    ReadOptionTsfData_Export(options);
    options.strLastPath = strPath;
    WriteOptionTsfData_Export(options);
    g_GlobePara.strLastOpenPath = strPath;
}

BOOL CTessaloomDoc::PromptSaveAsPath(const CString& strProposed, const CString& strFilter, const CString& strFolder,
                                     CString& strPath)
{
    // FALSE makes a save dialog; tsf is appended when no extension is typed; the last argument
    // asks for the Vista-style dialog.
    CFileDialog dialog(FALSE, SAVE_AS_EXTENSION, strProposed, SAVE_AS_FLAGS, strFilter, nullptr, 0, TRUE);
    // The pointer refers to strFolder, which outlives DoModal.
    dialog.m_ofn.lpstrInitialDir = strFolder;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strPath = dialog.GetPathName();
    return TRUE;
}

BOOL CTessaloomDoc::RunSaveAs()
{
    const CString strFilter = BuildFileFilter({{IDS_FILTER_TSF, L"*.tsf"},
                                               {IDS_FILTER_DST, L"*.dst"},
                                               {IDS_FILTER_DSB, L"*.dsb"},
                                               {IDS_FILTER_DSZ, L"*.dsz"},
                                               {IDS_FILTER_BMP, L"*.bmp"}});
    CString strPath;
    if (!PromptSaveAsPath(ProposedFileName(), strFilter, SaveAsFolder(), strPath))
        return FALSE;
    const CString strExtension = LowerExtension(strPath);
    // A converter extension can still be typed into the dialog, so it is refused here.
    if (IsConverterFile(strExtension))
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_UNSUPPORTED_FORMAT), MB_OK);
        return FALSE;
    }
    // The path is remembered only after the write succeeds.
    if (!OnSaveDocument(strPath))
        return FALSE;
    RememberLastPath(strPath);
    const bool bExport = TapeTypeOf(strExtension) >= 0 || strExtension == L".bmp";
    if (!bExport)
    {
        // A native file becomes the design's file, as the class library's own Save As does.
        SetPathName(strPath, TRUE);
        ClearModified();
    }
    return TRUE;
}

void CTessaloomDoc::OnFileSave()
{
    // A design without a file goes to Save As.
    if (m_strPathName.IsEmpty())
        RunSaveAs();
    else
        OnSaveDocument(m_strPathName);
}

void CTessaloomDoc::OnFileSaveAs()
{
    RunSaveAs();
}

BOOL CTessaloomDoc::DoFileSave()
{
    const DWORD dwAttributes = ::GetFileAttributesW(m_strPathName);
    // A missing or read-only file goes to Save As instead of being overwritten.
    if (m_strPathName.IsEmpty() || dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_READONLY))
        return RunSaveAs();
    return OnSaveDocument(m_strPathName);
}

BOOL CTessaloomDoc::SaveModified()
{
    // The engine's flag decides whether to ask; the class library's flag is set before asking.
    if (!GetObjModifiedFlag(&m_DrawContext))
        return TRUE;
    SetModifiedFlag(TRUE);
    // One blank before the title, whatever blanks the text brings (a language file's value may end in some).
    const CString strQuestion = LoadLanguageStringCopy(IDS_SAVE_CHANGES_TO).TrimRight() + L" " + GetTitle();
    // Yes saves through DoFileSave, and a failed or cancelled save returns FALSE, which keeps the
    // document open.
    switch (AfxMessageBox(strQuestion, MB_YESNOCANCEL))
    {
    case IDCANCEL:
        return FALSE;
    case IDNO:
        return TRUE;
    default:
        return DoFileSave();
    }
}
