// Element-library commands of the 插入 menu (motifs, textures, standard patterns, embroidery-font characters)
// and the loaders that hand the engine its first library items at start-up.
#include "CTessaloomView.h"

#include "BuiltInString.h"
#include "CAttachMotifDlg.h"
#include "CEngineCall.h"
#include "CFontItemDlg.h"
#include "CFontLibDlg.h"
#include "CMotifLibDlg.h"
#include "CNewNameDlg.h"
#include "CPatterndlg.h"
#include "CTextureLibDlg.h"
#include "Figora.h"
#include "LetteringIds.h"
#include "LibraryOutlines.h"
#include "Libora.h"
#include "ListHelpers.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "MotifsIds.h"
#include "Needlora.h"
#include "SharedStringIds.h"

#include <vector>

namespace
{
// Owns a buffer handed out by the engine or the store.
class CItemBuffer
{
public:
    CItemBuffer() = default;
    ~CItemBuffer() { delete[] pBytes; }
    CItemBuffer(const CItemBuffer&) = delete;
    CItemBuffer& operator=(const CItemBuffer&) = delete;
    BYTE* pBytes = nullptr;
    long nLength = 0;
};

// A window device context of the view, released on every path.
class CViewWindowDC
{
public:
    explicit CViewWindowDC(CWnd* pWnd) : m_pWnd(pWnd), m_pDC(pWnd->GetWindowDC()) {}
    ~CViewWindowDC() { m_pWnd->ReleaseDC(m_pDC); }
    CViewWindowDC(const CViewWindowDC&) = delete;
    CViewWindowDC& operator=(const CViewWindowDC&) = delete;
    CDC* Get() const { return m_pDC; }

private:
    CWnd* m_pWnd;
    CDC* m_pDC;
};

}  // namespace

void CTessaloomView::ShowMessage(UINT nID)
{
    AfxMessageBox(LoadLanguageStringCopy(nID), MB_OK | MB_ICONEXCLAMATION);
}

void CTessaloomView::ShowDone(UINT nID)
{
    AfxMessageBox(LoadLanguageStringCopy(nID), MB_OK | MB_ICONINFORMATION);
}

void CTessaloomView::ShowFailure(UINT nWhat, UINT nWhy)
{
    AfxMessageBox(LoadLanguageStringCopy(nWhat) + L"\n" + LoadLanguageStringCopy(nWhy), MB_OK | MB_ICONEXCLAMATION);
}

// --- new items from the selection ---

void CTessaloomView::SaveSelectionAsItem(bool bMotif)
{
    // Without a drawing context there is no selection to take the item from, so the command ends
    // without a message.
    if (m_pMyCDC == nullptr)
        return;
    // The bMotif choice picks the library here, and every later call makes the same
    // motif-or-texture choice, so the name list, the data and the add all refer to one library.
    const OutlineLibrary library = bMotif ? OutlineLibrary::MOTIFS : OutlineLibrary::TEXTURES;
    const CString strLib = OutlineLibraryName(library);
    CNewNameDlg dialog(this);
    dialog.m_strTitle = LoadLanguageStringCopy(bMotif ? IDS_NEW_NAME_MOTIF : IDS_NEW_NAME_TEXTURE);
    // The names already in the chosen library go into the dialog's m_TakenNames before it opens.
    if (bMotif)
        GetVMotifEnum_Export(strLib, dialog.m_TakenNames);
    else
        GetTextureEnum_Export(strLib, dialog.m_TakenNames);
    // A cancelled dialog ends the command before the engine is asked for any data.
    if (dialog.DoModal() != IDOK)
        return;
    CItemBuffer item;
    // The engine allocates the item's bytes and sets its length through the reference arguments,
    // and the CItemBuffer frees them on every return below. A result of zero or less means the
    // selection gave no data.
    const int nMade = bMotif ? GetMotifLibData_Draw(m_pMyCDC, &item.pBytes, item.nLength, 0)
                             : GetTextrueLibData_Draw(m_pMyCDC, &item.pBytes, item.nLength);
    if (nMade <= 0)
    {
        ShowMessage(bMotif ? IDS_LIB_NO_MOTIF_DATA : IDS_LIB_NO_TEXTURE_DATA);
        return;
    }
    // The library is created on every save, and only results below -1 stop the command, so -1, 0
    // and higher all go on to the add.
    const int nCreated = bMotif ? CreateVMotifLib_Export(strLib) : CreateTextureLib_Export(strLib);
    if (nCreated < -1)
    {
        ShowFailure(IDS_LIB_ADD_FAILED, IDS_LIBRARY_NOT_WRITTEN);
        return;
    }
    const int nAdded = bMotif ? AddVMotifToLib_Export(strLib, dialog.m_strName, item.nLength, item.pBytes)
                              : AddTextureToLib_Export(strLib, dialog.m_strName, item.nLength, item.pBytes);
    // Zero reports success and a negative result reports the write failure. A positive result
    // shows no message.
    if (nAdded == 0)
        ShowDone(IDS_LIB_ADD_DONE);
    else if (nAdded < 0)
        ShowFailure(IDS_LIB_ADD_FAILED, IDS_LIBRARY_NOT_WRITTEN);
}

// Both menu commands share SaveSelectionAsItem; the flag alone selects motif or texture.
void CTessaloomView::OnMotifNew() { SaveSelectionAsItem(true); }
void CTessaloomView::OnTextureNew() { SaveSelectionAsItem(false); }

// The motif is read first; a failed add after the delete puts the old bytes back.
void CTessaloomView::OnMotifAppend()
{
    if (m_pMyCDC == nullptr)
        return;
    CAttachMotifDlg dialog(this);
    // Both a cancelled dialog and an empty name end the command before the library is read.
    if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty())
        return;
    const CString strLib = OutlineLibraryName(OutlineLibrary::MOTIFS);
    CItemBuffer motif;
    // A negative result stops the command. Whatever the read put into the buffer is still freed by
    // the CItemBuffer.
    if (ReadVMotifFromLib_Export(strLib, dialog.m_strName, motif.nLength, motif.pBytes) < 0)
    {
        ShowMessage(IDS_LIB_READ_MOTIF_FAILED);
        return;
    }
    // The read bytes are copied before the engine call, because AttachMotifToBuf_Draw gets the
    // address of pBytes and may replace both the buffer and its length.
    const std::vector<BYTE> old(motif.pBytes, motif.pBytes + motif.nLength);
    // A result of zero means nothing was attached, and the library has not been changed at this
    // point.
    if (AttachMotifToBuf_Draw(m_pMyCDC, &motif.pBytes, motif.nLength) == 0)
    {
        ShowMessage(IDS_LIB_NO_MOTIF_DATA);
        return;
    }
    // The old entry is removed so that the add can store the changed motif under the same name.
    // The result of the delete is not checked.
    DelVMotifFromLib_Export(strLib, dialog.m_strName);
    if (AddVMotifToLib_Export(strLib, dialog.m_strName, motif.nLength, motif.pBytes) < 0)
    {
        // The saved copy goes back under the same name. The result of this second add is not
        // checked, and the failure is reported in either case.
        std::vector<BYTE> restore = old;
        AddVMotifToLib_Export(strLib, dialog.m_strName, long(restore.size()), restore.data());
        ShowFailure(IDS_LIB_ADD_FAILED, IDS_LIBRARY_NOT_WRITTEN);
        return;
    }
    ShowDone(IDS_LIB_ADD_DONE);
}

// --- browsing ---

void CTessaloomView::OnMotifSelect()
{
    if (m_pMyCDC == nullptr)
        return;
    // The window DC is held for the whole command and is released by the wrapper on each return.
    CViewWindowDC dc(this);
    CMotifLibDlg dialog(this);
    // Only a negative enumeration result counts as a failure here.
    if (EnumerateOutlines(OutlineLibrary::MOTIFS, dialog.m_NameList) < 0)
    {
        ShowMessage(IDS_LIB_READ_FAILED);
        return;
    }
    // The thumbnails are drawn through the view's window DC into the dialog before it is shown.
    if (!AddLibraryThumbnails(m_pMyCDC, OutlineLibrary::MOTIFS, dialog, dc.Get(), true))
    {
        ShowMessage(IDS_LIB_READ_FAILED);
        return;
    }
    dialog.SetDrawContext(m_pMyCDC);
    // Item 0 is selected and its elements are loaded before DoModal, so the dialog opens on the
    // first motif.
    dialog.SetCurSel(0);
    dialog.LoadMotifElements(0);
    if (dialog.DoModal() == IDOK)
    {
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
        // Only a negative nRead is treated as a failed read.
        if (ReadOutline(m_pMyCDC, OutlineLibrary::MOTIFS, dialog.m_strName, points, groups).nRead < 0)
        {
            ShowMessage(IDS_LIB_READ_FAILED);
            return;
        }
        // The fill's own motif lists take a copy only when the current fill is the motif type. The
        // engine below gets the choice in every case.
        if (m_StitchFill.byStitchType == STITCH_FILL::CODE_MOTIF)
        {
            CopyPointList(&m_StitchFill.motif.lstPoint, &points);
            CopyGroupIndexList(&m_StitchFill.motif.lstGroup, &groups);
        }
        // The engine takes the choice as its current motif.
        CString strName = dialog.m_strName;
        InitVectorMotifInfo_Draw(m_pMyCDC, strName, points, groups, false);
    }
    // The property bar is refreshed and applied even when the dialog was cancelled.
    RefreshPropertyBar();
    ApplyPropertyBar();
}

void CTessaloomView::OnTextureSelect()
{
    if (m_pMyCDC == nullptr)
        return;
    CViewWindowDC dc(this);
    CTextureLibDlg dialog(this);
    // Any non-zero enumeration result counts as a failure for textures, while the motif browser
    // stops only on negative results.
    if (EnumerateOutlines(OutlineLibrary::TEXTURES, dialog.m_NameList) != 0)
    {
        ShowMessage(IDS_LIB_READ_FAILED);
        return;
    }
    if (!AddLibraryThumbnails(m_pMyCDC, OutlineLibrary::TEXTURES, dialog, dc.Get(), true))
    {
        ShowMessage(IDS_LIB_READ_FAILED);
        return;
    }
    dialog.SetDrawContext(m_pMyCDC);
    dialog.SetCurSel(0);
    // The preview of item 0 is drawn through the same DC before the dialog opens.
    dialog.ShowPreview(0, dc.Get());
    if (dialog.DoModal() != IDOK)
        return;
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    // The read must return exactly zero; any other nRead is reported as a failed read.
    if (ReadOutline(m_pMyCDC, OutlineLibrary::TEXTURES, dialog.m_strSelName, points, groups).nRead != 0)
    {
        ShowMessage(IDS_LIB_READ_FAILED);
        return;
    }
    CString strName = dialog.m_strSelName;
    // Unlike the motif browser, the property bar is not refreshed after a texture is chosen.
    InitTextrueInfo_Draw(m_pMyCDC, strName, points, groups, false);
}

// --- embroidery-font characters ---

void CTessaloomView::OnFontFamilyNew()
{
    CNewNameDlg dialog(this);
    dialog.m_strTitle = LoadLanguageStringCopy(IDS_NEW_NAME_FONT_FAMILY);
    GetFontsLibEnum_Export(dialog.m_TakenNames);
    if (dialog.DoModal() != IDOK)
        return;
    // A family that is there already (made meanwhile) was not created either: silence would read as success.
    const int nCreated = CreateFontsLib_Export(dialog.m_strName);
    // Zero reports the family as created. A result of 1 names the taken name as the reason, and
    // any other value names the library as not written.
    if (nCreated == 0)
        ShowDone(IDS_FONT_FAMILY_CREATED);
    else
        ShowFailure(IDS_FONT_FAMILY_FAILED, nCreated == 1 ? IDS_NAME_TAKEN : IDS_LIBRARY_NOT_WRITTEN);
}

// Codes up to the space are no characters to sew: nothing is added and nothing said.
void CTessaloomView::OnFontCharAdd()
{
    if (m_pMyCDC == nullptr)
        return;
    CFontItemDlg dialog(this);
    // Only a negative result is reported. An empty family list ends the command silently at the
    // next check.
    if (GetFontsLibEnum_Export(dialog.m_FamilyList) < 0)
    {
        ShowMessage(IDS_FONT_DATA_FAILED);
        return;
    }
    if (dialog.m_FamilyList.IsEmpty() || dialog.DoModal() != IDOK)
        return;
    CItemBuffer item;
    // A result of zero from the engine means there is no character data to add.
    if (GetFontLibData_Draw(m_pMyCDC, &item.pBytes, item.nLength) == 0)
    {
        ShowMessage(IDS_FONT_DATA_FAILED);
        return;
    }
    // A length of zero or less also ends the command silently. For example, code 32 (the space) or
    // code 10 returns here, and the CItemBuffer frees the engine's bytes.
    if (item.nLength <= 0 || dialog.m_nCode <= 32)
        return;
    // A positive result shows no message.
    const int nAdded = AddFontsToLib_Export(dialog.m_strFamily, dialog.m_nCode, item.nLength, item.pBytes);
    if (nAdded < 0)
        ShowMessage(IDS_FONT_ADD_FAILED);
    else if (nAdded == 0)
        ShowDone(IDS_LIB_ADD_DONE);
}

// Only the first family is shown at first; the dialog's family combo shows the others.
void CTessaloomView::OnFontCharSelect()
{
    if (m_pMyCDC == nullptr)
        return;
    CViewWindowDC dc(this);
    CFontLibDlg dialog(this);
    if (GetFontsLibEnum_Export(dialog.m_FamilyList) < 0)
    {
        ShowMessage(IDS_FONT_DATA_FAILED);
        return;
    }
    if (dialog.m_FamilyList.IsEmpty())
        return;
    dialog.SetDrawContext(m_pMyCDC);
    // Only the head of the family list is loaded, with its thumbnails drawn through the window DC.
    if (!dialog.LoadFamily(dialog.m_FamilyList.GetHead(), dc.Get(), true))
    {
        ShowMessage(IDS_FONT_DATA_FAILED);
        return;
    }
    dialog.SelectFirstFamily();
    dialog.SetCurSel(0);
    if (dialog.DoModal() != IDOK)
        return;
    // The engine call is created and prepared before the character is read, and it lives until the
    // insert at the end of the method.
    CEngineCall call(this, m_pMyCDC);
    call.Prepare();
    CItemBuffer character;
    if (ReadFontsFromLib_Export(dialog.m_strFamily, dialog.m_nCode, character.nLength, character.pBytes) < 0)
    {
        ShowMessage(IDS_FONT_DATA_FAILED);
        return;
    }
    // The engine inserts the character from its bytes, and the CItemBuffer frees them when the
    // method returns.
    Onlayout_FontInsert_Draw(m_pMyCDC, character.pBytes, character.nLength);
}

// --- loaders ---

void CTessaloomView::LoadFirstOutline(bool bMotif)
{
    // Loading is skipped when the engine's first-item pointer for the chosen library is null.
    if (m_pMyCDC == nullptr || (bMotif ? m_pMyCDC->pFirstMotif : m_pMyCDC->pFirstTexture) == nullptr)
        return;
    const OutlineLibrary library = bMotif ? OutlineLibrary::MOTIFS : OutlineLibrary::TEXTURES;
    CStringList names;
    // The enumeration result is ignored here; an empty name list is the only reason to stop.
    EnumerateOutlines(library, names);
    if (names.IsEmpty())
        return;
    CString strName = names.GetHead();
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    // The read result is ignored, so the engine is initialised with whatever the lists hold, even
    // empty ones.
    ReadOutline(m_pMyCDC, library, strName, points, groups);
    if (bMotif)
        InitVectorMotifInfo_Draw(m_pMyCDC, strName, points, groups, false);
    else
        InitTextrueInfo_Draw(m_pMyCDC, strName, points, groups, false);
}

void CTessaloomView::LoadFirstTexture() { LoadFirstOutline(false); }
void CTessaloomView::LoadFirstMotif() { LoadFirstOutline(true); }

void CTessaloomView::LoadFirstPattern()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->pFirstPattern == nullptr)
        return;
    // The standard library's name comes from BuiltInString rather than the language strings.
    const CString strLib = BuiltInString(IDS_LIB_STANDARD);
    CStringList names;
    GetPatternEnum_Export(strLib, names);
    if (names.IsEmpty())
        return;
    CString strName = names.GetHead();
    CItemBuffer pattern;
    double dSpacing = 0.0;
    // The result of the read is not checked. A missing pattern leaves pBytes null, which is
    // handled just below.
    ReadPatternFromLib_Export(strLib, strName, pattern.nLength, pattern.pBytes, dSpacing);
    CList<double> values;
    // The length is copied into an int because BytesToDoubleList takes its address.
    const int nLength = int(pattern.nLength);
    // With no bytes the values list stays empty, and the engine is initialised with an empty
    // pattern.
    if (pattern.pBytes != nullptr)
        BytesToDoubleList(pattern.pBytes, &nLength, &values);
    InitPatternInfo_Draw(m_pMyCDC, strName, values, false);
}

// The editor changes the library itself; a pattern chosen with 使用所选 becomes the engine's current one.
void CTessaloomView::OnStandardPattern()
{
    if (m_pMyCDC == nullptr)
        return;
    CPatterndlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    CList<double> values;
    // The first m_nCountOut offsets are copied in order. A count of zero gives the engine an empty
    // list.
    for (int i = 0; i < dialog.m_nCountOut; ++i)
        values.AddTail(dialog.m_dOffsetsOut[i]);
    InitPatternInfo_Draw(m_pMyCDC, dialog.m_strNameOut, values, false);
}
