#pragma once
// Reader of the stand-in ".edd" design format (README.md): a header line "EDD 1", then one object per
// line: "RUN" or "FILL", a colour index, then x y pairs in millimetres. Everything is checked; a file that
// breaks any rule, or holds more objects or points than a drawing ever does, is refused whole.
#include "ClassLibCore.h"

#include <string>
#include <vector>

class CEddFile
{
public:
    struct Shape
    {
        bool bFill = false;
        int nColor = 0;
        std::vector<double> coordinates;  // x0, y0, x1, y1, ... in millimetres, y down
    };

    // False for a file that is missing, too large or not in the format.
    bool Load(const CString& strPath);
    bool Parse(const std::string& strText);
    const std::vector<Shape>& Shapes() const { return m_shapes; }

private:
    bool ParseLine(const std::string& strLine);

    std::vector<Shape> m_shapes;
};
