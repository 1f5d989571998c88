#pragma once
// Why a picture is not read, as its header check (CPictureHeader) or its decoding (CReducedPicture) found it. Every
// place that refuses a picture hands this on, and every place that shows a refusal says this reason
// (PictureRefusalText), so a picture too large is never called damaged.
enum class PictureRefusal {
    NONE,             // read
    UNREADABLE,       // no picture of a format the program reads, or damaged
    TOO_MANY_PIXELS,  // more than CPictureHeader::MAX_PIXELS
    SIDE_TOO_LONG,    // a side longer than CPictureHeader::MAX_SIDE
    FILE_TOO_LARGE,   // a picture file of more than CPictureHeader::MAX_FILE_BYTES
    TOO_MUCH_MEMORY,  // a JPEG whose coefficients, held while it is decoded, would pass CJpegRows::MEMORY_LIMIT
    TOO_MANY_SCANS,   // a JPEG of more scans, or scans over more blocks, than CJpegRows takes
    // A GIF (its frames together) or a BMP coded in runs of more than CPictureHeader::MAX_WHOLE_DECODED_PIXELS, which
    // the system's decoder expands whole before it gives a row
    DECODED_WHOLE_TOO_LARGE,
    TIFF_PIECE_TOO_LARGE  // a TIFF strip or tile decoding to more than CPictureHeader::MAX_TIFF_PIECE_BYTES
};
