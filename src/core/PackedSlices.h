#pragma once

#include "IDs.h"
#include "SliceIds.h"

#include <optional>

/** The slices of a step held in the tree as one value, IDs::packedSlices, instead of a node for
    each: a show's document lights hundreds of thousands of slices, and a node each made loading,
    freeing and saving it cost many times its text.

    The text writer writes the value as the elements it stands for, <slice uniqueId="id"/> after
    the step's other children, so the file is the one the step's nodes would give. A step read
    from a file is packed when every child is such an element with its id written as the program
    writes ids; whatever else a hand-edited step holds stays in nodes, which the readers of a
    step's slices still read.
*/
struct PackedSlices
{
    /** The value holding the ids in order; a void one for none. */
    static juce::var pack (const SliceIds& ids);

    /** Appends the ids a value holds, in order. */
    static void appendTo (SliceIds& ids, const juce::var& packed);

    /** How many ids a value holds. */
    static int count (const juce::var& packed);

    /** The id an attribute's text holds, when it is written as the program writes ids: digits
        without a sign or leading zero, or a minus before them, within 64 bits. */
    static std::optional<juce::int64> parseId (const char* text);

    /** Packs every step of the tree whose children are all plain slices. */
    static void packSteps (juce::ValueTree& tree);
};
