/*
 * Installs the plugins the program carries for host versions 7 and 6 from zip archives held in the
 * binary. At a normal start each version's plugin folder is checked, and the archive is unpacked
 * when a carried base name is missing. After an update, every carried plugin's .dll file is first
 * deleted through the FileRemover, with the user asked through the Environment until the deletion
 * succeeds or they give up; the archive is then unpacked with overwriting. A version whose host
 * folder does not exist is skipped on both paths.
 */
#include "PluginInstaller.h"

#include <PluginNames.h>
#include <TorvekBinaryData.h>
#include <algorithm>

namespace
{
    // This remover is the one the one-argument constructor uses; it holds no state, so one shared
    // instance serves every installer.
    struct FileSystemRemover : public PluginInstaller::FileRemover
    {
        bool deleteFile (const juce::File& file) override { return file.deleteFile(); }
    };

    FileSystemRemover fileSystemRemover;

    template <size_t size>
    juce::StringArray toStringArray (const char* const (&names)[size])
    {
        return juce::StringArray (names, (int) size);
    }

    // The archive is read straight from the embedded data without copying it. Any version but 6
    // and 7 gives null, which makes extractPlugins do nothing.
    std::unique_ptr<juce::InputStream> openArchive (int hostVersion)
    {
        // The Windows builds, for the program runs beside the host on Windows; the macOS
        // archives travel along for a macOS variant.
        switch (hostVersion)
        {
            case 7:
                return std::make_unique<juce::MemoryInputStream> (TorvekBinaryData::WinV7_zip,
                                                                  (size_t) TorvekBinaryData::WinV7_zipSize, false);
            case 6:
                return std::make_unique<juce::MemoryInputStream> (TorvekBinaryData::WinV6_zip,
                                                                  (size_t) TorvekBinaryData::WinV6_zipSize, false);
            default:
                return nullptr;
        }
    }
}

PluginInstaller::PluginInstaller (Environment& environmentToUse) : PluginInstaller (environmentToUse, fileSystemRemover)
{
}

PluginInstaller::PluginInstaller (Environment& environmentToUse, FileRemover& removerToUse)
    : environment (environmentToUse), remover (removerToUse), hosts (environment.getUserFolders().documents)
{
}

//==============================================================================
juce::StringArray PluginInstaller::getPluginNames (int hostVersion)
{
    // Any version other than 6 gets the version 7 names.
    return hostVersion == 6 ? toStringArray (PluginNames::version6) : toStringArray (PluginNames::version7);
}

bool PluginInstaller::installPlugins (bool appWasUpdated)
{
    if (appWasUpdated)
        return updatePlugins();

    // Version 7 goes first, then 6. A normal start always reports success, since nothing on this
    // path asks the user.
    installMissing (7);
    installMissing (6);
    return true;
}

juce::File PluginInstaller::findPluginFolder (int hostVersion) const
{
    // Any entry counts as the host being installed, even a file where its folder should be.
    if (! hosts.isInstalled (hostVersion))
        return {};

    return HostFolders::getPluginFolder (hosts.getHostFolder (hostVersion));
}

void PluginInstaller::installMissing (int hostVersion)
{
    const auto pluginFolder = findPluginFolder (hostVersion);

    if (pluginFolder == juce::File())
        return;

    // A plugin counts as present under any extension, but only in its own letter case.
    juce::StringArray baseNames;

    // Only files directly in the folder count, not subfolders. For example, "Foo.dll" and
    // "Foo.zip" both give the base name "Foo".
    for (const auto& file : pluginFolder.findChildFiles (juce::File::findFiles, false, "*"))
        baseNames.add (file.getFileNameWithoutExtension());

    const auto pluginNames = getPluginNames (hostVersion);
    // With no names carried, all_of is true and nothing is unpacked.
    const auto allPresent = std::all_of (pluginNames.begin(), pluginNames.end(),
                                         [&] (const juce::String& name) { return baseNames.contains (name); });

    if (! allPresent)
        extractPlugins (hostVersion, pluginFolder, false);
}

bool PluginInstaller::updatePlugins()
{
    // When the user gives up on version 7, version 6 is left untouched.
    for (const auto hostVersion : { 7, 6 })
    {
        const auto pluginFolder = findPluginFolder (hostVersion);

        if (pluginFolder == juce::File())
            continue;

        // Every plugin the program carries goes, even one the version's archive does not hold.
        auto names = getPluginNames (7);
        // mergeArray adds only the names not already present, so a plugin carried for both
        // versions is listed and deleted once.
        names.mergeArray (getPluginNames (6));

        juce::StringArray fileNames;

        for (const auto& name : names)
            fileNames.add (name + ".dll");

        if (! deletePluginFiles (pluginFolder, fileNames))
            return false;

        extractPlugins (hostVersion, pluginFolder, true);
    }

    return true;
}

bool PluginInstaller::deletePluginFiles (const juce::File& folder, const juce::StringArray& fileNames)
{
    // Each pass retries every name, and files deleted in an earlier pass no longer exist, so they
    // are skipped.
    while (! deleteExistingFiles (folder, fileNames))
    {
        const auto answer =
            environment.askUser ("Can't update plugins",
                                 "This usually happens when Resolume is running, so please close Resolume and hit OK",
                                 { "OK", "Start Without Updating" });

        // Any other answer than OK gives up for now; the next start tries again.
        if (answer != 0)
            return false;
    }

    return true;
}

bool PluginInstaller::deleteExistingFiles (const juce::File& folder, const juce::StringArray& fileNames)
{
    // A failed deletion does not stop the loop, so every file that can go is gone before the user
    // is asked.
    auto allDeleted = true;

    for (const auto& name : fileNames)
    {
        const auto file = folder.getChildFile (name);

        // A file that does not exist counts as deleted.
        if (file.existsAsFile() && ! remover.deleteFile (file))
            allDeleted = false;
    }

    return allDeleted;
}

void PluginInstaller::extractPlugins (int hostVersion, const juce::File& targetFolder, bool overwrite)
{
    auto archive = openArchive (hostVersion);

    if (archive == nullptr)
        return;

    // The zip file reads from the stream, which outlives it because it is declared first.
    juce::ZipFile zip (*archive);

    // After a failed entry, the entries behind it stay unwritten while those before it remain in
    // place.
    for (int i = 0; i < zip.getNumEntries(); ++i)
        if (zip.uncompressEntry (i, targetFolder, overwrite).failed())
            return;
}
