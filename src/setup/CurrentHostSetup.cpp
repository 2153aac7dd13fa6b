/*
 * Parses the host's preferences and, when they name a preset, parses that preset in their place. A
 * refusal at either step records that file and stops, leaving no screen nodes.
 */
#include "CurrentHostSetup.h"

#include "HostFolders.h"

CurrentHostSetup::CurrentHostSetup (const juce::File& hostFolder)
{
    const auto preferences = HostFolders::getPreferencesFile (hostFolder);
    setup = std::make_unique<const HostSetupFile> (preferences);

    if (setup->getRefusal() != XmlRefusal::none)
    {
        refusedFile = preferences;
        return;
    }

    const auto presetName = setup->getPresetName();

    // An empty name means the screens are in the preferences themselves.
    if (presetName.isEmpty())
    {
        file = preferences;
    }
    else
    {
        file = HostFolders::getPresetFile (hostFolder, presetName);
        setup = std::make_unique<const HostSetupFile> (file);
    }

    if (setup->getRefusal() != XmlRefusal::none)
    {
        refusedFile = file;
        return;
    }

    for (const auto& screen : setup->getScreens())
    {
        nodes.add (screen.toValueTree());
        stored.add (Screen::fromValueTree (nodes.getLast()));
    }
}
