#pragma once

#include "core/PackedSlices.h"

/** Turns a tree's packed slices into the nodes they stand for, after the other children. */
inline void unpack (juce::ValueTree& tree)
{
    for (auto child : tree)
        unpack (child);

    SliceIds ids;
    PackedSlices::appendTo (ids, tree[IDs::packedSlices]);
    tree.removeProperty (IDs::packedSlices, nullptr);

    for (auto id : ids)
        tree.appendChild (juce::ValueTree (IDs::slice, { { IDs::uniqueId, id } }), nullptr);
}

/** The tree whose framework text a tree with packed slices is written as. */
inline juce::ValueTree unpacked (const juce::ValueTree& tree)
{
    auto copy = tree.createCopy();
    unpack (copy);
    return copy;
}
