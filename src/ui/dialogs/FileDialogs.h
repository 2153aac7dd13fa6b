#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The operating system's file choosers. The program uses the native ones; tests install an
    implementation that answers at once. Each returns nothing when the user cancels.
*/
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    virtual std::optional<juce::File> chooseFileToOpen (const juce::String& title, const juce::File& folder,
                                                        const juce::String& patterns) = 0;

    /** The chooser itself asks before an existing file is overwritten. The start may also be
        a file, whose name the chooser then offers. */
    virtual std::optional<juce::File> chooseFileToSave (const juce::String& title, const juce::File& folder,
                                                        const juce::String& patterns) = 0;

    virtual std::optional<juce::File> chooseFolder (const juce::String& title, const juce::File& folder) = 0;

    static FileDialogs& getCurrent();

    /** Replaces the native choosers, for tests; nullptr goes back to them. */
    static void setCurrent (FileDialogs* dialogs);
};
