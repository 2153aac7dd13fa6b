/*
 * Builds achievement templates whose id is a 32-bit hash of the title, so one title always yields
 * one id.
 */
#include "Achievement.h"

Achievement Achievement::create (const juce::String& title, const juce::String& description, int threshold,
                                 bool perSession)
{
    Achievement achievement;
    achievement.id = hashTitle (title);
    achievement.perSession = perSession;
    achievement.threshold = threshold;
    achievement.title = title;
    achievement.description = description;
    return achievement;
}

int Achievement::hashTitle (const juce::String& title)
{
    juce::uint32 hash = 0;

    // Unsigned arithmetic wraps without undefined behaviour; the final cast can give negative ids.
    for (auto p = title.getCharPointer(); ! p.isEmpty();)
        hash = hash * 31 + (juce::uint32) p.getAndAdvance();

    return (int) hash;
}
