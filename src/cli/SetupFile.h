#pragma once

#include "core/CompositionSize.h"
#include "setup/Screen.h"

/** A setup file named on the command line, read with the program's own readers: a host's setup
    (its preferences file, followed to the preset it names, or a preset itself) or a stage show.

    Unlike linking in the window, which takes whatever it finds, a file that holds neither is
    refused, with a reason that names the file.
*/
struct SetupFile
{
    enum class Kind
    {
        hostSetup,
        stageShow
    };

    /** The file the setup was read from: the preset, when a host's preferences name one. */
    juce::File file;
    Kind kind = Kind::hostSetup;
    juce::Array<Screen> screens;
    CompositionSize compositionSize;

    /** Why nothing could be read; empty when the setup was read. */
    juce::String problem;

    bool wasRead() const { return problem.isEmpty(); }

    /** Reads the file the user named. */
    static SetupFile read (const juce::File& named);

private:
    static SetupFile readHostPreferences (const juce::File& preferences, const juce::String& presetName);
    static SetupFile readHostSetup (const juce::File& file);
    static SetupFile readStageShow (const juce::File& file);
    static SetupFile refuse (const juce::File& file, const juce::String& reason);
};
