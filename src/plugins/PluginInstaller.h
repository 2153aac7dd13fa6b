#pragma once

#include "core/Environment.h"
#include "setup/HostFolders.h"

/** Puts the host's effect plugins that the program carries into the plugin folder of every
    host version on the machine.

    At a normal start the plugins are unpacked beside whatever is there when any of them is
    missing, leaving existing files alone. After an update of the program the old plugins are
    deleted and the new ones unpacked over them. A running host holds its plugin files open,
    so the user is asked to close it for as long as they cannot be deleted.
*/
class PluginInstaller
{
public:
    /** Deletes plugin files. The program deletes them for real; tests stand in for a host
        that holds them open.
    */
    class FileRemover
    {
    public:
        virtual ~FileRemover() = default;

        /** True when the file is gone. */
        virtual bool deleteFile (const juce::File& file) = 0;
    };

    /** An installer that deletes files for real. */
    explicit PluginInstaller (Environment& environment);

    PluginInstaller (Environment& environment, FileRemover& remover);

    //==============================================================================
    /** The base names of the plugins carried for host version 6 or 7. */
    static juce::StringArray getPluginNames (int hostVersion);

    /** Replaces the plugins after an update of the program, otherwise installs missing ones.
        May wait for the user to close the host; false when the user chose to start without
        the update. */
    bool installPlugins (bool appWasUpdated);

    /** Unpacks the version's plugins, without overwriting, when any of them is missing from
        its plugin folder. Only the base names of the files there count.
    */
    void installMissing (int hostVersion);

    /** Deletes every plugin the program carries from the plugin folders and unpacks each
        version's anew, for version 7 first, then 6. False when the user gave up. */
    bool updatePlugins();

    /** Deletes those of the files that exist, asking the user to close the host and trying
        again for as long as any of them cannot be deleted; false, leaving the rest, when the
        user chose to start without updating.
    */
    bool deletePluginFiles (const juce::File& folder, const juce::StringArray& fileNames);

    /** Unpacks the archive of host version 6 or 7 into the folder, creating it when missing.
        Stops at the first entry that cannot be written.
    */
    static void extractPlugins (int hostVersion, const juce::File& targetFolder, bool overwrite);

private:
    /** The plugin folder of an installed host version, or an empty file when it is not installed. */
    juce::File findPluginFolder (int hostVersion) const;

    bool deleteExistingFiles (const juce::File& folder, const juce::StringArray& fileNames);

    Environment& environment;
    FileRemover& remover;
    const HostFolders hosts;

    JUCE_DECLARE_NON_COPYABLE (PluginInstaller)
};
