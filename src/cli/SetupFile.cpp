/*
 * Decides what kind of setup a named file holds and reads it with the matching reader, turning
 * each failure into a SetupFile whose problem names the file. read checks existence and XML first,
 * then tries in order a preset named by preferences, a host setup and a stage show; the first
 * match wins. Preferences are followed only from the host's own preferences file, and the preset
 * must lie in its preset folder, exist and hold a setup. Every refusal goes through refuse, so
 * problem is never empty after a failure.
 */
#include "SetupFile.h"

#include "core/XmlReader.h"
#include "setup/HostFolders.h"
#include "setup/SetupReader.h"
#include "setup/StageShowReader.h"

namespace
{
    // What tells the kinds of file apart, as their readers look for it.
    constexpr auto presetAttribute = "presetFile";
    constexpr auto setupTag = "ScreenSetup";
    constexpr auto stageShowAssetsTag = "assets";

    juce::String quoted (const juce::File& file)
    {
        return "\"" + file.getFullPathName() + "\"";
    }

    bool holdsHostSetup (const juce::XmlElement& root)
    {
        // True when the root is the setup element itself or has one as a direct child; deeper
        // elements are not searched.
        return root.hasTagName (setupTag) || root.getChildByName (setupTag) != nullptr;
    }
}

SetupFile SetupFile::read (const juce::File& named)
{
    if (! named.existsAsFile())
        return refuse (named, "is not a file");

    const auto root = XmlReader::parse (named);

    if (root == nullptr)
        return refuse (named, "cannot be read as XML");

    // The host follows a preset named by its preferences, even when they hold a setup too.
    if (const auto presetName = root->getStringAttribute (presetAttribute); presetName.isNotEmpty())
        return readHostPreferences (named, presetName);

    if (holdsHostSetup (*root))
        return readHostSetup (named);

    // Checked only after the host tests, so a file holding both a setup and assets reads as a host
    // setup.
    if (root->getChildByName (stageShowAssetsTag) != nullptr)
        return readStageShow (named);

    return refuse (named, "holds neither a host's output setup nor a stage show");
}

SetupFile SetupFile::readHostPreferences (const juce::File& preferences, const juce::String& presetName)
{
    // Two levels above the preferences file: Host/Preferences/AdvancedOutput.xml gives Host, where
    // HostFolders looks for the preferences and the preset.
    const auto hostFolder = preferences.getParentDirectory().getParentDirectory();

    // The preset is looked up where the host keeps it, so only the host's own preferences file
    // can name one.
    if (HostFolders::getPreferencesFile (hostFolder) != preferences)
        return refuse (preferences, "names the preset \"" + presetName
                                        + "\", which only the preferences file of a host folder can follow");

    const auto preset = HostFolders::getPresetFile (hostFolder, presetName);

    // HostFolders returns an empty File for a preset name that leads outside the preset folder.
    if (preset == juce::File())
        return refuse (preferences,
                       "names the preset \"" + presetName + "\", which lies outside the host's preset folder");

    if (! preset.existsAsFile())
        return refuse (preferences, "names the preset " + quoted (preset) + ", which does not exist");

    const auto root = XmlReader::parse (preset);

    // The preset is parsed here only to check it; readHostSetup then reads it again through
    // SetupReader.
    if (root == nullptr || ! holdsHostSetup (*root))
        return refuse (preset, "is not a host's output setup");

    return readHostSetup (preset);
}

SetupFile SetupFile::readHostSetup (const juce::File& file)
{
    SetupFile setup;
    setup.file = file;
    setup.screens = SetupReader::readScreenSetup (file);
    setup.compositionSize = SetupReader::readCompositionSize (file);
    return setup;
}

SetupFile SetupFile::readStageShow (const juce::File& file)
{
    SetupFile setup;
    setup.file = file;
    setup.kind = Kind::stageShow;
    setup.screens = StageShowReader::readStageShow (file);
    // Gets the screens just read and its result becomes the composition size, so the screens must
    // be read first.
    setup.compositionSize = StageShowReader::normaliseStageShow (setup.screens);
    return setup;
}

SetupFile SetupFile::refuse (const juce::File& file, const juce::String& reason)
{
    SetupFile setup;
    setup.file = file;
    // "/a/b.xml" with "is not a file" gives "\"/a/b.xml\" is not a file."; kind stays hostSetup
    // and the screens stay empty.
    setup.problem = quoted (file) + " " + reason + ".";
    return setup;
}
