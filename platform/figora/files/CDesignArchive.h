#pragma once
// The engine's two sections of a native design file. Both are self-delimiting: a section reads exactly
// what it wrote, so the document's own sections follow. Loading builds everything aside and throws the
// class library's archive exception on damaged or unknown data (a CFileDamage saying where), so nothing half-read
// reaches the design.
#include "CDesign.h"
#include "PictureRefusal.h"
#include "TSF_FILEHEAD.h"

class CDesignArchive
{
public:
    // The objects section's version 2 adds each object's closed flag and the image objects, version 3 its
    // visible and locked flags and its group and combination numbers, version 4 the placed start and end
    // stitches after the start and end block, version 5 a text object's letters, version 6 its reference flag,
    // version 7 an outline's display-only fill; earlier versions read, every object shown, unlocked, ungrouped,
    // uncombined, unfilled and sewn, with no placed points and text objects without letters.
    enum { HEAD_VERSION = 1, OBJECTS_VERSION = 7 };

    // Header: version, sizes in millimetres, stitch and colour-change counts, then the preview as a length
    // and that many bytes (width, height, bottom-up 24-bit rows). Storing fills the header from the design.
    static void StoreHead(CArchive& ar, MYCDC& context, const CDesign& design, TSF_FILEHEAD& head);
    // The preview buffer comes from new[] and is the caller's.
    static void LoadHead(CArchive& ar, TSF_FILEHEAD& head);

    // Objects: version, count, each object, the image objects (count; each its type, rectangle and picture
    // bytes), the start and end block, the machine devices, the scheme catalogues, and an end mark.
    static void StoreObjects(CArchive& ar, MYCDC& context, const CDesign& design);
    // Reads into a scratch context part, object and image lists and start and end points; the caller commits them.
    // A backdrop whose bytes are all there but whose picture is refused (CImagePicture::Decode) is left out, its
    // refusal added to picturesLeftOut; the rest of the design loads.
    static void LoadObjects(CArchive& ar, MYCDC& scratch, ObjectList& objects, ImageList& images,
                            CHeadTailPoints& headTail, std::vector<PictureRefusal>& picturesLeftOut);
    // Copies what LoadObjects read into the scratch context over the real context.
    static void CommitContext(MYCDC& scratch, MYCDC& context);

    // One object as the objects section holds it: its type, then its fields at the current version. Loading
    // throws on damaged data as the section does.
    static void StoreObject(CArchive& ar, CDesignObject& object);
    static std::unique_ptr<CDesignObject> LoadObject(CArchive& ar, int nVersion);
    // The least bytes an object takes, for bounding counts by the bytes left.
    enum { MIN_OBJECT_BYTES = 16 };

private:
    static void ReadHead(CArchive& ar, TSF_FILEHEAD& head);
    static void ArchiveObject(CArchive& ar, CDesignObject& object, int nVersion);
    // An object's outline point lists and stitches.
    static void ArchiveGeometry(CArchive& ar, CDesignObject& object);
    static void ArchiveArrangement(CArchive& ar, CDesignObject& object);
    // A text object's path, placement and letters (objects section 5 on).
    static void ArchiveLetters(CArchive& ar, CDesignObject& object);
    static void LettersOfBoxes(CDesignObject& object);
    // The display-only fill of an outline (objects section 7 on).
    static void ArchiveFill(CArchive& ar, CDesignObject& object);
    static void StoreImage(CArchive& ar, const CImageObject& image);
    // Its picture null when the bytes are read whole but the picture is refused, refusal saying why.
    static CImageObject LoadImage(CArchive& ar, PictureRefusal& refusal);
    static void ArchiveStartEnd(CArchive& ar, MYCDC& context);
    static void ArchivePlacedPoints(CArchive& ar, CHeadTailPoints& headTail);
    static void ArchiveMachine(CArchive& ar, MYCDC& context);
    static void ArchiveRhinestoneSchemes(CArchive& ar, CList<RHINESTONE_SCHEME*>& schemes);
};
