#pragma once

#include "HostSetupFile.h"

/** The setup the host of a folder uses now, read from one parse of each file it takes: the
    preferences, and the preset they name when they name one.

    It holds no reference to the files, so it may be read on one thread and used on another.
*/
class CurrentHostSetup
{
public:
    explicit CurrentHostSetup (const juce::File& hostFolder);

    /** The preset the preferences name, or the preferences file itself. An empty file when the
        preferences are refused, or name a preset outside the host's preset folder. */
    const juce::File& getFile() const noexcept { return file; }

    /** The file that was refused, preferences or preset; an empty file when none was. */
    const juce::File& getRefusedFile() const noexcept { return refusedFile; }

    /** Why the setup was not read; XmlRefusal::none when it was. */
    XmlRefusal getRefusal() const noexcept { return setup->getRefusal(); }

    /** The screens in file order; empty when the setup was refused or holds none. */
    const juce::Array<Screen>& getScreens() const noexcept { return setup->getScreens(); }

    CompositionSize getCompositionSize() const noexcept { return setup->getCompositionSize(); }

private:
    juce::File file, refusedFile;
    std::unique_ptr<const HostSetupFile> setup;

    JUCE_DECLARE_NON_COPYABLE (CurrentHostSetup)
};
