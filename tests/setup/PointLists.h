#pragma once

#include "setup/Slice.h"

#include <ostream>
#include <vector>

/** Point lists written as braced tables in tests; the framework's array cannot be built from
    nested braces. */
using PointList = std::vector<juce::Point<float>>;

inline Slice::Points toPoints (const PointList& list)
{
    return { list.data(), (int) list.size() };
}

namespace juce
{
    // Readable failure messages for points and point lists.
    inline void PrintTo (const Point<float>& p, std::ostream* out)
    {
        *out << "(" << p.x << ", " << p.y << ")";
    }

    inline void PrintTo (const Array<Point<float>>& points, std::ostream* out)
    {
        *out << "{";

        for (const auto& p : points)
            PrintTo (p, out);

        *out << "}";
    }
}
