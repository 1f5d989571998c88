#pragma once
// Reads the figures of a request record back through the list positions of their descriptors.
#include "MateFile_Para.h"

#include <string>
#include <vector>

struct Figure
{
    std::vector<su_dPOINT> points;
    bool closed;
    COLORREF colour;
};

// What is wrong with the descriptors: one that names no node of m_lstPoints, a last point before
// the first, or a coordinate that is not finite. Empty when all is sound.
std::string CheckFigures(const MateFile_Para& para);

// The figures in order; a descriptor CheckFigures rejects fails the calling test.
std::vector<Figure> ReadFigures(const MateFile_Para& para);

std::vector<su_dPOINT> ListPoints(const CList<su_dPOINT>& list);
std::vector<int> Kinds(const std::vector<su_dPOINT>& points);
