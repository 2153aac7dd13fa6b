#include "PluginInstaller.h"

#include "setup/HostFolders.h"
#include "ui/dialogs/DialogPresenter.h"

#include <TorvekBinaryData.h>
#include <algorithm>

namespace
{
    struct FileSystemRemover : public PluginInstaller::FileRemover
    {
        bool deleteFile (const juce::File& file) override { return file.deleteFile(); }
    };

    FileSystemRemover fileSystemRemover;

    const juce::String pluginFolderName ("Extra Effects");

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

PluginInstaller::PluginInstaller() : remover (fileSystemRemover) {}

PluginInstaller::PluginInstaller (FileRemover& removerToUse) : remover (removerToUse) {}

//==============================================================================
void PluginInstaller::installPlugins (const juce::StringArray& pluginNames, bool appWasUpdated)
{
    if (appWasUpdated)
    {
        updatePlugins (pluginNames);
        return;
    }

    installMissing (7, pluginNames);
    installMissing (6, pluginNames);
}

juce::File PluginInstaller::findPluginFolder (int hostVersion)
{
    const auto hostFolder = HostFolders::getHostFolder (hostVersion);

    // Any entry counts as the host being installed, even a file where its folder should be.
    if (hostFolder.getFullPathName().isEmpty() || ! hostFolder.exists())
        return {};

    return hostFolder.getChildFile (pluginFolderName);
}

void PluginInstaller::installMissing (int hostVersion, const juce::StringArray& pluginNames)
{
    const auto pluginFolder = findPluginFolder (hostVersion);

    if (pluginFolder == juce::File())
        return;

    // A plugin counts as present under any extension, but only in its own letter case.
    juce::StringArray baseNames;

    for (const auto& file : pluginFolder.findChildFiles (juce::File::findFiles, false, "*"))
        baseNames.add (file.getFileNameWithoutExtension());

    const auto allPresent = std::all_of (pluginNames.begin(), pluginNames.end(),
                                         [&] (const juce::String& name) { return baseNames.contains (name); });

    if (! allPresent)
        extractPlugins (hostVersion, pluginFolder, false);
}

void PluginInstaller::updatePlugins (const juce::StringArray& pluginNames)
{
    for (const auto hostVersion : { 7, 6 })
    {
        const auto pluginFolder = findPluginFolder (hostVersion);

        if (pluginFolder == juce::File())
            continue;

        juce::StringArray fileNames;

        for (const auto& name : pluginNames)
            fileNames.add (name + ".dll");

        deletePluginFiles (pluginFolder, fileNames);
        extractPlugins (hostVersion, pluginFolder, true);
    }
}

void PluginInstaller::deletePluginFiles (const juce::File& folder, const juce::StringArray& fileNames)
{
    while (! deleteExistingFiles (folder, fileNames))
        DialogPresenter::getInstance().showDialog (
            "Can't update plugins",
            "This usually happens when Resolume is running, so please close Resolume and hit OK", { "OK" });
}

bool PluginInstaller::deleteExistingFiles (const juce::File& folder, const juce::StringArray& fileNames)
{
    auto allDeleted = true;

    for (const auto& name : fileNames)
    {
        const auto file = folder.getChildFile (name);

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

    juce::ZipFile zip (*archive);

    for (int i = 0; i < zip.getNumEntries(); ++i)
        if (zip.uncompressEntry (i, targetFolder, overwrite).failed())
            return;
}
