#pragma once

#include "PixelMapJob.h"
#include "core/Environment.h"

/** Exports pixel maps of the setup as PNG files: the input map of the whole composition, and
    one output map per screen. Every enabled slice is drawn with the colour of its place among
    all the enabled slices, so that it looks the same in both kinds of map.

    Both exports ask for the place to write with a chooser starting at the folder the user
    chose last (the desktop at first, where there is one), and remember the folder of their choice. The asking
    happens on the message thread; the drawing, encoding and writing in a PixelMapJob, which
    tells the user through the environment which maps it could not make or write, and why.
*/
class PixelMapExport
{
public:
    /** Asks through the environment, and finds the user's folders there. */
    explicit PixelMapExport (Environment& environment);

    /** Asks where to write, then starts the job that writes the input map. Nothing when there
        is no map to write (it says why) or the user cancels the chooser. */
    std::unique_ptr<PixelMapJob> startInputMap (const juce::String& setupName, const juce::Array<Screen>& screens,
                                                CompositionSize compositionSize);

    /** Asks for a folder, then starts the job that writes an output map per enabled screen into
        it. Nothing when the user cancels the chooser. */
    std::unique_ptr<PixelMapJob> startOutputMaps (const juce::Array<Screen>& screens);

    /** The folder the next chooser starts at: the one chosen last, the desktop at first; the
        documents folder when the one it would be is missing. */
    juce::File getStartFolder() const;

    /** What an export wrote, for the user: the file when it wrote one, else the folder and how
        many maps went there; empty when it wrote none and was not cancelled. */
    static juce::String describe (const PixelMapJob::Outcome& outcome);

    /** The output map file of a screen in the folder: the screen's name with ".png", made a
        legal file name of the folder itself (unchanged when it already is one). */
    static juce::File getOutputMapFile (const juce::File& folder, const juce::String& screenName);

private:
    std::unique_ptr<PixelMapJob> startJob (std::vector<PixelMapJob::Task> tasks, const juce::String& headline);
    juce::File getLogoFolder() const;

    Environment& environment;
    juce::File lastExportFolder; // shared by both exports, for this run only
};
