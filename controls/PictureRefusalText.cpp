/*
 * PictureRefusalText looks the refusal up in a table of string ids, each with the two caps its
 * text shows, and loads that text with the caps written as %1 and %2. A refusal that is not in the
 * table gets the general unreadable-picture text.
 */
#include "PictureRefusalText.h"

#include "CJpegRows.h"
#include "CPictureHeader.h"
#include "Localisation.h"
#include "SharedStringIds.h"

namespace
{
// Shifting right by 20 divides a byte count by 1,048,576: for example, 67,108,864 bytes become 64.
const int MEBIBYTE_SHIFT = 20;

struct RefusalText
{
    PictureRefusal refusal;
    UINT nText;
    int nFirst;  // the numbers the text shows as %1 and %2
    int nSecond;
};
// An entry whose text shows fewer than two numbers leaves 0 in the unused places; TOO_MANY_SCANS
// shows none.
const RefusalText TEXTS[] = {
    {PictureRefusal::TOO_MANY_PIXELS, IDS_PICTURE_TOO_MANY_PIXELS, CPictureHeader::MAX_SQUARE_SIDE,
     CPictureHeader::MAX_SQUARE_SIDE},
    {PictureRefusal::SIDE_TOO_LONG, IDS_PICTURE_SIDE_TOO_LONG, CPictureHeader::MAX_SIDE, 0},
    {PictureRefusal::FILE_TOO_LARGE, IDS_PICTURE_FILE_TOO_LARGE,
     static_cast<int>(CPictureHeader::MAX_FILE_BYTES >> MEBIBYTE_SHIFT), 0},
    {PictureRefusal::TOO_MUCH_MEMORY, IDS_PICTURE_TOO_MUCH_MEMORY,
     static_cast<int>(CJpegRows::MEMORY_LIMIT >> MEBIBYTE_SHIFT), 0},
    {PictureRefusal::TOO_MANY_SCANS, IDS_PICTURE_TOO_MANY_SCANS, 0, 0},
    {PictureRefusal::DECODED_WHOLE_TOO_LARGE, IDS_PICTURE_DECODED_WHOLE_TOO_LARGE,
     CPictureHeader::MAX_WHOLE_DECODED_SIDE, CPictureHeader::MAX_WHOLE_DECODED_SIDE},
    {PictureRefusal::TIFF_PIECE_TOO_LARGE, IDS_PICTURE_TIFF_PIECE_TOO_LARGE,
     static_cast<int>(CPictureHeader::MAX_TIFF_PIECE_BYTES >> MEBIBYTE_SHIFT), 0},
};
}  // namespace

CString PictureRefusalText(PictureRefusal refusal)
{
    // The search is linear, and the first entry that matches the refusal wins.
    for (const RefusalText& text : TEXTS)
        if (text.refusal == refusal)
            return LoadLanguageStringWith(text.nText, text.nFirst, text.nSecond);
    return LoadLanguageStringCopy(IDS_PICTURE_UNREADABLE);
}
