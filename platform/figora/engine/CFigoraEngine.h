#pragma once
// The engine's state behind a design context: the design (CDesign, as the folders below see it), its undo history,
// the input tools, the view's bitmap and the switches that govern them. The context's lists are refreshed from here
// after every change.
#include "CDesign.h"
#include "CDesignStitches.h"
#include "CDevicesInUse.h"
#include "CInputTools.h"
#include "CObjectInfoList.h"
#include "CSequinStitcher.h"
#include "CUndoHistory.h"
#include "FILE_DAMAGE.h"
#include "MYCDC.h"
#include "PictureRefusal.h"
#include "GROUP_INDEX.h"

#include <memory>
#include <vector>

class CViewSurface;
struct PaintOverlays;

class CFigoraEngine : public CDesign
{
public:
    CFigoraEngine();
    ~CFigoraEngine();
    CFigoraEngine(const CFigoraEngine&) = delete;
    CFigoraEngine& operator=(const CFigoraEngine&) = delete;

    // Null when the context was never initialised.
    static CFigoraEngine* Of(MYCDC* pContext);

    std::vector<STITCH_PT> DesignStitches(std::vector<int>* pBodyStarts = nullptr) const override;
    // The same stitches read where they are kept, without the copy (a paint of a large design).
    CDesignStitches Stitches(std::vector<int>* pBodyStarts = nullptr) const;
    // The most manual-stitch objects a machine file opens as.
    enum { MAX_TAPE_SEGMENTS = 500 };
    // Replaces the design by the stitches of a machine file: one manual-stitch object per colour block (beyond
    // MAX_TAPE_SEGMENTS blocks, that many objects of consecutive blocks shared out evenly in sewing order), or with
    // bToOutlines one run line per run between jumps.
    void LoadStitches(const std::vector<STITCH_PT>& stitches, bool bToOutlines, const MYCDC& context);
    // Regenerates the object's stitches (hand edits included) unless the switch is off or it is manual; short
    // stitches go as dShortMinimum says. An object sewn with the motif or texture code without an outline of its
    // own first takes a copy of the current motif or texture, a tatami of pattern offsets without a pattern the
    // current pattern.
    void Restitch(CDesignObject& object) const override;
    // Index in the design's stitch list of each object's first own stitch (objects without stitches left out),
    // and of each colour block's first stitch.
    std::vector<int> ObjectStarts() const;
    std::vector<int> ColorStarts() const;
    // Brings the context's stitch list and count to the design's stitches, writing only the list's nodes whose
    // stitch changed, and raises the context's revision.
    void Publish(MYCDC& context) override;
    void Repaint(MYCDC& context) const override;
    // A new design: the objects, image objects, start and end points go and so does the undo history.
    void Clear() { Replace(ObjectList()); }
    void Replace(ObjectList objects, ImageList images = ImageList());
    void RecordStep() override;
    bool Undo();
    bool Redo();
    size_t UndoCount() const { return m_history.UndoCount(); }
    CUndoHistory& History() { return m_history; }
    std::vector<char> HiddenStitches() const override;

    bool bCreateStitch = true;
    // Stitches shorter than this (logical units) from the needle point before are dropped from every generated
    // object, its first and last and coded stitches kept; 0 keeps every stitch. Taken from the context's
    // short-stitch settings at every call.
    double dShortMinimum = 0.0;
    // The devices' forms and the catalogues' first schemes, taken from the context at every call.
    SequinForms sequinForms;
    CDevicesInUse devicesInUse;
    CInputTools input;
    CObjectInfoList objectInfo;  // the context's object and colour-block lists
    bool bSlowShowEndPosted = false;
    // Raised with every published change of the objects or of the colours they show, so the object list
    // can tell a change of the selection alone.
    unsigned nDesignRevision = 0;
    FILE_DAMAGE fileDamage;  // where the last loading of a design file's sections or a machine file found damage
    std::vector<PictureRefusal> picturesLeftOut;         // why the last loading left out each backdrop it left out
    PictureRefusal imageRefusal = PictureRefusal::NONE;  // why the last picture import made nothing
    bool bTapeColoursReused = false;  // the machine file read last had more colour changes than colours
    // The view's bitmap between paints: the painter's to keep, no part of the design.
    CViewSurface& ViewSurface() const { return *m_pViewSurface; }
    // What the view shows over the design: the guides, the envelope being bent, and the bitmap it keeps.
    PaintOverlays Overlays() const;
    // The clipboard block of the last offset paste and how many times running it was pasted so: each further
    // offset paste of the same block lands further off.
    std::vector<BYTE> offsetPasted;
    int nOffsetPastes = 0;

    // The current library items (the context's first-item pointers point here): new objects sewn with the
    // motif or texture code take these outlines, tatami rows this pattern.
    struct CurrentOutline
    {
        CString strName;
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
    };
    struct CurrentPattern
    {
        CString strName;
        CList<double> values;
    };
    CurrentOutline currentTexture;
    CurrentOutline currentMotif;
    CurrentPattern currentPattern;
    SEQUIN_LINE currentWrapLine;

private:
    void TakeCurrentItems(CDesignObject& object) const;
    void AppendBlock(std::vector<STITCH_PT> block, int nColorIndex, bool bToOutlines, const MYCDC& context);

    CUndoHistory m_history;
    std::unique_ptr<CViewSurface> m_pViewSurface;
};
