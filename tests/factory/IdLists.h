#pragma once

#include "core/SliceIds.h"

#include <vector>

/** Lists of slice ids (columns, rows, steps) as standard vectors, which can be written as
    braced tables and print readably in failure messages. */
using IdLists = std::vector<std::vector<juce::int64>>;

inline IdLists toIdLists (const juce::Array<SliceIds>& lists)
{
    IdLists result;

    for (const auto& list : lists)
        result.emplace_back (list.begin(), list.end());

    return result;
}
