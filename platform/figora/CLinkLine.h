#pragma once
// The link after an object, from its last stitch to the next object's first: one jump (machine files split
// long moves by the machine's limit, and readers merge consecutive jumps, so the record's jump length is
// carried but not used), or running stitches at the record's run length when it asks for them and the thread
// stays (same colour, no trim). A trim (always, or for links longer than the trim length) puts small code 4
// on the last stitch before the link.
#include "LINK_LINE_PARA.h"
#include "STITCH_PT.h"

#include <vector>

class CLinkLine
{
public:
    enum { MODE_JUMPS = 0, MODE_RUN = 1, TRIM_ALWAYS = 1, TRIM_BY_LENGTH = 2 };
    // A link stops splitting after this many pieces, however small the record's step.
    enum { MAX_PIECES = 10000 };

    // out ends with the object's last stitch; first is the next object's first stitch (a jump), whose jump
    // flag goes when running stitches reach it.
    static void Join(const LINK_LINE_PARA& link, bool bSameColour, std::vector<STITCH_PT>& out, STITCH_PT& first);

private:
    static void RunBetween(const STITCH_PT& from, const STITCH_PT& to, double dStep, std::vector<STITCH_PT>& out);
};
