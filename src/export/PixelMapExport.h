#pragma once

#include "core/AtomicFile.h"
#include "core/CompositionSize.h"
#include "core/Environment.h"
#include "setup/Screen.h"

/** Exports pixel maps of the setup as PNG files: the input map of the whole composition, and
    one output map per screen. Every enabled slice is drawn with the colour of its place among
    all the enabled slices, so that it looks the same in both kinds of map.

    Both exports ask for the place to write with a chooser starting at the folder the user
    chose last (the desktop at first), and remember the folder of their choice.
*/
class PixelMapExport
{
public:
    /** Asks through the environment, and finds the user's folders there. */
    explicit PixelMapExport (Environment& environment);

    /** Asks where to write, then writes the input map. Says why when there is none to write or
        it cannot be written. */
    void exportInputMap (const juce::String& setupName, const juce::Array<Screen>& screens,
                         CompositionSize compositionSize);

    /** Asks for a folder, then writes an output map per enabled screen into it. Says which
        could not be made, and why. */
    void exportOutputMaps (const juce::Array<Screen>& screens);

    /** The folder the next chooser starts at: the one chosen last, the desktop at first. */
    juce::File getStartFolder() const;

    //==============================================================================
    /** The composition with every exported slice at its input position; an invalid image when
        the composition has no size a map can have. Large slices show the logo folder's first
        image, if it has one. */
    static juce::Image drawInputMap (const juce::Array<Screen>& screens, CompositionSize compositionSize,
                                     const juce::File& logoFolder);

    /** The screen's output with each of its exported slices at its output position; an invalid
        image when the screen has no size a map can have. */
    static juce::Image drawOutputMap (const Screen& screen, const juce::Array<Slice>& exportedSlices,
                                      const juce::File& logoFolder);

    /** Replaces the file with the image as PNG, whole or not at all; the reason when it could
        not. */
    static juce::Result writePng (Disk& disk, const juce::Image& image, const juce::File& file);

    /** The output map file of a screen in the folder: the screen's name with ".png", made a
        legal file name of the folder itself (unchanged when it already is one). */
    static juce::File getOutputMapFile (const juce::File& folder, const juce::String& screenName);

    /** The largest side of a map, in pixels: as large as the graphics cards' textures go. */
    static constexpr int largestSide = 16384;

private:
    juce::File getLogoFolder() const;
    void tellWhyNot (const juce::String& reason);

    Environment& environment;
    juce::File lastExportFolder; // shared by both exports, for this run only
};
