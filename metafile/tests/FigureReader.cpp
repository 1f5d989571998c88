/*
 * Rebuilds figures from a request's group descriptors to check them. IndexPositions maps every
 * POSITION in m_lstPoints to its index, and ListPoints copies the points into a vector in the same
 * order. Walk looks up each group's posFirst and posLast in that map and slices the points between
 * them. It stops at the first descriptor FigureOf rejects and returns the reason. CheckFigures
 * wants only that reason; ReadFigures also collects the figures and turns a reason into a test
 * failure.
 */
#include "FigureReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace
{
std::map<POSITION, size_t> IndexPositions(const CList<su_dPOINT>& list)
{
    std::map<POSITION, size_t> index;
    size_t i = 0;
    // i grows in the loop header while GetNext advances pos in the body, so every position is
    // stored before it moves on.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr; ++i)
    {
        index[pos] = i;
        list.GetNext(pos);
    }
    return index;
}

// The figure of one descriptor, or the reason it has none.
std::string FigureOf(const GROUP_INFO& group, const std::map<POSITION, size_t>& index,
                     const std::vector<su_dPOINT>& points, Figure& figure)
{
    // find is used rather than [], so a position not in the list is reported instead of being
    // added to the map.
    const auto first = index.find(group.posFirst);
    const auto last = index.find(group.posLast);
    if (first == index.end() || last == index.end())
    {
        return "a descriptor names a position outside the point list";
    }
    if (last->second < first->second)
    {
        return "a descriptor's last point lies before its first";
    }
    // Both ends are included: first 2 and last 6 give points 2 to 6, five points.
    figure.points.assign(points.begin() + first->second, points.begin() + last->second + 1);
    figure.closed = group.byClosed != 0;
    figure.colour = static_cast<COLORREF>(group.nValue);
    for (const su_dPOINT& p : figure.points)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
        {
            return "a figure point is not finite";
        }
    }
    return {};
}

std::string Walk(const MateFile_Para& para, std::vector<Figure>* figures)
{
    const std::map<POSITION, size_t> index = IndexPositions(para.m_lstPoints);
    const std::vector<su_dPOINT> points = ListPoints(para.m_lstPoints);
    for (POSITION pos = para.m_lstGroups.GetHeadPosition(); pos != nullptr;)
    {
        Figure figure;
        const std::string why = FigureOf(para.m_lstGroups.GetNext(pos), index, points, figure);
        if (!why.empty())
        {
            return why;
        }
        // CheckFigures passes null and gets only the verdict.
        if (figures)
        {
            figures->push_back(figure);
        }
    }
    return {};
}
} // namespace

std::string CheckFigures(const MateFile_Para& para)
{
    return Walk(para, nullptr);
}

std::vector<Figure> ReadFigures(const MateFile_Para& para)
{
    std::vector<Figure> figures;
    const std::string why = Walk(para, &figures);
    if (!why.empty())
    {
        ADD_FAILURE() << why;
    }
    return figures;
}

std::vector<su_dPOINT> ListPoints(const CList<su_dPOINT>& list)
{
    std::vector<su_dPOINT> points;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
    {
        points.push_back(list.GetNext(pos));
    }
    return points;
}

std::vector<int> Kinds(const std::vector<su_dPOINT>& points)
{
    std::vector<int> kinds;
    for (const su_dPOINT& p : points)
    {
        kinds.push_back(p.byKind);
    }
    return kinds;
}
