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

    if (presetName.isEmpty())
    {
        file = preferences;
        return;
    }

    file = HostFolders::getPresetFile (hostFolder, presetName);
    setup = std::make_unique<const HostSetupFile> (file);

    if (setup->getRefusal() != XmlRefusal::none)
        refusedFile = file;
}
