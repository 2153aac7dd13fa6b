#pragma once

#include <juce_core/juce_core.h>

/** A new, empty folder among the system's temporary files, deleted with everything in it when
    this goes: a place for files that a command needs while it runs and nobody keeps.
*/
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();

    const juce::File& getFolder() const noexcept { return folder; }

private:
    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (ScratchFolder)
};
