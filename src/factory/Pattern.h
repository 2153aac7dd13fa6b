#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The parameters from which the factory generates the steps of a sequence.

    The sequence keeps them in its node, so that it remembers how it was made.
*/
struct Pattern
{
    /** The walk orders, numbered as the factory panel's items. */
    enum Grain
    {
        horizontal = 1,
        vertical,
        row,
        column
    };

    /** The walk order; any value but the four Grains generates no steps. */
    int grain = horizontal;

    /** Walk the columns from right to left, or the rows from bottom to top. */
    bool flipX = false, flipY = false;

    /** Folds the walk into this many steps; 1 or less means no folding. */
    int repeat = 1;

    /** The number of consecutive walk steps merged into one step; at least 1. */
    int block = 1;

    /** Each step also lights the mirrored column or row, and the walk covers half of them. */
    bool mirrorX = false, mirrorY = false;

    /** Shuffles the finished steps. */
    bool random = false;

    bool operator== (const Pattern& other) const;
    bool operator!= (const Pattern& other) const { return ! operator== (other); }

    /** A detached `Pattern` node with one `Parameter` child per field. */
    juce::ValueTree toValueTree() const;

    /** Reads a `Pattern` node. Missing parameters keep their defaults, unknown ones are
        ignored, and a parameter given twice takes its later value. */
    static Pattern fromValueTree (const juce::ValueTree& tree);
};
