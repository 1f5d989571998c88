/*
 * Reads and writes a design file's header and its objects section through CArchive. Most routines
 * serve both directions: each field is written when storing, and when loading it is read back into
 * the same variable and then checked. Loading runs each part inside CFileDamage::Within, which
 * names the file part and item number that a failure is reported against. LoadObjects gathers
 * objects, images, placed points and context fields into lists supplied by the caller and into a
 * scratch context, and CommitContext later moves those into the live context. Object fields depend
 * on the section version: fields an older file lacks keep the new object's defaults.
 */
#include "CDesignArchive.h"

#include "ArchiveField.h"
#include "CFileDamage.h"
#include "CFunctionCode.h"
#include "CImageImport.h"
#include "CObjectUnits.h"
#include "CPictureHeader.h"
#include "CPreviewImage.h"
#include "Needlora.h"
#include "ParameterArchive.h"
#include "RecordArchive.h"
#include "StitchFlags.h"
#include "StoreArchive.h"

#include <algorithm>
#include <cmath>

namespace
{
const int END_MARK = 0x41524F46;  // "FORA"
const UINT MIN_IMAGE_BYTES = 40;
const UINT MIN_CONTOUR_BYTES = 4;
const UINT MIN_LETTER_BYTES = 13;
const UINT MIN_RHINESTONE_BYTES = 12;

[[noreturn]] void ThrowDamaged(CArchive& ar, FILE_DAMAGE::Part part)
{
    CFileDamage::Throw(ar, part);
}

// ToList and FromList convert between vectors and CList, because the serialize helpers work on
// CLists.
template <class T>
void ToList(const std::vector<T>& values, CList<T>& list)
{
    for (const T& value : values)
        list.AddTail(value);
}

template <class T>
std::vector<T> FromList(const CList<T>& list)
{
    std::vector<T> values;
    values.reserve(static_cast<size_t>(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        values.push_back(list.GetNext(pos));
    return values;
}
}  // namespace

// The header's sizes come from the preview's measurements converted to user units. The
// colour-change count is the number of design stitches flagged BIG_COLOR_CHANGE.
void CDesignArchive::StoreHead(CArchive& ar, MYCDC& context, const CDesign& design, TSF_FILEHEAD& head)
{
    const CPreviewImage preview(context, design);
    head.dWidth = LogicValueToUser(preview.DesignWidth());
    head.dHeight = LogicValueToUser(preview.DesignHeight());
    const std::vector<STITCH_PT> stitches = design.DesignStitches();
    head.nStitches = static_cast<int>(stitches.size());
    head.nColorChanges = 0;
    for (const STITCH_PT& stitch : stitches)
        head.nColorChanges += get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE ? 1 : 0;
    const std::vector<BYTE> bytes = preview.Bytes();
    // The header fields and the preview size are written in the order ReadHead reads them.
    ar << static_cast<int>(HEAD_VERSION) << head.dWidth << head.dHeight << head.nStitches << head.nColorChanges;
    ar << static_cast<int>(bytes.size());
    ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

void CDesignArchive::LoadHead(CArchive& ar, TSF_FILEHEAD& head)
{
    // Any failure while reading the header, wherever it happens, is reported as header damage.
    CFileDamage::Within(ar, FILE_DAMAGE::HEADER, FILE_DAMAGE::HEADER, 0, [&] { ReadHead(ar, head); });
}

void CDesignArchive::ReadHead(CArchive& ar, TSF_FILEHEAD& head)
{
    ArchiveRecordVersion(ar, HEAD_VERSION);
    TSF_FILEHEAD read;
    ar >> read.dWidth >> read.dHeight >> read.nStitches >> read.nColorChanges;
    // The preview length is bounded by the bytes left in the archive, at one byte each.
    const int nSize = ReadCount(ar, 1);
    const bool bSizes = std::isfinite(read.dWidth) && std::isfinite(read.dHeight);
    // IsValid is called first with no bytes, before anything is allocated, and then again with the
    // bytes once they have been read.
    if (!bSizes || read.nStitches < 0 || read.nColorChanges < 0 || (nSize != 0 && !CPreviewImage::IsValid(nullptr, nSize)))
        ThrowDamaged(ar, FILE_DAMAGE::HEADER);
    // An empty preview still gets a one-byte buffer; the pointer kept for it is null.
    std::unique_ptr<BYTE[]> preview(new BYTE[nSize > 0 ? nSize : 1]);
    if (ar.Read(preview.get(), static_cast<UINT>(nSize)) != static_cast<UINT>(nSize) ||
        (nSize != 0 && !CPreviewImage::IsValid(preview.get(), nSize)))
        ThrowDamaged(ar, FILE_DAMAGE::HEADER);
    read.nPreviewSize = nSize;
    // release hands the buffer to the header, and the caller frees it with delete[]. If an earlier
    // check throws, the unique_ptr frees it instead.
    read.pPreview = nSize > 0 ? preview.release() : nullptr;
    // head is assigned only after every check has passed, so a damaged header leaves the caller's
    // struct as it was.
    head = read;
}

void CDesignArchive::ArchiveArrangement(CArchive& ar, CDesignObject& object)
{
    // Each flag goes through a local byte. When loading, any value above 1 is damage; the byte is
    // then written back into the object, which changes nothing when storing.
    BYTE byVisible = object.bHidden ? 0 : 1;
    BYTE byLocked = object.bLocked ? 1 : 0;
    ArchiveField(ar, byVisible);
    ArchiveField(ar, byLocked);
    ArchiveField(ar, object.nGroup);
    ArchiveField(ar, object.nCombine);
    if (byVisible > 1 || byLocked > 1)
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_RECORDS);
    object.bHidden = byVisible == 0;
    object.bLocked = byLocked == 1;
}

void CDesignArchive::ArchiveFill(CArchive& ar, CDesignObject& object)
{
    BYTE byFilled = object.bFilled ? 1 : 0;
    DWORD dwColour = object.crFill;
    ArchiveField(ar, byFilled);
    ArchiveField(ar, dwColour);
    // A COLORREF uses only its low 24 bits, so a set high byte marks damage.
    if (byFilled > 1 || (dwColour & 0xFF000000) != 0)
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_RECORDS);
    object.bFilled = byFilled == 1;
    object.crFill = dwColour;
}

void CDesignArchive::ArchiveObject(CArchive& ar, CDesignObject& object, int nVersion)
{
    SerializeDrawState(ar, object.state);
    SerializeStitchFill(ar, object.fill, ARCHIVE_VERSION);
    SerializeStitchEffectEx(ar, object.effect);
    ArchiveField(ar, object.nStartCode);
    ArchiveField(ar, object.nStartArg);
    ArchiveField(ar, object.nEndCode);
    ArchiveField(ar, object.nEndArg);
    ArchiveField(ar, object.dFillAngle);
    // The kept flag is written back into the object before it is checked; the check comes further
    // down, with the angle.
    BYTE byKept = object.bStitchesKept ? 1 : 0;
    ArchiveField(ar, byKept);
    object.bStitchesKept = byKept == 1;
    BYTE byClosed = object.bClosed ? 1 : 0;
    // In files before version 2 the byte keeps the freshly built object's value, so the check
    // below passes.
    if (nVersion >= 2)
        ArchiveField(ar, byClosed);
    object.bClosed = byClosed == 1;
    if (byClosed > 1)
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_RECORDS);
    if (nVersion >= 3)
        ArchiveArrangement(ar, object);
    BYTE byReference = object.bReference ? 1 : 0;
    // The reference flag goes through a local byte whether or not the file holds it (before
    // version 6 it does not), so the checks below work for every version.
    if (nVersion >= 6)
        ArchiveField(ar, byReference);
    if (byReference > 1)
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_RECORDS);
    object.bReference = byReference == 1;
    if (nVersion >= 7)
        ArchiveFill(ar, object);
    // A start or end code must be a valid function code or NONE.
    if (!CFunctionCode::IsValid(object.nStartCode) && object.nStartCode != FunctionCode::NONE)
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_RECORDS);
    if (!CFunctionCode::IsValid(object.nEndCode) && object.nEndCode != FunctionCode::NONE)
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_RECORDS);
    if (!std::isfinite(object.dFillAngle) || byKept > 1)
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_RECORDS);
    // Points and stitches the archive's lists refuse are damaged coordinates.
    CFileDamage::Within(ar, FILE_DAMAGE::OBJECT_COORDINATES, FILE_DAMAGE::OBJECT_CUT, 0,
                        [&] { ArchiveGeometry(ar, object); });
    // From version 5 a text object carries its letters; older text objects get letters built from
    // their boxes.
    if (nVersion >= 5 && object.Type() == CDesignObject::TYPE_TEXT)
        ArchiveLetters(ar, object);
    else if (ar.IsLoading() && object.Type() == CDesignObject::TYPE_TEXT)
        LettersOfBoxes(object);
    // This final coordinate check runs only after the letters have been read, so it covers the
    // whole object.
    if (ar.IsLoading() && !object.HasUsableCoordinates())
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_COORDINATES);
}

void CDesignArchive::ArchiveGeometry(CArchive& ar, CDesignObject& object)
{
    // When storing, ArchiveCount writes the contour count and the resize below keeps the size.
    // When loading, it reads a count that can be no larger than the bytes left could hold at
    // MIN_CONTOUR_BYTES each.
    const int nContours = ArchiveCount(ar, static_cast<INT_PTR>(object.contours.size()), MIN_CONTOUR_BYTES);
    object.contours.resize(static_cast<size_t>(nContours));
    for (std::vector<su_dPOINT>& contour : object.contours)
    {
        CList<su_dPOINT> points;
        ToList(contour, points);
        SerializePointList(ar, points, ARCHIVE_VERSION);
        contour = FromList(points);
    }
    CList<STITCH_PT> stitches;
    ToList(object.stitches, stitches);
    SerializeStitchList(ar, stitches, ARCHIVE_VERSION);
    object.stitches = FromList(stitches);
}

// Older files keep a box per character: unsewn letters, the text anchored at the first box's bottom left, so that
// a change of the lettering lays real letters out there.
void CDesignArchive::LettersOfBoxes(CDesignObject& object)
{
    CDesignObject::Letters& letters = object.letters;
    // Three contours give counts {1,1,1}, every letter marked missing, and angles of 0.
    letters.counts.assign(object.contours.size(), 1);
    letters.missing.assign(object.contours.size(), 1);
    letters.angles.assign(object.contours.size(), 0.0);
    letters.path.clear();
    if (object.contours.empty() || object.contours.front().empty())
        return;
    // The anchor is the smallest x and largest y of the first contour. For points (2,5), (7,9) and
    // (4,1) the anchor is (2,9).
    su_dPOINT anchor = object.contours.front().front();
    for (const su_dPOINT& point : object.contours.front())
    {
        anchor.x = std::min(anchor.x, point.x);
        anchor.y = std::max(anchor.y, point.y);
    }
    letters.path.push_back(anchor);
}

void CDesignArchive::ArchiveLetters(CArchive& ar, CDesignObject& object)
{
    CDesignObject::Letters& letters = object.letters;
    CList<su_dPOINT> path;
    ToList(letters.path, path);
    SerializePointList(ar, path, ARCHIVE_VERSION);
    letters.path = FromList(path);
    ArchiveFields(ar, letters.matrix);
    // Each letter takes at least MIN_LETTER_BYTES, which bounds the count read.
    const int nLetters = ArchiveCount(ar, static_cast<INT_PTR>(letters.counts.size()), MIN_LETTER_BYTES);
    letters.counts.resize(static_cast<size_t>(nLetters));
    letters.missing.resize(static_cast<size_t>(nLetters));
    letters.angles.resize(static_cast<size_t>(nLetters));
    size_t nContours = 0;
    for (int i = 0; i < nLetters; ++i)
    {
        ArchiveField(ar, letters.counts[i]);
        ArchiveField(ar, letters.missing[i]);
        ArchiveField(ar, letters.angles[i]);
        // A letter's contour count must not be negative, its missing flag must be 0 or 1, and its
        // angle must be finite.
        if (letters.counts[i] < 0 || letters.missing[i] > 1 || !std::isfinite(letters.angles[i]))
            ThrowDamaged(ar, FILE_DAMAGE::OBJECT_LETTERS);
        nContours += static_cast<size_t>(letters.counts[i]);
    }
    // The letters' counts must add up to the object's contours: counts {2,1,3} need exactly 6
    // contours.
    if (nContours != object.contours.size())
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_LETTERS);
}

void CDesignArchive::StoreObject(CArchive& ar, CDesignObject& object)
{
    // The type goes first so that LoadObject can build the right kind of object before reading its
    // fields.
    ar << object.Type();
    ArchiveObject(ar, object, OBJECTS_VERSION);
}

std::unique_ptr<CDesignObject> CDesignArchive::LoadObject(CArchive& ar, int nVersion)
{
    int nType = 0;
    ar >> nType;
    // The type is checked before anything is built.
    if (!CDesignObject::IsKnownType(nType))
        ThrowDamaged(ar, FILE_DAMAGE::OBJECT_TYPE);
    auto object = std::make_unique<CDesignObject>(nType, DRAW_STATE(), STITCH_FILL(), STITCH_EFFECT());
    ArchiveObject(ar, *object, nVersion);
    object->TakeNewStitches(true);
    return object;
}

void CDesignArchive::StoreImage(CArchive& ar, const CImageObject& image)
{
    const std::vector<BYTE>& bytes = image.picture->Bytes();
    // The picture's byte count comes before its bytes, which LoadImage bounds and then reads
    // whole.
    ar << image.nType << image.dLeft << image.dTop << image.dRight << image.dBottom << static_cast<int>(bytes.size());
    ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

CImageObject CDesignArchive::LoadImage(CArchive& ar, PictureRefusal& refusal)
{
    CImageObject image;
    ar >> image.nType >> image.dLeft >> image.dTop >> image.dRight >> image.dBottom;
    // The rectangle must be finite and non-empty, with left below right and top below bottom.
    const bool bRectangle = std::isfinite(image.dLeft) && std::isfinite(image.dTop) && std::isfinite(image.dRight) &&
                            std::isfinite(image.dBottom) && image.dLeft < image.dRight && image.dTop < image.dBottom;
    if (CImageImport::Extension(image.nType) == nullptr || !bRectangle)
        ThrowDamaged(ar, FILE_DAMAGE::PICTURE);
    const int nSize = ReadCount(ar, 1);
    // The byte count is checked against the picture limit before the buffer is allocated.
    if (static_cast<ULONGLONG>(nSize) > CPictureHeader::MAX_FILE_BYTES)
        ThrowDamaged(ar, FILE_DAMAGE::PICTURE);
    std::vector<BYTE> bytes(static_cast<size_t>(nSize));
    if (ar.Read(bytes.data(), static_cast<UINT>(nSize)) != static_cast<UINT>(nSize))
        ThrowDamaged(ar, FILE_DAMAGE::PICTURE);
    // A refused picture comes back null, with refusal set, and LoadObjects then leaves the image
    // out.
    image.picture = CImagePicture::Decode(std::move(bytes), refusal);
    return image;
}

void CDesignArchive::ArchiveStartEnd(CArchive& ar, MYCDC& c)
{
    SerializePoint(ar, c.HeadPoint);
    SerializePoint(ar, c.TailPoint);
    ArchiveField(ar, c.HeadTailTwo);
    ArchiveField(ar, c.HeadPos);
    ArchiveField(ar, c.TailPos);
    ArchiveField(ar, c.HeadOffsetX);
    ArchiveField(ar, c.HeadOffsetY);
    ArchiveField(ar, c.TailOffsetX);
    ArchiveField(ar, c.TailOffsetY);
    // The offsets are millimetres: a tenth of the coordinate limit in logical units.
    const double dOffsetLimit = CDesignObject::COORDINATE_LIMIT / 10.0;
    // These checks run only when loading. The offsets must be within the limit; the comparisons
    // are written with ! around <=, so a NaN offset fails as well.
    if (ar.IsLoading() &&
        (!CDesignObject::IsUsable(c.HeadPoint.x, c.HeadPoint.y) || !CDesignObject::IsUsable(c.TailPoint.x, c.TailPoint.y) ||
         !(std::fabs(c.HeadOffsetX) <= dOffsetLimit && std::fabs(c.HeadOffsetY) <= dOffsetLimit &&
           std::fabs(c.TailOffsetX) <= dOffsetLimit && std::fabs(c.TailOffsetY) <= dOffsetLimit)))
        ThrowDamaged(ar, FILE_DAMAGE::START_END);
}

void CDesignArchive::ArchiveMachine(CArchive& ar, MYCDC& c)
{
    ArchiveField(ar, c.nStopRun);
    // The device arrays have a fixed length and no count is stored, so storing and loading must
    // agree on how many devices there are.
    for (SEQUIN_DRAW& device : c.SequinDevices)
        SerializeSequinDraw(ar, device);
    for (RHINESTONE_DRAW& device : c.RhinestoneDevices)
        SerializeRhinestoneDraw(ar, device);
}

void CDesignArchive::ArchiveRhinestoneSchemes(CArchive& ar, CList<RHINESTONE_SCHEME*>& schemes)
{
    // When storing, ArchiveCount writes the list's size; when loading, it reads a count bounded by
    // MIN_RHINESTONE_BYTES per scheme.
    const int nCount = ArchiveCount(ar, schemes.GetCount(), MIN_RHINESTONE_BYTES);
    if (ar.IsStoring())
    {
        for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
            SerializeRhinestoneScheme(ar, *schemes.GetNext(pos));
        return;
    }
    for (int i = 0; i < nCount; ++i)
    {
        // The scheme is held by a unique_ptr until it is appended, so a throw while it is being
        // read frees it. Schemes appended earlier stay in the list.
        std::unique_ptr<RHINESTONE_SCHEME> scheme(new RHINESTONE_SCHEME);
        SerializeRhinestoneScheme(ar, *scheme);
        schemes.AddTail(scheme.release());
    }
}

void CDesignArchive::StoreObjects(CArchive& ar, MYCDC& context, const CDesign& design)
{
    // The storing order here matches the reading order in LoadObjects, part for part.
    ar << static_cast<int>(OBJECTS_VERSION) << static_cast<int>(design.Objects().size());
    for (const std::unique_ptr<CDesignObject>& object : design.Objects())
        StoreObject(ar, *object);
    ar << static_cast<int>(design.Images().size());
    for (const CImageObject& image : design.Images())
        StoreImage(ar, image);
    ArchiveStartEnd(ar, context);
    // A copy is passed because ArchivePlacedPoints takes a modifiable reference; when storing, it
    // returns before changing anything.
    CHeadTailPoints headTail = design.headTail;
    ArchivePlacedPoints(ar, headTail);
    ArchiveMachine(ar, context);
    // When the context holds no catalogue, an empty list is written in its place, so loading reads
    // a count of zero.
    CList<SEQUIN_SCHEME*> noSequins;
    CList<RHINESTONE_SCHEME*> noRhinestones;
    SerializeSequinSchemeList(ar, context.pSequinSchemes ? *context.pSequinSchemes : noSequins, ARCHIVE_VERSION);
    ArchiveRhinestoneSchemes(ar, context.pRhinestoneSchemes ? *context.pRhinestoneSchemes : noRhinestones);
    // The end mark lets loading confirm that the section ended where it expected.
    ar << END_MARK;
}

void CDesignArchive::LoadObjects(CArchive& ar, MYCDC& scratch, ObjectList& objects, ImageList& images,
                                 CHeadTailPoints& headTail, std::vector<PictureRefusal>& picturesLeftOut)
{
    // Only the refusal list is cleared here; objects and images are appended to whatever the
    // caller passed in.
    picturesLeftOut.clear();
    using Part = FILE_DAMAGE;
    const int nVersion = CFileDamage::Within(ar, Part::VERSION, Part::VERSION, 0, [&] {
        int nRead = 0;
        ar >> nRead;
        // A version newer than OBJECTS_VERSION is refused, since its fields are unknown.
        if (nRead < 1 || nRead > OBJECTS_VERSION)
            ThrowDamaged(ar, Part::VERSION);
        return nRead;
    });
    const int nCount =
        CFileDamage::Within(ar, Part::OBJECT_CUT, Part::OBJECT_CUT, 1, [&] { return ReadCount(ar, MIN_OBJECT_BYTES); });
    for (int i = 0; i < nCount; ++i)
        objects.push_back(CFileDamage::Within(ar, Part::OBJECT_RECORDS, Part::OBJECT_CUT, i + 1,
                                              [&] { return LoadObject(ar, nVersion); }));
    // The arrangement is checked once, after every object has been read.
    if (!CObjectUnits::IsSound(objects))
        ThrowDamaged(ar, Part::ARRANGEMENT);
    // Image objects exist only from version 2 on; older files read none.
    const int nImages = nVersion >= 2 ? CFileDamage::Within(ar, Part::PICTURE, Part::PICTURE, 1,
                                                            [&] { return ReadCount(ar, MIN_IMAGE_BYTES); })
                                      : 0;
    for (int i = 0; i < nImages; ++i)
    {
        PictureRefusal refusal = PictureRefusal::NONE;
        CImageObject image =
            CFileDamage::Within(ar, Part::PICTURE, Part::PICTURE, i + 1, [&] { return LoadImage(ar, refusal); });
        // A picture whose bytes were complete but which was refused is dropped, its refusal
        // recorded, and loading goes on.
        if (image.picture != nullptr)
            images.push_back(std::move(image));
        else
            picturesLeftOut.push_back(refusal);
    }
    CFileDamage::Within(ar, Part::START_END, Part::START_END, 0, [&] {
        // The start and end block goes into the scratch context; placed points exist only from
        // version 4.
        ArchiveStartEnd(ar, scratch);
        if (nVersion >= 4)
            ArchivePlacedPoints(ar, headTail);
    });
    CFileDamage::Within(ar, Part::MACHINE, Part::MACHINE, 0, [&] {
        ArchiveMachine(ar, scratch);
        // Both scheme list pointers of the scratch context are dereferenced here, so they must be
        // set.
        SerializeSequinSchemeList(ar, *scratch.pSequinSchemes, ARCHIVE_VERSION);
        ArchiveRhinestoneSchemes(ar, *scratch.pRhinestoneSchemes);
    });
    CFileDamage::Within(ar, Part::END, Part::END, 0, [&] {
        int nMark = 0;
        ar >> nMark;
        if (nMark != END_MARK)
            ThrowDamaged(ar, Part::END);
    });
}

void CDesignArchive::ArchivePlacedPoints(CArchive& ar, CHeadTailPoints& headTail)
{
    // When storing, the lists are filled from headTail and written. When loading, the serialize
    // calls fill the lists that are then checked.
    CList<STITCH_PT> leadIn, tail;
    ToList(headTail.LeadIn(), leadIn);
    ToList(headTail.Tail(), tail);
    SerializeStitchList(ar, leadIn, ARCHIVE_VERSION);
    SerializeStitchList(ar, tail, ARCHIVE_VERSION);
    if (ar.IsStoring())
        return;
    const std::vector<STITCH_PT> leadInRead = FromList(leadIn), tailRead = FromList(tail);
    // A lead-in or tail stitch with a non-finite coordinate is start and end damage.
    for (const std::vector<STITCH_PT>* pPoints : {&leadInRead, &tailRead})
        for (const STITCH_PT& stitch : *pPoints)
            if (!std::isfinite(stitch.x) || !std::isfinite(stitch.y))
                ThrowDamaged(ar, FILE_DAMAGE::START_END);
    // headTail changes only after both lists have passed the checks.
    headTail.Set(leadInRead, tailRead);
}

// Copies the start and end block and the machine settings field by field. The two scheme list
// pointers are swapped, so the context takes the loaded catalogues and the scratch context ends up
// holding the context's previous ones.
void CDesignArchive::CommitContext(MYCDC& s, MYCDC& c)
{
    c.HeadPoint = s.HeadPoint;
    c.TailPoint = s.TailPoint;
    c.HeadTailTwo = s.HeadTailTwo;
    c.HeadPos = s.HeadPos;
    c.TailPos = s.TailPos;
    c.HeadOffsetX = s.HeadOffsetX;
    c.HeadOffsetY = s.HeadOffsetY;
    c.TailOffsetX = s.TailOffsetX;
    c.TailOffsetY = s.TailOffsetY;
    c.nStopRun = s.nStopRun;
    for (int i = 0; i < MYCDC::SEQUIN_DEVICES; ++i)
        COPY_STITCH_PARA(s.SequinDevices[i], c.SequinDevices[i]);
    for (int i = 0; i < MYCDC::RHINESTONE_DEVICES; ++i)
        COPY_STITCH_PARA(s.RhinestoneDevices[i], c.RhinestoneDevices[i]);
    std::swap(c.pSequinSchemes, s.pSequinSchemes);
    std::swap(c.pRhinestoneSchemes, s.pRhinestoneSchemes);
}
