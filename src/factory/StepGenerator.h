#pragma once

#include "FactoryGrid.h"
#include "Pattern.h"
#include "PatternRandom.h"

/** The steps that a pattern makes of a grid: its cells walked in the pattern's order, with
    flips and mirrors, merged into blocks, folded into repeats and, for a random pattern,
    shuffled with numbers drawn from the given source.

    Each step is the list of slice ids lit in it; a step may be empty.
*/
juce::Array<SliceIds> generateSteps (const FactoryGrid& grid, const Pattern& pattern,
                                     PatternRandom& random = PatternRandom::getForThisThread());
