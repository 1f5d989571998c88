#pragma once
// One three-byte record of a machine stitch file: a move in machine units (0.1 mm, y up) and what the
// needle does at its end. Colour changes and the end carry no move.
struct TapeRecord
{
    enum Kind
    {
        STITCH = 0,
        JUMP = 1,
        COLOR = 2,
        END = 3
    };

    int dx = 0;
    int dy = 0;
    Kind kind = STITCH;

    bool operator==(const TapeRecord& other) const
    {
        return dx == other.dx && dy == other.dy && kind == other.kind;
    }
};
