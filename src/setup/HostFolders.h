#pragma once

#include <juce_core/juce_core.h>

/** Where the host application keeps its files: one folder per major version in the user's
    documents, each with the preferences file that names the output setup in use, and the
    folder its effect plugins are loaded from.
*/
class HostFolders
{
public:
    explicit HostFolders (const juce::File& documentsFolder);

    /** The host folder of version 6 or 7; the documents folder itself for any other version. */
    juce::File getHostFolder (int version) const;

    /** 0 when neither host folder exists, 6 or 7 when only that one does, -1 when both do. */
    int detectHostVersions() const;

    /** Whether the host folder of version 6 or 7 exists; any entry counts, even a file. */
    bool isInstalled (int version) const;

    /** The preset of this name in the host folder's preset folder; it need not exist. An empty
        file when the name leads outside that folder. */
    static juce::File getPresetFile (const juce::File& hostFolder, const juce::String& presetName);

    /** The host version a linked file belongs to, judged from its path: 6 or 7. */
    static int getVersionOf (const juce::String& linkedPath);

    /** The preferences file inside a host folder. */
    static juce::File getPreferencesFile (const juce::File& hostFolder);

    /** The folder inside a host folder that the host loads its effect plugins from. */
    static juce::File getPluginFolder (const juce::File& hostFolder);

private:
    juce::File documents;
};
