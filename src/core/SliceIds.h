#pragma once

#include <juce_core/juce_core.h>

/** The contents of one step: the host's ids of the lit slices, in the order they were given. */
using SliceIds = juce::Array<juce::int64>;
