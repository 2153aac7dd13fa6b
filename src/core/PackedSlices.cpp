/*
 * Turns a step's slice ids into one binary value and back, and folds step nodes that hold only
 * plain slices into that value. pack copies the ids' raw int64 bytes into a MemoryBlock, and count
 * and appendTo read them back in the same order. parseId accepts only ids written in the program's
 * own decimal form. packSteps packs the children of a node before the node itself.
 */
#include "PackedSlices.h"

#include <cstring>
#include <limits>

namespace
{
    // A node the step's packed slices can stand in for: a slice with its id, as parseId reads
    // it, and nothing else.
    bool isPlainSlice (const juce::ValueTree& node)
    {
        if (! node.hasType (IDs::slice) || node.getNumChildren() != 0 || node.getNumProperties() != 1)
            return false;

        const auto& id = node[IDs::uniqueId];

        // Ids kept as numbers need no check, while ids kept as text must be in the canonical form.
        if (id.isInt() || id.isInt64())
            return true;

        return id.isString() && PackedSlices::parseId (id.toString().toRawUTF8()).has_value();
    }
}

juce::var PackedSlices::pack (const SliceIds& ids)
{
    // A void value holds no block, so count gives 0 and appendTo adds nothing.
    if (ids.isEmpty())
        return {};

    return juce::MemoryBlock (ids.begin(), (size_t) ids.size() * sizeof (juce::int64));
}

void PackedSlices::appendTo (SliceIds& ids, const juce::var& packed)
{
    if (const auto* block = packed.getBinaryData())
    {
        const auto first = ids.size();
        // count rounds down, so a 20-byte block gives 2 ids and its last 4 bytes are never read.
        ids.resize (first + count (packed));
        std::memcpy (ids.begin() + first, block->getData(), (size_t) count (packed) * sizeof (juce::int64));
    }
}

int PackedSlices::count (const juce::var& packed)
{
    const auto* block = packed.getBinaryData();
    return block != nullptr ? (int) (block->getSize() / sizeof (juce::int64)) : 0;
}

std::optional<juce::int64> PackedSlices::parseId (const char* text)
{
    const auto negative = *text == '-';
    const auto* digits = text + (negative ? 1 : 0);
    const auto digit = [digits] (int i) { return (juce::uint64) (digits[i] - '0'); };

    int numDigits = 0;

    while (digits[numDigits] >= '0' && digits[numDigits] <= '9')
        ++numDigits;

    // Nineteen digits fit in 64 bits without a sign; the range is checked at the end.
    constexpr int maxDigits = 19;

    // Refuses "", "-", "12a", "007" and "-0", but accepts "0".
    if (numDigits == 0 || numDigits > maxDigits || digits[numDigits] != 0
        || (digits[0] == '0' && (numDigits > 1 || negative)))
        return {};

    // Two digits a step halve the chain of multiplications that each waits for the last.
    auto magnitude = numDigits % 2 == 0 ? 0 : digit (0);

    // For "12345" (odd, 5 digits), magnitude starts at 1, then becomes 123 and then 12345.
    // Nineteen nines fit in a uint64, so this never overflows.
    for (auto i = numDigits % 2; i < numDigits; i += 2)
        magnitude = magnitude * 100 + digit (i) * 10 + digit (i + 1);

    // A negative id may reach 2^63, which gives the int64 minimum.
    const auto limit = (juce::uint64) std::numeric_limits<juce::int64>::max() + (negative ? 1 : 0);

    if (magnitude > limit)
        return {};

    // The unsigned subtraction wraps, and the conversion yields the negative value.
    return negative ? (juce::int64) (0 - magnitude) : (juce::int64) magnitude;
}

void PackedSlices::packSteps (juce::ValueTree& tree)
{
    for (auto child : tree)
        packSteps (child);

    if (! tree.hasType (IDs::step) || tree.getNumChildren() == 0 || tree.hasProperty (IDs::packedSlices))
        return;

    SliceIds ids;

    for (const auto& slice : tree)
    {
        // A single other child leaves the whole step as nodes, and the ids gathered so far are
        // dropped.
        if (! isPlainSlice (slice))
            return;

        ids.add ((juce::int64) slice[IDs::uniqueId]);
    }

    // No undo manager is passed, so the change can't be undone.
    tree.removeAllChildren (nullptr);
    tree.setProperty (IDs::packedSlices, pack (ids), nullptr);
}
