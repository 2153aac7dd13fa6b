#pragma once

#include <juce_core/juce_core.h>

/** One achievement: its fixed template data and how far the user has come.

    The id is the hash of the title, which is how the store file names an achievement.
    The threshold is the number of events that only count; the one after them unlocks.
*/
struct Achievement
{
    /** A template: count 0, not triggered, the id hashed from the title. */
    static Achievement create (const juce::String& title, const juce::String& description, int threshold,
                               bool perSession);

    /** The title's hash: id * 31 + code point for each character, wrapping at 32 bits. */
    static int hashTitle (const juce::String& title);

    int id = 0;
    bool triggered = false;
    int count = 0;
    bool perSession = false;
    int threshold = 0;
    juce::String title;
    juce::String description;
};
