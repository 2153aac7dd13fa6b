#pragma once

#include "Screen.h"
#include "core/CompositionSize.h"

/** Reads the host's Advanced Output setup file: its screens with their slices, and the
    composition size. It only reads; the host's files are never written.

    Element names are matched without regard to case, attribute names and the values that
    select a parameter exactly. Anything missing or unreadable takes its default, so the
    readers never fail; each call parses the whole file again.
*/
class SetupReader
{
public:
    /** The screens in file order; empty when the file holds nothing usable. */
    static juce::Array<Screen> readScreenSetup (const juce::File& file);

    /** The composition width and height; 1920 x 1080 for what the file does not give. */
    static CompositionSize readCompositionSize (const juce::File& file);

    /** Appends the point of a `v` element; a missing coordinate is 0. */
    static void readSetupPoint (const juce::XmlElement& v, Slice::Points& points);

    static constexpr CompositionSize defaultCompositionSize { 1920, 1080 };

private:
    static Screen readScreen (const juce::XmlElement& element);
    static Slice readSlice (const juce::XmlElement& element);
    static void readParameterGroup (const juce::XmlElement& group, bool isDmxSlice, Slice& slice);
    static void readRect (const juce::XmlElement* rect, Slice::Points& points, float& orientation);
    static void readPointChain (const juce::XmlElement& start, std::initializer_list<const char*> chain,
                                Slice::Points& points);
};
