#pragma once

#include "ScreenListing.h"
#include "core/IDs.h"
#include "core/XmlReader.h"
#include "setup/HostSetupFile.h"
#include "setup/SetupLink.h"
#include "setup/SetupReader.h"
#include "support/ScriptedEnvironment.h"
#include "support/TemporaryXmlFile.h"

#include <gtest/gtest.h>

/** What is read from a host setup file: whether it could be read at all, the preset its root
    names, its screens as a listing and its composition size. */
struct SetupReading
{
    bool readable = false;
    juce::String presetName, screens;
    CompositionSize size;

    /** As read today: the framework's parser once per question. */
    static SetupReading readToday (const juce::File& file)
    {
        const auto root = XmlReader::parse (file);
        return { root != nullptr, root != nullptr ? root->getStringAttribute ("presetFile") : juce::String(),
                 listScreens (SetupReader::readScreenSetup (file)), SetupReader::readCompositionSize (file) };
    }

    /** As read from one parse. */
    static SetupReading readOnce (const HostSetupFile& setup)
    {
        return { setup.getRefusal() == XmlRefusal::none, setup.getPresetName(), listScreens (setup.getScreens()),
                 setup.getCompositionSize() };
    }
};

/** Expects the file to read the same both ways. */
inline void expectReadAsToday (const juce::File& file, const juce::String& label)
{
    const auto today = SetupReading::readToday (file);
    const auto once = SetupReading::readOnce (HostSetupFile (file));

    EXPECT_EQ (once.readable, today.readable) << label;
    EXPECT_EQ (once.presetName, today.presetName) << label;
    EXPECT_EQ (once.screens, today.screens) << label;
    EXPECT_TRUE (once.size == today.size) << label << ": " << once.size.width << "x" << once.size.height
                                          << " instead of " << today.size.width << "x" << today.size.height;
}

inline void expectReadAsToday (const juce::String& text)
{
    TemporaryXmlFile file (text);
    expectReadAsToday (file.getFile(), text.substring (0, 300));
}

/** The screens node that linking made from the host's preferences before they were read from
    one parse: the framework's parser once per question. */
inline juce::ValueTree linkToday (const juce::File& hostFolder)
{
    const auto preferences = HostFolders::getPreferencesFile (hostFolder);
    const auto root = XmlReader::parse (preferences);
    const auto presetName = root != nullptr ? root->getStringAttribute ("presetFile") : juce::String();
    const auto file = root == nullptr        ? juce::File()
                      : presetName.isEmpty() ? preferences
                                             : HostFolders::getPresetFile (hostFolder, presetName);

    juce::ValueTree screens (IDs::screens);

    for (const auto& screen : SetupReader::readScreenSetup (file))
        screens.appendChild (screen.toValueTree(), nullptr);

    const auto size = SetupReader::readCompositionSize (file);
    screens.setProperty (IDs::assFile, file.getFullPathName(), nullptr);
    screens.setProperty (IDs::x, size.width, nullptr);
    screens.setProperty (IDs::y, size.height, nullptr);
    return screens;
}

/** Expects the text, as the host's preferences, to give the document the screens node it gave
    before, through linking and through a reload. */
inline void expectLinkedAsToday (const juce::String& text, const juce::String& label)
{
    TemporaryHome home;
    ScriptedEnvironment environment;
    const auto hostFolder = HostFolders (home.getDocuments()).getHostFolder (7);
    const auto preferences = HostFolders::getPreferencesFile (hostFolder);
    preferences.getParentDirectory().createDirectory();
    preferences.replaceWithText (text, false, false, nullptr);

    const auto today = linkToday (hostFolder).toXmlString();

    juce::ValueTree linked (IDs::screens);
    SetupLink (environment).fill (linked, SetupSource::hostVersion7);
    EXPECT_EQ (linked.toXmlString(), today) << label;

    CurrentHostSetup current (hostFolder);
    BandWorkers workers;
    SetupLink::reload (linked, current, workers);
    EXPECT_EQ (linked.toXmlString(), today) << label << ", reloaded";
}
