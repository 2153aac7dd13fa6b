#pragma once

#include "HostSetupFile.h"

/** The setup the host of a folder uses now, read from one parse of each file it takes: the
    preferences, and the preset they name when they name one. Its screens come as records and
    as the nodes a document holds, with the records those nodes decode to, so that the thread
    that reads it also does the work of taking it in.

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

    /** A node of the document's screens for each screen, not part of any tree. Taking one into a
        document hands it over: use them once. */
    const juce::Array<juce::ValueTree>& getScreenNodes() const noexcept { return nodes; }

    /** The nodes, taken once, leaving none: those that a document did not take are freed
        wherever the taker lets them go. */
    juce::Array<juce::ValueTree> takeScreenNodes() { return std::move (nodes); }

    /** What the nodes decode to as they were read, as a document's screens are decoded; taken
        once, leaving none. */
    juce::Array<Screen> takeStoredScreens() { return std::move (stored); }

private:
    juce::File file, refusedFile;
    std::unique_ptr<const HostSetupFile> setup;
    juce::Array<juce::ValueTree> nodes;
    juce::Array<Screen> stored;

    JUCE_DECLARE_NON_COPYABLE (CurrentHostSetup)
};
