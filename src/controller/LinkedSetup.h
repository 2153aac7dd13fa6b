#pragma once

#include "document/DataManager.h"
#include "setup/OutputSetupWatcher.h"
#include "setup/SetupLink.h"

/** The document's output setup: linking its screens to a setup file, following the host while
    the file changes, and the screens as slice records, decoded once for every change of them.
*/
class LinkedSetup : private juce::ValueTree::Listener
{
public:
    /** Asks through the environment when it must; the screens live in the data's document. */
    LinkedSetup (Environment& environment, DataManager& data);
    ~LinkedSetup() override;

    /** Copies a setup into a document whose screens node holds none, asking which one when the
        source is ambiguous, then watches the linked file. False when there was nothing to link
        or the user chose nothing. */
    bool link();

    /** Takes the host's current setup into the document when it is the linked one; false,
        changing nothing, otherwise. */
    bool reload();

    /** Whether the document's screens node holds screens. */
    bool isLinked() const;

    /** Called once for each tick of the watcher in which a watched file changed. */
    std::function<void()> onChange;

    OutputSetupWatcher& getWatcher() noexcept { return watcher; }

    /** The document's screens with all their slices, in setup order. The list stays valid until
        the screens change. */
    const juce::Array<Screen>& getScreens() const;

    int getSliceCount() const;
    juce::String getSetupName() const;
    CompositionSize getCompositionSize() const;

private:
    juce::ValueTree getScreensNode() const;
    void screensMayHaveChanged (const juce::ValueTree& tree);
    bool takeEnabledFlag (const juce::ValueTree& tree);

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override;
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override;
    void valueTreeRedirected (juce::ValueTree&) override;

    DataManager& data;
    SetupLink setupLink;
    OutputSetupWatcher watcher;
    mutable std::optional<juce::Array<Screen>> screens;

    JUCE_DECLARE_NON_COPYABLE (LinkedSetup)
};
