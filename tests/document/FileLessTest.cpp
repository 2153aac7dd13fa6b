/*
 * Checks what DataManager does at start and on save: which document it opens or creates, how it
 * reads and rewrites the preferences file, and how saves are delayed, merged and written on a
 * thread of their own. Each fixture test gets its own empty home through ProgramFiles. It builds a
 * ScriptedEnvironment and a DataManager on that home, then runs the save timer by hand with
 * timerCallback followed by waitForWrites, so no test waits for real time to pass. Tests that edit
 * through ProjectController use TestProject, whose scripted disk can be held with setHeld to keep
 * a write in progress while more edits and saves are made.
 */
#include "ProgramFiles.h"
#include "controller/ProjectController.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <thread>

// Fixture that gives each test ProgramFiles' own empty home, with its helpers as protected
// members, so tests can call programFolder(), preferencesFile() and the others directly.
class FileLessTest : public testing::Test,
                     protected ProgramFiles
{
};

TEST_F (FileLessTest, firstStartCreatesTheFolderThePreferencesAndAnEmptyNewDocument)
{
    ScriptedEnvironment environment;
    // Construction alone does the whole start-up checked below: with no folder and no preferences,
    // it makes the folder, picks NewTorvekDocument.xml and writes preferences naming that file.
    DataManager data { environment };

    EXPECT_TRUE (programFolder().isDirectory());
    EXPECT_EQ (data.getDocumentFile(), newDocumentFile());
    // The new document file exists but stays empty until the save timer fires, as the write
    // checked at the end of this test shows.
    EXPECT_EQ (data.getDocumentFile().getSize(), 0);
    EXPECT_TRUE (data.getAppWasUpdated()); // no version ran before
    EXPECT_TRUE (isEmptyDocument (data.getDocument()));
    EXPECT_EQ (data.getDocument()[IDs::version].toString(), "3.2.3");

    const auto preferences = juce::parseXML (preferencesFile());
    ASSERT_NE (preferences, nullptr);
    EXPECT_EQ (preferences->getTagName(), "preferences");
    EXPECT_EQ (lastUsedPath(), newDocumentFile().getFullPathName());
    EXPECT_EQ (preferences->getChildByName ("app")->getStringAttribute ("version"), "3.2.3");

    // The empty document is written a second later.
    EXPECT_TRUE (data.isTimerRunning());
    // Calling timerCallback directly does what the timer would do when its second is up, and
    // waitForWrites blocks until the writing thread is done, so the file can be parsed straight
    // after.
    data.timerCallback();
    data.waitForWrites();
    EXPECT_FALSE (data.isTimerRunning());

    const auto written = juce::parseXML (newDocumentFile());
    ASSERT_NE (written, nullptr);
    EXPECT_EQ (written->getTagName(), "Torvek");
    EXPECT_EQ (written->getStringAttribute ("version"), "3.2.3");
}

TEST (FileLessStartUpTest, lastUsedDocumentIsLoadedOnlyWhenReadableAndNeverOverwrittenWhenNot)
{
    // One start-up per case: the content written to Show.xml before start, and what the program is
    // then expected to do with it.
    struct Case
    {
        const char* name;
        std::optional<juce::String> content; // nothing: the file is missing
        // Whether the file's sequence named Kick ends up in the document.
        bool loads;
        // Whether Show.xml remains the document, rather than a switch to the new document file.
        bool staysDocumentFile;
        bool named; // in a message before the empty document appears
    };

    // The expected results: a missing file is left silently, while a file that exists but cannot
    // be read (bad XML, a root in the wrong case, a version below 3.0.0, or no version at all) is
    // named in a message and left. An empty file stays the document with nothing loaded, and
    // readable versions, including newer ones, are loaded.
    const Case cases[] = {
        { "missing", std::nullopt, false, false, false },
        { "not XML", "this is <not xml", false, false, true },
        { "root in other case", "<torvek version=\"3.2.3\"><sequences/></torvek>", false, false, true },
        { "too old", ProgramFiles::documentText ("2.9.9"), false, false, true },
        { "without version", ProgramFiles::documentText ({}), false, false, true },
        { "empty file", juce::String(), false, true, false },
        { "oldest readable", ProgramFiles::documentText ("3.0.0"), true, true, false },
        { "newer", ProgramFiles::documentText ("4.0.0"), true, true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh home per case, so no case sees files or preferences left by the one before.
        ProgramFiles home;

        const auto show = home.programFolder().getChildFile ("Show.xml");

        if (c.content.has_value())
            ProgramFiles::writeText (show, *c.content);

        // The preferences name Show.xml even in the missing case, so start-up always has to decide
        // about that path.
        home.rememberAsLastUsed (show);

        {
            ScriptedEnvironment environment;
            DataManager data { environment };

            // For example, in "too old" both flags are false, so the document must be
            // NewTorvekDocument.xml rather than Show.xml.
            EXPECT_EQ (data.getDocumentFile(), c.staysDocumentFile ? show : home.newDocumentFile());
            // When nothing is loaded the sequences tree has no children, so getChild (0) is an
            // invalid tree and its name reads as an empty string.
            EXPECT_EQ (data.getDocument().getChildWithName (IDs::sequences).getChild (0)[IDs::name].toString(),
                       c.loads ? "Kick" : "");
            // Even a loaded 3.0.0 or 4.0.0 file ends up with version 3.2.3 in the document held in
            // memory.
            EXPECT_EQ (data.getDocument()[IDs::version].toString(), "3.2.3");
            // The preferences always follow the file actually in use, not the one they named
            // before start.
            EXPECT_EQ (home.lastUsedPath(), data.getDocumentFile().getFullPathName());

            ASSERT_EQ (environment.questions.size(), c.named ? 1u : 0u);

            if (c.named)
            {
                EXPECT_TRUE (environment.questions[0].message.contains (show.getFullPathName()));
            }

            // Forces a write into whatever file start-up chose, so the checks after this block
            // show that a file the program moved away from is not written to.
            data.scheduleSave(); // as the first edit does
            data.timerCallback();
            data.waitForWrites();
        }

        // A file the program moved away from holds what it held before, even after a save.
        if (! c.staysDocumentFile)
        {
            // A missing file must still be missing, and an existing one must be unchanged.
            EXPECT_EQ (show.existsAsFile(), c.content.has_value());
            EXPECT_EQ (show.loadFileAsString(), c.content.value_or (juce::String()));
        }
    }
}

TEST_F (FileLessTest, versionCheckComparesEachOfTheFirstThreeNumbers)
{
    // The expected results require each of the first three numbers to be compared: a short version
    // such as "3" passes, letters after the digits do not matter, and a negative or missing major
    // number fails.
    const std::pair<const char*, bool> cases[] = {
        { "3.0.0", true },    { "3.2.3", true },   { "4.0.0", true },   { "10.0.0", true },  { "3.1", true },
        { "3", true },        { "3.0.0.7", true }, { "3a.0b.0", true }, { "2.9.9", false },  { "1.0.0", false },
        { "2.99.99", false }, { "", false },       { "abc", false },    { "3.-1.0", false }, { "3.0.-1", false },
    };

    ScriptedEnvironment environment;

    DataManager data { environment };

    for (const auto& [version, readable] : cases)
        EXPECT_EQ (DocumentReader::isReadableVersion (version), readable) << version;
}

TEST_F (FileLessTest, appWasUpdatedWhenThePreferencesNameAnotherVersion)
{
    // The first pass leaves a different previous version in the preferences, and the second leaves
    // the same one.
    for (const auto& [previous, updated] : { std::pair ("3.2.2", true), std::pair ("3.2.3", false) })
    {
        // A readable last used document, so start-up opens it and only the version comparison
        // varies.
        const auto show = startWithShow();
        writeText (preferencesFile(), "<preferences><lastusedfile fullpathname=\"" + show.getFullPathName()
                                          + "\"/><app version=\"" + juce::String (previous) + "\"/></preferences>");

        ScriptedEnvironment environment;

        DataManager data { environment };

        EXPECT_EQ (data.getAppWasUpdated(), updated) << previous;
        // In both passes the preferences are rewritten with the running version, so the next start
        // will not count as an update.
        EXPECT_EQ (juce::parseXML (preferencesFile())->getChildByName ("app")->getStringAttribute ("version"), "3.2.3");
    }
}

TEST_F (FileLessTest, preferencesKeepEverythingButOurTwoValues)
{
    const auto show = startWithShow();
    // The root is named settings and carries an attribute, app and lastusedfile have extra
    // attributes, and a second lastusedfile follows; all of these must come through the rewrite.
    writeText (preferencesFile(), "<settings theme=\"dark\">"
                                  "<app version=\"3.2.3\" extra=\"kept\"/>"
                                  "<window x=\"10\"/>"
                                  "<lastusedfile fullpathname=\""
                                      + show.getFullPathName()
                                      + "\" note=\"kept\"/>"
                                        "<lastusedfile fullpathname=\"second\"/>"
                                        "</settings>");

    ScriptedEnvironment environment;

    DataManager data { environment };
    ASSERT_EQ (data.getDocumentFile(), show);

    const auto other = programFolder().getChildFile ("Other.xml");
    environment.chosenFiles = { other };
    // The save-as chooser is answered with Other.xml from environment.chosenFiles, and the timer
    // call then writes both the document and the preferences.
    data.saveDocumentAs();
    data.timerCallback();
    data.waitForWrites();

    const auto preferences = juce::parseXML (preferencesFile());
    ASSERT_NE (preferences, nullptr);
    EXPECT_EQ (preferences->getTagName(), "settings");
    EXPECT_EQ (preferences->getStringAttribute ("theme"), "dark");

    juce::StringArray order;
    for (auto* child : preferences->getChildIterator())
        order.add (child->getTagName());

    // Element order is kept. Only the first lastusedfile gets the new path (checked below), and
    // the second keeps "second".
    EXPECT_EQ (order.joinIntoString (" "), "app window lastusedfile lastusedfile");
    EXPECT_EQ (preferences->getChildElement (0)->getStringAttribute ("extra"), "kept");
    EXPECT_EQ (preferences->getChildElement (1)->getStringAttribute ("x"), "10");
    EXPECT_EQ (preferences->getChildElement (2)->getStringAttribute ("fullpathname"), other.getFullPathName());
    EXPECT_EQ (preferences->getChildElement (2)->getStringAttribute ("note"), "kept");
    EXPECT_EQ (preferences->getChildElement (3)->getStringAttribute ("fullpathname"), "second");
}

TEST_F (FileLessTest, brokenPreferencesAreReadAsEmptyAndRewritten)
{
    // Empty, cut off and not XML at all: each must be read as no preferences and replaced by a
    // fresh preferences root.
    for (const auto* broken : { "", "<preferences><lastusedfile", "not XML at all" })
    {
        writeText (preferencesFile(), broken);

        ScriptedEnvironment environment;

        DataManager data { environment };

        EXPECT_EQ (data.getDocumentFile(), newDocumentFile());
        EXPECT_EQ (juce::parseXML (preferencesFile())->getTagName(), "preferences");
        EXPECT_EQ (lastUsedPath(), newDocumentFile().getFullPathName());
    }
}

TEST_F (FileLessTest, writtenFilesUseTheDeclarationTwoSpaceIndentAndCrLf)
{
    TestProject project;
    ProjectController& controller = project.controller;
    // A rename is an edit, so it schedules the save that the timer call then writes.
    controller.renameSequence ("Intro");
    controller.getDataManager().timerCallback();
    controller.getDataManager().waitForWrites();

    for (const auto& file : { newDocumentFile(), preferencesFile() })
    {
        SCOPED_TRACE (file.getFileName());
        const auto text = file.loadFileAsString();

        EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
        // Once every CR LF pair is removed, any LF left over would be a line end without CR.
        EXPECT_EQ (text.replace ("\r\n", "").indexOfChar ('\n'), -1) << "a line end without CR";
    }

    const auto document = newDocumentFile().loadFileAsString();
    // Each level is indented by two more spaces: the root at none, sequences at two, sequence at
    // four.
    EXPECT_TRUE (document.contains (
        "\r\n<Torvek version=\"3.2.3\">\r\n  <sequences last=\"15\">\r\n    <sequence index=\"0\" name=\"Intro\">"));

    const auto written = juce::parseXML (document);
    ASSERT_NE (written, nullptr);
    // Parsing the written file back must give a tree equivalent to the one in memory.
    EXPECT_TRUE (juce::ValueTree::fromXml (*written).isEquivalentTo (controller.getDataManager().getDocument()));
}

TEST_F (FileLessTest, editsWithinASecondAreWrittenOnceASecondAfterTheFirst)
{
    // The start-up opens a readable file, so the timer only runs once an edit is made.
    startWithShow();
    TestProject project;
    ProjectController& controller = project.controller;
    auto& data = controller.getDataManager();
    ASSERT_FALSE (data.isTimerRunning());

    controller.renameSequence ("Verse");
    EXPECT_TRUE (data.isTimerRunning());
    // The delay is 1000 ms.
    EXPECT_EQ (data.getTimerInterval(), 1000);

    // A second edit inside the same second; the single timer call below must write both of them.
    controller.setCurrentStepSlices ({ 42 });
    // Nothing is on disk yet, because the timer has not fired.
    EXPECT_FALSE (data.getDocumentFile().loadFileAsString().contains ("Verse")) << "written before the second was up";

    data.timerCallback();
    data.waitForWrites();
    EXPECT_FALSE (data.isTimerRunning());

    const auto text = data.getDocumentFile().loadFileAsString();
    EXPECT_TRUE (text.contains ("Verse"));
    EXPECT_TRUE (text.contains ("uniqueId=\"42\""));
}

TEST_F (FileLessTest, shutDownWritesASaveThatIsStillPending)
{
    const auto show = startWithShow();
    const auto chosen = programFolder().getChildFile ("Chosen.xml");

    {
        TestProject project;
        ProjectController& controller = project.controller;
        // The project is destroyed at the closing brace with this save still waiting on the timer.
        controller.renameSequence ("Last second");
    }

    EXPECT_TRUE (show.loadFileAsString().contains ("Last second"));

    {
        ScriptedEnvironment environment;
        environment.chosenFiles = { chosen };
        DataManager data { environment };
        // The save-as is only scheduled, so the chosen file is still empty; destroying the
        // DataManager at the closing brace must write it.
        data.saveDocumentAs();
        EXPECT_EQ (chosen.getSize(), 0);
    }

    EXPECT_TRUE (chosen.loadFileAsString().contains ("Last second"));
    // The preferences now point at the file chosen in the save-as.
    EXPECT_EQ (lastUsedPath(), chosen.getFullPathName());
}

// Saves are written on a thread of their own: edits go on while one is written, and of the saves
// that wait for their turn only the newest is written.
TEST_F (FileLessTest, editsWhileASaveIsWrittenAreSavedNextAndOnlyTheNewestWaitingSaveIsWritten)
{
    const auto show = startWithShow();
    TestProject project;
    ProjectController& controller = project.controller;
    auto& data = controller.getDataManager();
    auto& disk = project.environment.disk;

    controller.renameSequence ("First");
    // Holding the disk makes the next write block, and waitUntilSomeoneWaits makes sure the
    // writing thread has reached the disk before the next edits are made.
    disk.setHeld (true);
    data.timerCallback();
    disk.waitUntilSomeoneWaits();
    // Files created from here on are counted, so the earlier writes do not affect the count below.
    const auto createdBefore = disk.getNumCreated();

    // Two more saves are queued while the first is held, and only the newer of them may be
    // written.
    for (const auto* name : { "Second", "Third" })
    {
        controller.renameSequence (name);
        data.timerCallback();
    }

    EXPECT_TRUE (data.hasUnsavedChanges());
    disk.setHeld (false);
    data.waitForWrites();

    EXPECT_FALSE (data.hasUnsavedChanges());
    EXPECT_TRUE (show.loadFileAsString().contains ("Third"));
    // Worked count: the first save creates a document and a preferences file, and the third save
    // does the same, which makes 4; a save of "Second" would have added 2 more.
    EXPECT_EQ (disk.getNumCreated() - createdBefore, 4)
        << "the first save and the third, each document and preferences";
}

TEST_F (FileLessTest, quittingWhileASaveIsWrittenKeepsTheNewestEdit)
{
    const auto show = startWithShow();
    // Declared outside the block so the thread can outlive the project destroyed at its closing
    // brace.
    std::thread releasing;

    {
        TestProject project;
        ProjectController& controller = project.controller;
        auto& disk = project.environment.disk;

        controller.renameSequence ("Written");
        disk.setHeld (true);
        controller.getDataManager().timerCallback();
        disk.waitUntilSomeoneWaits();
        // An edit made while the first save is still blocked on the disk; quitting must still
        // write it.
        controller.renameSequence ("Newest");

        // The release has to come from another thread, because the project is destroyed at the
        // closing brace while the disk is held. The release lets the held write finish, so the
        // newest edit can be written after it.
        releasing = std::thread (
            [&disk]
            {
                std::this_thread::sleep_for (std::chrono::milliseconds (50));
                disk.setHeld (false);
            });
    }

    releasing.join();
    EXPECT_TRUE (show.loadFileAsString().contains ("Newest"));
}

TEST_F (FileLessTest, anUpdateOfThePluginsThatWasPutOffCountsAsAnUpdateUntilItIsDone)
{
    // Each call is one whole start: it reads the update flag, optionally sets the plugin-update
    // mark and writes the preferences, then the DataManager is destroyed.
    const auto startAndMark = [] (std::optional<bool> pending)
    {
        ScriptedEnvironment environment;
        DataManager data { environment };
        const auto updated = data.getAppWasUpdated();

        if (pending.has_value())
        {
            data.getPreferences().setPluginUpdatePending (*pending);
            data.writePreferences();
        }

        return updated;
    };

    // Trace of the four starts: the first start counts as an update because the version is new,
    // and marks the update as pending. The second and third still count because the mark is
    // pending at start, and the third clears it. The fourth start does not count.
    EXPECT_TRUE (startAndMark (true)) << "the first start of this version";
    EXPECT_TRUE (startAndMark (std::nullopt)) << "the update was put off";
    EXPECT_TRUE (startAndMark (false)) << "still, until it is done";
    EXPECT_FALSE (startAndMark (std::nullopt));
    // Clearing the mark takes it out of the preferences text entirely.
    EXPECT_FALSE (preferencesFile().loadFileAsString().contains ("pluginupdate"));
}
