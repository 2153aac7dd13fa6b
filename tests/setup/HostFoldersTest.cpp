/*
 * Checks where each host version's folder lies in the test's documents and which host versions are
 * detected from the folders that exist. It also checks which file CurrentHostSetup takes as the
 * setup in use, going by the preferences file.
 */
#include "HostFiles.h"
#include "setup/CurrentHostSetup.h"

#include "support/JucePrinters.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

using HostFiles::documents;
using HostFiles::hosts;

TEST (HostFoldersTest, eachVersionHasItsFolderInTheDocuments)
{
    EXPECT_EQ (hosts().getHostFolder (6), documents().getChildFile ("Resolume Arena 6"));
    EXPECT_EQ (hosts().getHostFolder (7), documents().getChildFile ("Resolume Arena"));
    // Versions without a folder of their own give the documents folder itself.
    EXPECT_EQ (hosts().getHostFolder (5), documents());
    EXPECT_EQ (hosts().getHostFolder (0), documents());
}

TEST (HostFoldersTest, detectsWhichHostFoldersExist)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        int expected;
    };

    // Any entry at a version's path counts, even a plain file; with both versions present the
    // result is -1 rather than either number.
    const Case cases[] = {
        { "none", [] {}, 0 },
        { "version 6", [] { hosts().getHostFolder (6).createDirectory(); }, 6 },
        { "version 7", [] { hosts().getHostFolder (7).createDirectory(); }, 7 },
        { "a file where the version 7 folder goes", [] { hosts().getHostFolder (7).create(); }, 7 },
        { "both",
          []
          {
              hosts().getHostFolder (6).createDirectory();
              hosts().getHostFolder (7).createDirectory();
          },
          -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh home for each case, then its documents folder, so each arrange step starts from
        // an empty folder.
        TemporaryHome home;
        documents().createDirectory();
        c.arrange();

        EXPECT_EQ (hosts().detectHostVersions(), c.expected);
    }
}

TEST (HostFoldersTest, findsTheSetupTheHostUsesNow)
{
    const auto host = hosts().getHostFolder (7);
    const auto preferences = HostFolders::getPreferencesFile (host);
    const auto presets = host.getChildFile ("Presets/Advanced Output");

    struct Case
    {
        const char* name;
        juce::String preferencesText; // empty: no preferences file
        juce::File expected;
    };

    // Preferences that don't parse, or a preset name leading outside the preset folder or to an
    // absolute path, give no file. Preferences without a preset name, or with an empty one, are
    // the setup themselves, and a named preset maps to "<name>.xml" in the preset folder whether
    // it exists or not.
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
        // Deleted each round because the cases share one home and an empty text stands for no
        // preferences file.
        preferences.deleteFile();

        if (c.preferencesText.isNotEmpty())
            HostFiles::write (preferences, c.preferencesText);

        EXPECT_EQ (CurrentHostSetup (host).getFile(), c.expected);
    }
}

TEST (HostFoldersTest, aFolderWhereThePreferencesGoIsNoSetup)
{
    const auto host = hosts().getHostFolder (6);
    HostFolders::getPreferencesFile (host).createDirectory();

    EXPECT_EQ (CurrentHostSetup (host).getFile(), juce::File());
}
