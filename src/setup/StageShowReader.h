#pragma once

#include "Screen.h"
#include "core/CompositionSize.h"

/** Reads the stage show of the other stage application, in which controllable assets stand
    on the stage floor. Seen from above, each asset becomes a 50 x 50 pixel square slice,
    one stage unit being 100 composition pixels, all on one screen.
*/
class StageShowReader
{
public:
    /** "Kestova/show.xml" in the user's documents folder; it need not exist. */
    static juce::File getStageShowFile (const juce::File& documentsFolder);

    /** One screen holding a slice per asset, or nothing when the file is missing or not XML. */
    static juce::Array<Screen> readStageShow (const juce::File& showFile);

    /** Moves the slices so that their common bounds start at the origin, and returns the size
        of those bounds in whole pixels. */
    static CompositionSize normaliseStageShow (juce::Array<Screen>& screens);

    /** The id of the one screen, which no host screen has. */
    static constexpr juce::int64 screenId = -1;

    static constexpr float squareSide = 50.0f;
    static constexpr float pixelsPerStageUnit = 100.0f;

private:
    static Slice readAsset (const juce::XmlElement& asset);
};
