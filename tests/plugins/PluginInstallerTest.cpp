/*
 * Tests the plugin installer inside a temporary home. On a normal start it fills in the missing
 * plugin files of each host version, and on an update it deletes the named plugins and unpacks the
 * archive over them. When a file can't be deleted it asks the user through a scripted environment.
 * The helpers write, read and list a host's plugin folder, and the fixture shares one
 * ScriptedEnvironment between the installer and the checks on the questions shown. RunningHost
 * replaces the file remover so a test decides when deletion succeeds, and the last test opens the
 * embedded archives and compares their entries with the names the installer looks for.
 */
#include "plugins/PluginInstaller.h"
#include "controller/ProjectController.h"
#include "setup/HostFolders.h"

#include "setup/HostFiles.h"
#include "support/JucePrinters.h"
#include "support/TestProject.h"

#include <TorvekBinaryData.h>
#include <gtest/gtest.h>

namespace
{
    // The plugin files of host version 7 in archive order; version 6 holds three of them.
    const juce::StringArray version7Files { "FFGLTembo.dll", "FFGLTorvek.dll", "FFGLLirrel.dll",
                                            "FFGLVosk.dll",  "FFGLPadoc.dll",  "FFGLMuvane.dll" };
    const juce::StringArray version6Files { "FFGLTembo.dll", "FFGLTorvek.dll", "FFGLVosk.dll" };

    // Every plugin path the tests use goes through here, so it is always the "Extra Effects"
    // folder inside that version's host folder in the test's home.
    juce::File pluginFolder (int hostVersion)
    {
        return HostFiles::hosts().getHostFolder (hostVersion).getChildFile ("Extra Effects");
    }

    void write (const juce::File& file, const juce::String& text)
    {
        // create() also makes any missing parent folders, so a test can write into a plugin folder
        // before the installer has made it.
        file.create();
        file.replaceWithText (text);
    }

    void writeAll (int hostVersion, const juce::StringArray& fileNames, const juce::String& text)
    {
        for (const auto& name : fileNames)
            write (pluginFolder (hostVersion).getChildFile (name), text);
    }

    juce::String read (int hostVersion, const juce::String& fileName)
    {
        // A missing file reads as an empty string, so an expectation of "old" or "mine" fails
        // instead of throwing.
        return pluginFolder (hostVersion).getChildFile (fileName).loadFileAsString();
    }

    /** The names of the files and folders in a folder, sorted. */
    juce::StringArray entriesOf (const juce::File& folder)
    {
        juce::StringArray names;

        // Not recursive: a folder under a plugin's file name counts as one entry and its contents
        // are not listed.
        for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
            names.add (entry.getFileName());

        // Sorted with letter case, so comparisons don't depend on the order the file system lists
        // entries in.
        names.sort (false);
        return names;
    }

    // Takes the names by value and appends the extra ones before sorting, giving the listing to
    // compare with entriesOf.
    juce::StringArray sorted (juce::StringArray names, const juce::StringArray& more = {})
    {
        names.addArray (more);
        names.sort (false);
        return names;
    }

    /** A host that holds its plugin files open while it runs. */
    struct RunningHost : public PluginInstaller::FileRemover
    {
        // While running is true every deletion fails, as when a host holds its files open; once it
        // is false, the real file is deleted.
        bool deleteFile (const juce::File& file) override { return ! running && file.deleteFile(); }

        bool running = true;
    };

    // Each test has a fresh environment: questions records every dialog the installer shows, and
    // answers scripts the button index chosen for each.
    struct PluginInstallerTest : public ::testing::Test
    {
        ScriptedEnvironment environment;
        PluginInstaller installer { environment };
    };
}

TEST_F (PluginInstallerTest, aNormalStartFillsInTheMissingPluginsOfEachHostAndLeavesExistingFilesAlone)
{
    // The host folder alone: its plugin folder is made by the unpacking.
    HostFiles::hosts().getHostFolder (6).createDirectory();

    // false means a normal start: only missing files are unpacked, and only into host folders that
    // exist, so no version 7 folder appears.
    installer.installPlugins (false);

    EXPECT_EQ (entriesOf (pluginFolder (6)), sorted (version6Files));
    EXPECT_FALSE (HostFiles::hosts().getHostFolder (7).exists());

    // One file edited and one deleted, so the second start shows both halves of the rule: the
    // missing one returns and the edited one keeps "mine".
    write (pluginFolder (6).getChildFile ("FFGLTorvek.dll"), "mine");
    pluginFolder (6).getChildFile ("FFGLVosk.dll").deleteFile();

    installer.installPlugins (false);

    EXPECT_EQ (entriesOf (pluginFolder (6)), sorted (version6Files));
    EXPECT_EQ (read (6, "FFGLTorvek.dll"), "mine");
    EXPECT_TRUE (environment.questions.empty());
}

TEST_F (PluginInstallerTest, aPluginCountsAsPresentByItsBaseNameInItsOwnLetterCase)
{
    struct Case
    {
        const char* fileInPlaceOfTheDll;
        bool unpacks;
    };

    // A file counts as present by its base name with its own letter case: another extension or
    // none counts as present. The base name "FFGLTorvek.old" or a lower-case name does not count,
    // so the archive's file is unpacked beside it.
    const Case cases[] = {
        { "FFGLTorvek.dll", false },    { "FFGLTorvek.txt", false }, { "FFGLTorvek", false },
        { "FFGLTorvek.old.dll", true }, { "ffgltorvek.dll", true },
    };

    juce::StringArray otherFiles (version7Files);
    otherFiles.removeString ("FFGLTorvek.dll");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fileInPlaceOfTheDll);
        // A fresh home and installer for each case, so the previous case's files don't count as
        // present.
        TemporaryHome caseHome;
        ScriptedEnvironment caseEnvironment;
        PluginInstaller caseInstaller (caseEnvironment);
        writeAll (7, otherFiles, "mine");
        write (pluginFolder (7).getChildFile (c.fileInPlaceOfTheDll), "mine");
        const auto before = entriesOf (pluginFolder (7));

        caseInstaller.installPlugins (false);

        // Where the file system does not tell letter cases apart, the unpacking finds the
        // plugin's file already there and leaves it.
        const juce::String name (c.fileInPlaceOfTheDll);
        // Example: "ffgltorvek.dll" on a file system without letter case names the same file as
        // the plugin's, so nothing new is listed even though the case expects unpacking.
        const auto sameFile = ! juce::File::areFileNamesCaseSensitive() && name.equalsIgnoreCase ("FFGLTorvek.dll");
        auto expected = before;

        if (c.unpacks && ! sameFile)
            expected = sorted (before, { "FFGLTorvek.dll" });

        EXPECT_EQ (entriesOf (pluginFolder (7)), expected);

        // Every file that was there before still holds "mine", so unpacking never overwrites an
        // existing entry.
        for (const auto& file : before)
            EXPECT_EQ (read (7, file), "mine") << file;
    }
}

TEST_F (PluginInstallerTest, anUpdateDeletesTheNamedPluginsOfEachHostAndUnpacksItsArchiveOverThem)
{
    writeAll (7, version7Files, "old");
    write (pluginFolder (7).getChildFile ("Notes.txt"), "mine");
    writeAll (6, version6Files, "old");
    write (pluginFolder (6).getChildFile ("FFGLPadoc.dll"), "old"); // named, but not in the version 6 archive

    // true means an update: each host's named plugins are deleted first, then its archive is
    // unpacked; Notes.txt has no plugin's name and stays.
    installer.installPlugins (true);

    EXPECT_EQ (entriesOf (pluginFolder (7)), sorted (version7Files, { "Notes.txt" }));
    // The Padoc file is gone from version 6: the update deleted it as a named plugin and the
    // version 6 archive does not bring it back.
    EXPECT_EQ (entriesOf (pluginFolder (6)), sorted (version6Files));
    EXPECT_EQ (read (7, "Notes.txt"), "mine");

    for (const auto& file : version7Files)
        EXPECT_NE (read (7, file), "old") << file;

    for (const auto& file : version6Files)
        EXPECT_NE (read (6, file), "old") << file;

    EXPECT_TRUE (environment.questions.empty());
}

TEST_F (PluginInstallerTest, anUpdateAsksToCloseTheHostUntilItsPluginsCanBeDeleted)
{
    writeAll (7, version7Files, "old");

    // The host starts as running, so the first deletion fails and the installer has to ask.
    RunningHost host;
    PluginInstaller updater (environment, host);

    // The user closes the host only after the second request.
    environment.answers = { 0, 0 };
    // Traced against the two questions expected below: after the first question size() is 1 and
    // running stays true; after the second it is 2, so the next deletion succeeds. Both answers
    // are 0, the "OK" button.
    environment.onAsk = [&] (const ScriptedEnvironment::Question&) { host.running = environment.questions.size() < 2; };

    EXPECT_TRUE (updater.updatePlugins());

    ASSERT_EQ (environment.questions.size(), 2u);

    for (const auto& shown : environment.questions)
    {
        EXPECT_EQ (shown.title, "Can't update plugins");
        EXPECT_EQ (shown.message, "This usually happens when Resolume is running, so please close Resolume and hit OK");
        EXPECT_EQ (shown.buttons, juce::StringArray ({ "OK", "Start Without Updating" }));
    }

    for (const auto& file : version7Files)
        EXPECT_NE (read (7, file), "old") << file;
}

TEST_F (PluginInstallerTest, theUserMayStartWithoutUpdating)
{
    writeAll (7, version7Files, "old");
    RunningHost host;
    PluginInstaller updater (environment, host);
    environment.answers = { 1 };

    // Answer 1 is the second button, "Start Without Updating", so the installer gives up after one
    // question, returns false and deletes nothing.
    EXPECT_FALSE (updater.installPlugins (true));
    EXPECT_EQ (environment.questions.size(), 1u) << "asked once, then given up";

    for (const auto& file : version7Files)
        EXPECT_EQ (read (7, file), "old") << "left as they were: " << file;
}

TEST_F (PluginInstallerTest, unpackingStopsAtTheFirstEntryThatCannotBeWritten)
{
    // A folder under a plugin's file name is neither deleted nor a reason to ask the user,
    // and cannot be overwritten.
    write (pluginFolder (7).getChildFile ("FFGLVosk.dll").getChildFile ("inside.txt"), "mine");

    installer.installPlugins (true);

    EXPECT_TRUE (environment.questions.empty());
    // The update deletes the named files but not the folder. Unpacking writes the entries in
    // archive order and stops at the folder, so only the three entries before it are written and
    // the two after it never are.
    EXPECT_EQ (entriesOf (pluginFolder (7)),
               sorted ({ "FFGLTembo.dll", "FFGLTorvek.dll", "FFGLLirrel.dll", "FFGLVosk.dll" }));
    EXPECT_TRUE (pluginFolder (7).getChildFile ("FFGLVosk.dll").isDirectory());
}

TEST_F (PluginInstallerTest, aSessionReplacesThePluginsAtTheFirstStartOfAVersionAndFillsThemInOtherwise)
{
    writeAll (7, { "FFGLTorvek.dll" }, "old");

    {
        // Constructing a TestProject runs a start of the program, and closing the scope ends it
        // before the checks. The first start of a version replaces the plugins, so "old" is
        // overwritten.
        TestProject firstStart;
    }

    EXPECT_NE (read (7, "FFGLTorvek.dll"), "old");
    EXPECT_EQ (entriesOf (pluginFolder (7)), sorted (version7Files));

    writeAll (7, { "FFGLTorvek.dll" }, "old");
    pluginFolder (7).getChildFile ("FFGLVosk.dll").deleteFile();

    {
        // A later start of the same version only fills in: the deleted file comes back and the
        // "old" one keeps its text.
        TestProject nextStart;
    }

    EXPECT_EQ (read (7, "FFGLTorvek.dll"), "old");
    EXPECT_EQ (entriesOf (pluginFolder (7)), sorted (version7Files));
    EXPECT_TRUE (environment.questions.empty());
}

TEST (PluginArchivesTest, holdThePluginsOfEachHostVersionInOrder)
{
    // On the Mac each plugin is a bundle of three entries in this order, so a Mac archive's
    // expected entries follow from the plugin names.
    const auto bundles = [] (const juce::StringArray& names)
    {
        juce::StringArray entries;

        for (const auto& name : names)
            entries.addArray ({ name + ".bundle/Contents/MacOS/" + name, name + ".bundle/Contents/Info.plist",
                                name + ".bundle/Contents/_CodeSignature/CodeResources" });

        return entries;
    };

    // The installer looks for exactly the plugins each archive holds.
    const auto version7Names = PluginInstaller::getPluginNames (7);
    const auto version6Names = PluginInstaller::getPluginNames (6);
    EXPECT_EQ (version7Names,
               juce::StringArray ({ "FFGLTembo", "FFGLTorvek", "FFGLLirrel", "FFGLVosk", "FFGLPadoc", "FFGLMuvane" }));
    EXPECT_EQ (version6Names, juce::StringArray ({ "FFGLTembo", "FFGLTorvek", "FFGLVosk" }));

    const std::pair<const char*, juce::StringArray> archives[] = {
        { "WinV7_zip", version7Files },
        { "WinV6_zip", version6Files },
        { "MacV7_zip", bundles (version7Names) },
        { "MacV6_zip", bundles (version6Names) },
    };

    for (const auto& [resource, expectedEntries] : archives)
    {
        SCOPED_TRACE (resource);
        int size = 0;
        // ASSERT ends only this archive's case when the resource is missing, and SCOPED_TRACE
        // names which one.
        const auto* data = TorvekBinaryData::getNamedResource (resource, size);
        ASSERT_NE (data, nullptr);

        // false: the stream reads the embedded data in place instead of copying it.
        juce::MemoryInputStream stream (data, (size_t) size, false);
        juce::ZipFile zip (stream);
        juce::StringArray entries;

        for (int i = 0; i < zip.getNumEntries(); ++i)
        {
            entries.add (zip.getEntry (i)->filename);
            // Each entry must hold data, or the unpacking would write an empty plugin file.
            EXPECT_GT (zip.getEntry (i)->uncompressedSize, 0) << entries[i];
        }

        // Compared in archive order, the order the unpacking test above relies on when it stops at
        // an entry it can't write.
        EXPECT_EQ (entries, expectedEntries);
    }
}
