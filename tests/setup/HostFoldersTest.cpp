#include "HostFiles.h"

#include "support/JucePrinters.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace
{
    juce::File documents()
    {
        return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    }
}

TEST (HostFoldersTest, eachVersionHasItsFolderInTheDocuments)
{
    EXPECT_EQ (HostFolders::getHostFolder (6), documents().getChildFile ("Resolume Arena 6"));
    EXPECT_EQ (HostFolders::getHostFolder (7), documents().getChildFile ("Resolume Arena"));
    EXPECT_EQ (HostFolders::getHostFolder (5), documents());
    EXPECT_EQ (HostFolders::getHostFolder (0), documents());
}

TEST (HostFoldersTest, detectsWhichHostFoldersExist)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        int expected;
    };

    const Case cases[] = {
        { "none", [] {}, 0 },
        { "version 6", [] { HostFolders::getHostFolder (6).createDirectory(); }, 6 },
        { "version 7", [] { HostFolders::getHostFolder (7).createDirectory(); }, 7 },
        { "a file where the version 7 folder goes", [] { HostFolders::getHostFolder (7).create(); }, 7 },
        { "both",
          []
          {
              HostFolders::getHostFolder (6).createDirectory();
              HostFolders::getHostFolder (7).createDirectory();
          },
          -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TemporaryHome home;
        documents().createDirectory();
        c.arrange();

        EXPECT_EQ (HostFolders::detectHostVersions(), c.expected);
    }
}

TEST (HostFoldersTest, findsTheSetupTheHostUsesNow)
{
    const auto host = HostFolders::getHostFolder (7);
    const auto preferences = HostFolders::getPreferencesFile (host);
    const auto presets = host.getChildFile ("Presets/Advanced Output");

    struct Case
    {
        const char* name;
        juce::String preferencesText; // empty: no preferences file
        juce::File expected;
    };

    const Case cases[] = {
        { "no preferences", {}, {} },
        { "preferences that are not XML", "<XmlState presetFile=\"Stage\"", {} },
        { "preferences without a preset", "<XmlState name=\"AdvancedOutput\"><ScreenSetup/></XmlState>", preferences },
        { "an empty preset name", "<XmlState presetFile=\"\"/>", preferences },
        { "a preset, which need not exist", "<XmlState presetFile=\"Stage Left\"/>",
          presets.getChildFile ("Stage Left.xml") },
        { "a preset climbing out of the preset folder",
          "<XmlState presetFile=\"../../Preferences/AdvancedOutput\"/>",
          {} },
        { "a preset at an absolute path", "<XmlState presetFile=\"/etc/hosts\"/>", {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        preferences.deleteFile();

        if (c.preferencesText.isNotEmpty())
            HostFiles::write (preferences, c.preferencesText);

        EXPECT_EQ (HostFolders::findSetupFile (host), c.expected);
    }
}

TEST (HostFoldersTest, aFolderWhereThePreferencesGoIsNoSetup)
{
    const auto host = HostFolders::getHostFolder (6);
    HostFolders::getPreferencesFile (host).createDirectory();

    EXPECT_EQ (HostFolders::findSetupFile (host), juce::File());
}
