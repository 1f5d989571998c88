#pragma once
// The ranges the parameter pages allow for the numbers of the parameter records, in the records' own terms
// (millimetres, fractions 0-1, degrees, plain numbers; a page shows lengths in the display unit and fractions in
// per cent). The pages set their fields up from these, and every record read from a file, the store or the
// clipboard is brought into them by KeepInBounds, called by the record's archive routine when it loads, before
// the engine sees it. Numbers no page edits are only checked to be finite.
#include "DEVICE_DRAW.h"
#include "DRAW_STATE.h"
#include "RHINESTONE_SCHEME.h"
#include "SEQUIN_SCHEME.h"
#include "STITCH_EFFECT.h"
#include "STITCH_FILL.h"

struct ValueRange
{
    double dMin;
    double dMax;
    // 0 stands for "not set" (the engine's own choice, as the defaults leave it) and stays 0.
    bool bZeroUnset = false;
};

namespace RecordBounds
{
constexpr ValueRange FRACTION{0.0, 1.0};

constexpr ValueRange RUN_LENGTH{0.1, 25.5};
constexpr ValueRange RUN_CHORD_HEIGHT{0.05, 5.0};
constexpr ValueRange RUN_SWING_WIDTH{0.1, 17.1};
constexpr ValueRange RUN_INTERVAL{0.0, 255.0};  // a byte: nothing to keep when loading

constexpr ValueRange SATIN_SPACING{0.1, 50.1};
constexpr ValueRange SATIN_OVERLAP{0.0, 9.0};
constexpr ValueRange SATIN_INTERVAL{0.0, 50.0};
constexpr ValueRange SATIN_SPLIT_LENGTH{0.1, 15.1};
constexpr ValueRange SATIN_TABLE{0.01, 99.99};          // auto-spacing lengths and spacings
constexpr ValueRange SATIN_THREAD_OFFSET{-99.99, 99.99};

constexpr ValueRange TATAMI_SPACING{0.1, 50.1};
constexpr ValueRange TATAMI_LENGTH{0.1, 25.5};
constexpr ValueRange TATAMI_MIN_SPACING{0.01, 25.5};
constexpr ValueRange TATAMI_SPLIT_ANGLE{15.0, 165.0};
constexpr ValueRange TATAMI_PATTERN{0.0, 100.0};  // fractions; older records hold percentages above 1
constexpr ValueRange TATAMI_PATTERN_COUNT{0.0, STITCH_TATAMI::PATTERN_SIZE};

constexpr ValueRange ECHAR_SPACING{0.01, 50.0};
constexpr ValueRange ECHAR_RUN_COUNT{1.0, 100.0};

constexpr ValueRange GRID_SPACING{0.01, 7.55};
constexpr ValueRange GRID_LENGTH{0.1, 15.1};
constexpr ValueRange GRID_ANGLE{15.0, 165.0};

constexpr ValueRange MOTIF_SIZE{0.1, 100.0, true};  // 0: the motif's own size
constexpr ValueRange MOTIF_SPACING{0.1, 200.0};

constexpr ValueRange TEXTURE_SIZE{0.1, 100.0};
constexpr ValueRange TEXTURE_STITCH_SPACING{0.01, 50.0};
constexpr ValueRange TEXTURE_STITCH_LENGTH{0.1, 25.5};
constexpr ValueRange TEXTURE_SPACING{0.05, 200.0};
constexpr ValueRange TEXTURE_OFFSET{0.0, 200.0};

constexpr ValueRange LINE_EDGE{0.1, 15.1};
constexpr ValueRange LINE_SPACING{0.85, 2.35};

constexpr ValueRange CONTOUR_LENGTH{0.1, 15.1};
constexpr ValueRange CONTOUR_SPACING{0.1, 25.1};

constexpr ValueRange TOWEL_SPACING{0.01, 7.5};
constexpr ValueRange TOWEL_LENGTH{0.1, 15.1};

// The five lengths of a link record: run, jump, trim, start lock, end lock.
struct LinkBounds
{
    ValueRange run, jump, trim, startLock, endLock;
};
constexpr LinkBounds LINK_INSIDE{{0.1, 12.1}, {0.1, 12.1}, {0.1, 12.1}, {0.1, 12.1}, {0.1, 12.1}};
constexpr LinkBounds LINK_AFTER{{0.3, 12.1}, {0.3, 7.0}, {0.1, 150.0}, {0.1, 9.9}, {0.1, 9.9}};

constexpr ValueRange AUTOJUMP_JUMP{0.3, 7.0};
constexpr ValueRange AUTOJUMP_MAX{0.3, 12.1};
constexpr ValueRange SHORT_RATIO{0.01, 0.5};
constexpr ValueRange SHORT_FRACTION{0.5, 1.0};
constexpr ValueRange COMPENSATE{-5.0, 5.0};
constexpr ValueRange UNDERLAY_MARGIN{0.01, 10.0};
constexpr ValueRange UNDERLAY_EDGE_LENGTH{0.01, 25.1};
constexpr ValueRange UNDERLAY_LENGTH{0.1, 25.1};
constexpr ValueRange UNDERLAY_SPACING{0.1, 200.0};
constexpr ValueRange UNDERLAY_VERTICAL_LENGTH{0.0, 25.1};
constexpr ValueRange UNDERLAY_VERTICAL_COUNT{0.0, 255.0};  // a byte: nothing to keep when loading
constexpr ValueRange ANGLE_180{0.0, 180.0};
constexpr ValueRange CORNER_ANGLE{1.0, 90.0};
constexpr ValueRange CORNER_BEVEL_OVERLAP{0.1, 25.1};
constexpr ValueRange CORNER_CAP_OVERLAP{0.0, 25.1};
constexpr ValueRange CORNER_MAX_LENGTH{0.5, 50.1};
constexpr ValueRange SAWTOOTH_LEVEL{0.0, 10.0};
constexpr ValueRange SAWTOOTH_RANGE{0.1, 25.1};
constexpr ValueRange GRADIENT_MAX{0.1, 50.1};
constexpr ValueRange GRADIENT_MIN{0.1, 10.0};
constexpr ValueRange SPLIT_SIZE{0.1, 200.0, true};  // 0: the shape's own size
constexpr ValueRange SPLIT_SPACING{0.0, 20.0};
constexpr ValueRange SEQUIN_STITCH{0.1, 16.7};
constexpr ValueRange CHENILLE_FILL_OFFSET{0.5, 20.0};
constexpr ValueRange CHENILLE_STEP{1.0, 121.0};  // tenths of a millimetre

constexpr ValueRange CENTER_WIDTH{0.1, 200.0};
constexpr ValueRange CENTER_TIP_ANGLE{1.0, 90.0};
constexpr ValueRange STAR_SPACING{0.1, 200.0};

constexpr ValueRange ENCHASE_LENGTH{0.1, 25.5};
constexpr ValueRange ENCHASE_OFFSET{-30.0, 30.0};
constexpr ValueRange ENCHASE_SPACING{0.1, 50.0};
constexpr ValueRange ENCHASE_COUNT{1.0, 50.0};
constexpr ValueRange ENCHASE_WIDTH{0.1, 99.6};
constexpr ValueRange ENCHASE_COVER_WIDTH{0.1, 100.0};
constexpr ValueRange ENCHASE_FRAME_OUT{0.0, 1000.0};

constexpr ValueRange FONT_HEIGHT{2.5, 500.0};
constexpr ValueRange FONT_WIDTH{1.0, 1000.0};          // per cent of the normal width
constexpr ValueRange FONT_ITALIC{-360.0, 360.0};
constexpr ValueRange FONT_CHAR_SPACE{-100.0, 1000.0};  // per cent of the height
constexpr ValueRange FONT_LINE_SPACE{1.0, 1000.0};
constexpr ValueRange FONT_ANGLE{0.0, 360.0};           // slants, alignments, sweeps, the letters' direction
constexpr ValueRange FONT_RADIUS{0.01, 1000.0};
constexpr ValueRange FONT_LENGTH{0.01, 1000.0, true};  // 0: as long as the text
constexpr ValueRange FONT_CONVERT_ANGLE{0.0, 150.0};
constexpr ValueRange FONT_JOIN{0.0, 10.0};

// The work sheet's material thickness (backing, foam), millimetres; 0: not given.
constexpr ValueRange MATERIAL_THICKNESS{0.0, 10.0};

// A scheme or device the program made without a value leaves it 0.
constexpr ValueRange SEQUIN_WRAP_EXTEND{0.1, 1.5, true};
constexpr ValueRange SEQUIN_SPACING{1.0, 20.0, true};
constexpr ValueRange RHINESTONE_SPACING{0.1, 25.5, true};
constexpr ValueRange DEVICE_SIZE{0.5, 100.0, true};  // 0: no form
}  // namespace RecordBounds

// Every number brought into its range (a count or byte too, where a page gives one); false when a number is not
// finite, which makes the reader refuse the record (then partly clamped).
bool KeepInBounds(STITCH_FILL& fill);
bool KeepInBounds(STITCH_EFFECT& effect);  // the schemes of its lists are kept by KeepInBounds of their own
bool KeepInBounds(DRAW_STATE& state);  // its lettering record is kept by the one below
bool KeepInBounds(FONT_INFO& font);
bool KeepInBounds(SEQUIN_SCHEME& scheme);  // its wrap line's angles are checked as they are read
bool KeepInBounds(RHINESTONE_SCHEME& scheme);
bool KeepInBounds(DEVICE_DRAW& device);

// For the archive routines: a loading archive brings the record it read into its bounds, and refuses it (an archive
// exception naming the file) when a number is not finite.
template <class T>
void KeepLoadedInBounds(CArchive& ar, T& record)
{
    if (ar.IsLoading() && !KeepInBounds(record))
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}
