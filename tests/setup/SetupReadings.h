#pragma once

#include "ScreenListing.h"
#include "core/XmlReader.h"
#include "setup/HostSetupFile.h"
#include "setup/SetupReader.h"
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
