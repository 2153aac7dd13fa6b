#pragma once

#include <juce_graphics/juce_graphics.h>

#include <unordered_map>
#include <vector>

/** A software renderer that builds the edge table of a filled outline once for as many fills
    of the same outline, at the same place, as it draws.

    Slices of several screens often share their outline and lie on each other; every one of
    them is still drawn, as the edges of the lower ones show through the antialiased edges of
    the upper ones, but the work of turning the outline into coverage is done once. Each fill
    gives the pixels that filling that path on its own gives.
*/
class StackedOutlineRenderer : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    /** Draws into the image within an area that no later clip goes beyond. */
    StackedOutlineRenderer (const juce::Image& image, juce::Rectangle<int> area);

    void fillPath (const juce::Path&, const juce::AffineTransform&) override;

private:
    struct Outline
    {
        juce::Path path;
        juce::AffineTransform transform;
        juce::EdgeTable coverage;
    };

    const juce::EdgeTable& getCoverage (const juce::Path&, const juce::AffineTransform&);

    const juce::Rectangle<int> area;
    std::unordered_map<size_t, std::vector<Outline>> outlines; // by a hash of their bounds
};
