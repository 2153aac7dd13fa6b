#pragma once

#include <juce_graphics/juce_graphics.h>

/** The faces of the typeface embedded in the executable, loaded once on first use: the four
    faces of the user interface and a condensed bold one for the pixel maps' labels. */
class Typefaces
{
public:
    static juce::Typeface::Ptr getRegular();
    static juce::Typeface::Ptr getBold();
    static juce::Typeface::Ptr getItalic();
    static juce::Typeface::Ptr getBoldItalic();
    static juce::Typeface::Ptr getCondensedBold();

    /** The embedded face matching the style flags (juce::Font::bold, juce::Font::italic). */
    static juce::Typeface::Ptr getFace (int styleFlags);

    /** A font at the given height that draws with the embedded face of the given style. */
    static juce::Font getFont (float height, int styleFlags = juce::Font::plain);

    /** The family name of the embedded faces. */
    static juce::String getFamilyName();
};
