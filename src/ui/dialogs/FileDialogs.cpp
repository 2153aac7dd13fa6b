/*
 * Implements FileDialogs with JUCE's native file choosers and keeps a process-wide pointer to the
 * implementation that getCurrent hands out and setCurrent swaps. Each chooser blocks until the
 * user answers, then yields the chosen file, or nullopt on cancel.
 */
#include "FileDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    struct NativeFileDialogs : public FileDialogs
    {
        std::optional<juce::File> chooseFileToOpen (const juce::String& title, const juce::File& folder,
                                                    const juce::String& patterns) override
        {
            juce::FileChooser chooser (title, folder, patterns, true);

            if (chooser.browseForFileToOpen())
                return chooser.getResult();

            return std::nullopt;
        }

        std::optional<juce::File> chooseFileToSave (const juce::String& title, const juce::File& folder,
                                                    const juce::String& patterns) override
        {
            juce::FileChooser chooser (title, folder, patterns, true);

            // Passing true makes the chooser warn before an existing file is overwritten.
            if (chooser.browseForFileToSave (true))
                return chooser.getResult();

            return std::nullopt;
        }

        std::optional<juce::File> chooseFolder (const juce::String& title, const juce::File& folder) override
        {
            juce::FileChooser chooser (title, folder, {}, true);

            if (chooser.browseForDirectory())
                return chooser.getResult();

            return std::nullopt;
        }
    };

    NativeFileDialogs nativeFileDialogs;
    // The pointer does not own its target, so an installed implementation must outlive its
    // installation; it starts at the native one.
    FileDialogs* currentFileDialogs = &nativeFileDialogs;
}

FileDialogs& FileDialogs::getCurrent()
{
    return *currentFileDialogs;
}

void FileDialogs::setCurrent (FileDialogs* dialogs)
{
    currentFileDialogs = dialogs != nullptr ? dialogs : &nativeFileDialogs;
}
