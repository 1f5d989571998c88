#pragma once
// One embroidery design: the engine context in which the design engine keeps its objects, the design's
// thread colours, its display and file-dialog options and the header of its native file. The file's
// extension decides how it is opened and saved.
#include "ClassLib.h"
#include "COLOR_SELPAL.h"
#include "FILE_DAMAGE.h"
#include "MYCDC.h"
#include "OPTIONSYS_DATA.h"
#include "OPTIONTSF_DATA.h"
#include "SHARE_DATA.h"
#include "SLOW_COLOR.h"
#include "THREAD_PARA.h"
#include "TSF_FILEHEAD.h"

class CTessaloomDoc : public CDocument
{
    DECLARE_DYNCREATE(CTessaloomDoc)
public:
    enum Marker { MARKER_A = 0, MARKER_B = 1 };
    enum { MAX_THREADS = 256 };  // palette entries number their colour index in a byte

    CTessaloomDoc();
    // A scratch document (the open dialog's preview); the argument is ignored.
    explicit CTessaloomDoc(int nUnused);
    virtual ~CTessaloomDoc();

    // The four sections of the native file, then the options into the context and the pens rebuilt.
    virtual void Serialize(CArchive& ar);
    // Loading only: the file header into m_FileHead.
    void SerializeHead(CArchive& ar);
    void SerializeThreadList(CArchive& ar);

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the design to the path through a temporary file; a failure keeps the previous file and says so.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Asks before a modified design closes; FALSE keeps it open.
    virtual BOOL SaveModified();
    // Saves to the design's own path, or asks for one when it has none, it is read-only or it is a file
    // the program cannot write (".edd", ".tst").
    virtual BOOL DoFileSave();

    // Sets up the context once; later calls change nothing.
    CTessaloomDoc* InitDrawContext();
    void ReleaseDrawContext();
    void ApplyOptionsToContext();
    void CreatePens();
    void DeletePens();
    void CreateMarker(int nWhich);
    void DeleteMarker(int nWhich);

    void LoadSystemOptions();
    void LoadTsfOptions();
    void PublishTsfOptions();

    // Why opening would refuse the machine file ("针迹超出了 2 x 2 米的设计范围"), by the reading that opens it; empty
    // when it opens, when it is no machine file and when the reader cannot tell.
    static CString TapeRefusal(const CString& strPath);

    // The twenty default thread colours.
    void FillDefaultPalette(CList<COLOR_SELPAL>& list);
    static void RemovePaletteEntry(CList<COLOR_SELPAL>& list, int nIndex);
    static void AppendPaletteEntry(CList<COLOR_SELPAL>& list, COLOR_SELPAL& entry);
    // The palette entry that stands for a thread.
    static COLOR_SELPAL PaletteEntryOf(const THREAD_PARA& thread);
    // One colour per thread index: the palette made again from the thread list, entry k from thread k. Palette
    // entries beyond the list that objects use (a machine file's extra needles), or every entry when there are
    // no threads, first become threads of their colour, so no object changes colour; a list beyond what a
    // palette can number is cut there.
    void MatchPaletteToThreads();

    void ClearFileHead();
    void FreeFileHead();

    // How long the converter is awaited; tests shorten it.
    void SetConverterPolling(int nPolls, DWORD dwPeriod);

    CList<THREAD_PARA> m_ThreadList;
    CList<THREAD_PARA> m_SpareThreadList;
    CObList m_ObjList;
    MYCDC m_DrawContext;
    CList<SLOW_COLOR> m_SlowColorList;
    OPTIONSYS_DATA m_OptionSys;
    OPTIONTSF_DATA m_OptionTsf;
    TSF_FILEHEAD m_FileHead;

protected:
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()

    // The file a native save writes through.
    virtual CFile* CreateSaveFile();
    // A damaged native file is refused naming the part that is damaged, when the reader could tell.
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);

private:
    void Construct();
    // Save As with the program's filter; TRUE when a file was written.
    BOOL RunSaveAs();
    // The Save As dialog, starting in strFolder; FALSE when cancelled.
    static BOOL PromptSaveAsPath(const CString& strProposed, const CString& strFilter, const CString& strFolder,
                                 CString& strPath);
    CString SaveAsFolder() const;
    void RememberLastPath(const CString& strPath);
    // Writes the design in the format of the extension; false when nothing new reached the target.
    bool WriteDesign(const CString& strPath, const CString& strExtension);
    bool WriteNativeFile(const CString& strPath);
    bool WriteTapeFile(const CString& strPath, int nTape);
    // Says how many sequin drops and stones the machine file nTape cannot hold before it is written; true to write
    // (OK, or nothing is lost), false when the user cancels.
    bool ConfirmTapeLosses(const CString& strPath, int nTape);
    void ClearModified();
    bool IsOwnPath(const CString& strPath) const;
    CString ProposedFileName() const;

    BOOL OpenTapeFile(const CString& strPath, int nTape);
    BOOL OpenPatternFile(const CString& strPath);
    BOOL OpenEddFile(const CString& strPath);
    BOOL ReadPatternFile(const CString& strPath);
    void ApplyDefaultStyle();
    void BuildJob(const CString& strPath, SHARE_DATA& job) const;
    // "tmp.para" from the engine's defaults when the style library supplies them; false (reported) when the
    // engine has no defaults.
    bool WriteDefaultParameters(SHARE_DATA& job);
    void SendZoomFit();
    // A section of the document's own that is loaded: damage in it is refused as damage of that part.
    template <class TStep>
    void LoadSection(CArchive& ar, FILE_DAMAGE::Part part, TStep step);
    // Refuses the file, remembering where it is damaged.
    [[noreturn]] void RefuseFile(CArchive& ar, const FILE_DAMAGE& where);
    // "第 12 个对象的坐标无效": why the reader refused a file, in words; empty when it could not tell.
    static CString DamageText(const FILE_DAMAGE& where);
    // Refuses the file saying why; false (nothing shown) when the reader could not tell.
    static bool ReportDamage(LPCTSTR lpszPathName, const FILE_DAMAGE& where);
    // Says that the file is not there, naming it; false (nothing shown) when it is.
    static bool ReportMissing(const CString& strPath);
    // Says which file's backdrops the engine left out of the design just loaded, their pictures refused.
    void ReportPicturesLeftOut(const CString& strPath);

    int m_nConverterPolls;
    DWORD m_dwConverterPeriod;
    FILE_DAMAGE m_fileDamage;  // where the last loading of a native file found it damaged
};
