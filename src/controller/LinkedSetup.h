#pragma once

#include "core/BackgroundReader.h"
#include "document/DataManager.h"
#include "setup/OutputSetupWatcher.h"
#include "setup/SetupLink.h"

/** The document's output setup: linking its screens to a setup file, following the host while
    the file changes, and the screens as slice records, decoded once for every change of them.

    Following the host reads its setup on a thread of its own; only taking it into the document
    runs on the message thread.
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

    /** Reads the setup the host uses now on a thread of its own, then hands it to whenRead on the
        message thread. A newer read supersedes one still under way, whose result is dropped. */
    void readHostSetup (std::function<void (CurrentHostSetup&)> whenRead);

    /** Returns once no read of the host's setup is under way, after handing over the newest. */
    void waitForHostSetup();

    /** Takes a setup read from the host into the document when it is the linked one; false,
        changing nothing, otherwise. The setup is used up. */
    bool reload (CurrentHostSetup& current);

    /** The file of the setup read last, when it was refused for a reason the user should hear
        of: not for one missing, or caught while it is written. */
    const std::optional<SetupLink::Refusal>& getRefusal() const noexcept { return refusal; }

    /** Called after each read of a setup that was refused for such a reason, and after the first
        read that follows it. */
    std::function<void()> onRefusal;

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
    void noteRead (const SetupLink::Refusal& read);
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
    std::optional<SetupLink::Refusal> refusal;

    // Last, so that no read is under way once the members it hands its result to are gone.
    BackgroundReader hostSetupReader;
    BandWorkers screenComparers;

    JUCE_DECLARE_NON_COPYABLE (LinkedSetup)
};
