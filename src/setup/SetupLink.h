#pragma once

#include "CurrentHostSetup.h"
#include "HostFolders.h"
#include "core/BandWorkers.h"
#include "core/Environment.h"

/** The link between a document's `screens` node and the setup file its screens were copied
    from: choosing that file, copying it in, and following the host when its setup changes.

    The node is written without the undo history; linking is not an edit the user undoes.
*/
class SetupLink
{
public:
    /** Takes the user's folders from the environment, and asks through it when it must. */
    explicit SetupLink (Environment& environment);

    /** Where an unlinked document takes its setup from. Without a choice to make that is the one
        host installed, or the stage show when no host is; otherwise the user is asked. none when
        there is nothing to link or the user chose nothing.
    */
    SetupSource askSource();

    /** A file of the setup that was not read, and why. */
    struct Refusal
    {
        juce::File file;
        XmlRefusal reason = XmlRefusal::none;
    };

    /** Copies the setup of the source into the node, after any screens it holds, and records the
        linked file and the composition size. Returns the refusal of the file that was read. */
    Refusal fill (juce::ValueTree& screens, SetupSource source) const;

    /** True when the node holds screens: a node without them counts as not linked. */
    static bool isLinked (const juce::ValueTree& screens);

    /** The file the node was copied from; an empty file when it names none. */
    static juce::File getLinkedFile (const juce::ValueTree& screens);

    /** The host folder whose current setup a reload of the node reads: that of the host version
        the linked file belongs to. */
    juce::File getReloadFolder (const juce::ValueTree& screens) const;

    /** Replaces the node's screens with the setup the host uses now, read beforehand, when that is
        the linked one: the same file, or one sharing a screen id, as when the host moves between
        its preferences and a preset. Screens switched off in the document stay off. Returns false,
        leaving the node alone, when the host's setup is another one or was refused. A screen
        that is the same as before keeps its node. The workers compare the screens.
    */
    static bool reload (juce::ValueTree& screens, const CurrentHostSetup& current, BandWorkers& workers);

    /** The node's screens with all their slices, in document order. */
    static juce::Array<Screen> readScreens (const juce::ValueTree& screens);

    /** The linked file's name without its extension. */
    static juce::String getSetupName (const juce::ValueTree& screens);

    /** The composition size stored in the node; 0 for what it does not hold. */
    static CompositionSize getCompositionSize (const juce::ValueTree& screens);

    /** Copies a setup that was read already into the node, after any screens it holds, and
        records the file it came from and its composition size, as linking does. */
    static void copyIn (juce::ValueTree& screens, const juce::File& file, const juce::Array<Screen>& setup,
                        CompositionSize size);

private:
    juce::File getStageShowFile() const;

    static void addScreens (juce::ValueTree& screens, const juce::Array<Screen>& setup);
    static void setLink (juce::ValueTree& screens, const juce::File& file, CompositionSize size);
    static bool sharesScreen (const juce::ValueTree& screens, const juce::Array<Screen>& setup);
    static juce::Array<juce::int64> getSwitchedOffScreens (const juce::ValueTree& screens);

    Environment& environment;
    const HostFolders hosts;
};
