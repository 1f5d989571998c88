#pragma once
// The most needle points a stitcher makes for one object: a fill, a run or a cut into pieces stops there, so that
// a spacing or a repeat absurd for the shape's size ends in a capped object rather than in exhausted memory.
#include <cstddef>

struct StitchCap
{
    static constexpr size_t MAX_STITCHES = 4000000;
};
