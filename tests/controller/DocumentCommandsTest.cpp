/*
 * Tests DataManager's New, Load and Save As commands against real files in a program folder set up
 * through ProgramFiles. ScriptedEnvironment answers each file chooser from chosenFiles and records
 * chooser requests, question boxes and busy indicators so the tests can check them. A save is
 * written only when scheduleSave, timerCallback and waitForWrites run in that order. The tests
 * rely on this order to control when a file on disk changes.
 */
#include "document/DataManager.h"
#include "document/ProgramFiles.h"
#include "support/ScriptedEnvironment.h"

#include <gtest/gtest.h>

class DocumentCommandsTest : public testing::Test,
                             protected ProgramFiles
{
protected:
    // Reads the name of the first sequence. The name comes out as an empty string when there are
    // no sequences, because JUCE gives an invalid tree and a void property for missing children.
    static juce::String firstSequenceName (DataManager& data)
    {
        return data.getDocument().getChildWithName (IDs::sequences).getChild (0)[IDs::name].toString();
    }

    // Renames the first sequence and schedules a save without writing it, which leaves a pending
    // save for the test to flush or switch away from.
    static void rename (DataManager& data, const juce::String& name)
    {
        data.getOrCreateChild (IDs::sequences).getChild (0).setProperty (IDs::name, name, nullptr);
        data.scheduleSave();
    }
};

//==============================================================================
TEST_F (DocumentCommandsTest, newStartsAnEmptyDocumentAndNewTwiceReusesTheFile)
{
    startWithShow();
    ScriptedEnvironment environment;
    DataManager data { environment };
    // A property on the root. It survives New, which shows that New clears the document's children
    // but keeps the root's properties.
    data.getDocument().setProperty ("mark", "kept", nullptr);

    data.newDocument();

    EXPECT_TRUE (isEmptyDocument (data.getDocument()));
    EXPECT_EQ (data.getDocument()["mark"].toString(), "kept"); // properties stay
    EXPECT_EQ (data.getDocumentFile(), newDocumentFile());
    EXPECT_TRUE (newDocumentFile().existsAsFile());
    EXPECT_EQ (lastUsedPath(), newDocumentFile().getFullPathName());

    // Schedules the save, fires its timer and waits for the write, so the new file holds an empty
    // document. A second New can then take the same file, because an empty document holds none of
    // the user's work.
    data.scheduleSave();
    data.timerCallback();
    data.waitForWrites();
    data.newDocument();

    EXPECT_EQ (data.getDocumentFile(), newDocumentFile());
}

TEST_F (DocumentCommandsTest, newNeverTakesAFileThatHoldsTheUsersWork)
{
    // content is nullopt when no file is written at the New path; expectedNumber is the number New
    // should choose.
    struct Case
    {
        const char* name;
        std::optional<juce::String> content;
        int expectedNumber;
    };

    // Only a missing file, an empty file or a current document without sequences may be reused as
    // number 1. Anything else counts as the user's work and pushes New on to number 2: a sequence,
    // text that is not XML, other XML, or an older document even without sequences.
    const Case cases[] = {
        { "missing", std::nullopt, 1 },
        { "empty file", juce::String(), 1 },
        { "document without sequences", documentText ("3.2.3", false), 1 },
        { "document with a sequence", documentText ("3.2.3"), 2 },
        { "not XML", "notes of the user", 2 },
        { "other XML", "<playlist><song/></playlist>", 2 },
        { "older document", documentText ("2.0.0", false), 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProgramFiles files;
        files.startWithShow();

        if (c.content.has_value())
            writeText (files.newDocumentFile(), *c.content);

        {
            // An inner scope, so the DataManager is destroyed after its write and before the old
            // file is checked.
            ScriptedEnvironment environment;
            DataManager data { environment };
            data.newDocument();
            EXPECT_EQ (data.getDocumentFile(), files.newDocumentFile (c.expectedNumber));

            data.scheduleSave();
            data.timerCallback();
            data.waitForWrites();
        }

        // When New moved on, the file it passed over must still hold exactly what was written
        // there.
        if (c.expectedNumber != 1)
        {
            EXPECT_EQ (files.newDocumentFile().loadFileAsString(), *c.content);
        }
    }
}

TEST_F (DocumentCommandsTest, newTakesTheFirstFreeNumber)
{
    startWithShow();
    // Numbers 1 and 2 hold documents with sequences and number 3 is a folder, so none of them is
    // free and New must take 4.
    writeText (newDocumentFile (1), documentText ("3.2.3"));
    writeText (newDocumentFile (2), documentText ("3.2.3"));
    newDocumentFile (3).createDirectory();

    ScriptedEnvironment environment;

    DataManager data { environment };
    data.newDocument();

    EXPECT_EQ (data.getDocumentFile(), newDocumentFile (4));
}

// A rename still pending when New or Load runs must land in the show file it was made in, never in
// the file that is opened next.
TEST_F (DocumentCommandsTest, switchingDocumentsFirstWritesThePendingSave)
{
    const std::pair<const char*, std::function<void (DataManager&)>> commands[] = {
        { "New", [] (DataManager& data) { data.newDocument(); } },
        { "Load", [] (DataManager& data) { EXPECT_TRUE (data.loadDocument()); } },
    };

    for (const auto& [name, command] : commands)
    {
        SCOPED_TRACE (name);
        ProgramFiles files;
        const auto show = files.startWithShow();
        const auto other = writeText (files.programFolder().getChildFile ("Other.xml"), documentText ("3.2.3"));

        ScriptedEnvironment environment;
        environment.chosenFiles = { other };

        DataManager data { environment };
        rename (data, "Edited just now");
        command (data);

        EXPECT_TRUE (show.loadFileAsString().contains ("Edited just now"));
        EXPECT_FALSE (other.loadFileAsString().contains ("Edited just now"));
    }
}

//==============================================================================
TEST_F (DocumentCommandsTest, loadReadsTheChosenDocumentAndKeepsItsVersion)
{
    // The chosen document has version 3.1.0; loading it must not rewrite that version when it is
    // saved again.
    startWithShow();
    const auto chosen = writeText (programFolder().getChildFile ("Older.xml"), documentText ("3.1.0"));

    ScriptedEnvironment environment;
    environment.chosenFiles = { chosen };

    DataManager data { environment };
    ASSERT_TRUE (data.loadDocument());

    ASSERT_EQ (environment.chooserRequests.size(), 1u);
    EXPECT_FALSE (environment.chooserRequests[0].save);
    EXPECT_EQ (environment.chooserRequests[0].title, "Load Torvek document...");
    EXPECT_EQ (environment.chooserRequests[0].folder, programFolder());
    EXPECT_EQ (environment.chooserRequests[0].patterns, "*.xml");
    EXPECT_TRUE (environment.questions.empty());
    EXPECT_EQ (environment.timesShownBusy, 1) << "busy once the file is chosen, while it is read";

    EXPECT_EQ (data.getDocumentFile(), chosen);
    EXPECT_EQ (lastUsedPath(), chosen.getFullPathName());
    EXPECT_EQ (firstSequenceName (data), "Kick");

    // The edit is flushed by the timer and the wait, so the chosen file holds it while keeping its
    // version attribute.
    rename (data, "Changed");
    data.timerCallback();
    data.waitForWrites();

    const auto saved = juce::parseXML (chosen);
    EXPECT_EQ (saved->getStringAttribute ("version"), "3.1.0");
    EXPECT_EQ (saved->getChildByName ("sequences")->getChildElement (0)->getStringAttribute ("name"), "Changed");
}

// Every unreadable choice must show one question box with an Ok button. It must then leave the
// document, the current file and the preferences as they were and start no save timer. Titles and
// messages are compared character for character.
TEST_F (DocumentCommandsTest, loadRefusesWhatItCannotReadAndChangesNothing)
{
    const auto loadError = "I couldn't read that file. Are you sure it's a valid Torvek document?";
    const auto olderError = "This file can't be loaded, because it was created using an older version and this "
                            "version cannot read it.";

    struct Case
    {
        const char* name;
        std::optional<juce::String> content; // nothing: the chooser gives an empty path
        const char* title;
        const char* message;
    };

    // The cases fall into three kinds. One is an empty path. Another is a file that is not a
    // document: empty, not XML, or with a root name in a different case, so the root name is
    // matched case-sensitively. The last is a document too old to read, including one with no
    // version at all.
    const Case cases[] = {
        { "empty path", std::nullopt, "Eh?", "This file appears to be empty." },
        { "empty file", juce::String(), "Oh no! Load error...", loadError },
        { "not XML", "Kick, snare, hat", "Oh no! Load error...", loadError },
        { "root in other case", "<TORVEK version=\"3.2.3\"/>", "Oh no! Load error...", loadError },
        { "version 2.9.9", documentText ("2.9.9"), "Whoops! Older version eror...", olderError },
        { "no version", documentText ({}), "Whoops! Older version eror...", olderError },
    };

    const auto show = startWithShow();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Without content, a default juce::File stands for a chooser that returns an empty path.
        const auto chosen =
            c.content.has_value() ? writeText (programFolder().getChildFile ("Chosen.xml"), *c.content) : juce::File();
        // A snapshot of the preferences, to prove that a failed load writes nothing to them.
        const auto preferencesBefore = preferencesFile().loadFileAsString();

        ScriptedEnvironment environment;
        environment.chosenFiles = { chosen };

        DataManager data { environment };
        // createCopy makes a deep copy, so the later comparison is against the tree as it was and
        // not against the same shared tree.
        const auto documentBefore = data.getDocument().createCopy();

        EXPECT_FALSE (data.loadDocument());

        ASSERT_EQ (environment.questions.size(), 1u);
        EXPECT_EQ (environment.questions[0].title, c.title);
        EXPECT_EQ (environment.questions[0].message, c.message);
        EXPECT_EQ (environment.questions[0].buttons, juce::StringArray ("Ok"));

        EXPECT_TRUE (data.getDocument().isEquivalentTo (documentBefore));
        EXPECT_EQ (data.getDocumentFile(), show);
        EXPECT_EQ (preferencesFile().loadFileAsString(), preferencesBefore);
        EXPECT_FALSE (data.isTimerRunning());
    }
}

// chosenFiles is left empty, so both choosers are cancelled. Each still shows up as a request, but
// nothing else may change: no question, no busy indicator, no new file and no save.
TEST_F (DocumentCommandsTest, cancelledChoosersChangeNothing)
{
    const auto show = startWithShow();

    ScriptedEnvironment environment;

    DataManager data { environment };
    EXPECT_FALSE (data.loadDocument());
    data.saveDocumentAs();

    EXPECT_EQ (environment.chooserRequests.size(), 2u);
    EXPECT_TRUE (environment.questions.empty());
    EXPECT_EQ (environment.timesShownBusy, 0);
    EXPECT_EQ (data.getDocumentFile(), show);
    EXPECT_EQ (firstSequenceName (data), "Kick");
    EXPECT_FALSE (data.isTimerRunning());
}

//==============================================================================
TEST_F (DocumentCommandsTest, saveAsCreatesTheFileAtOnceAndFillsItOnTheNextSave)
{
    const auto show = startWithShow();
    const auto showText = show.loadFileAsString();
    const auto chosen = programFolder().getChildFile ("Copies/Chosen.xml");

    ScriptedEnvironment environment;
    environment.chosenFiles = { chosen };

    DataManager data { environment };
    // The chosen path lies in a Copies folder that does not exist yet, so Save As has to create it
    // along with the file.
    data.saveDocumentAs();

    ASSERT_EQ (environment.chooserRequests.size(), 1u);
    EXPECT_TRUE (environment.chooserRequests[0].save);
    EXPECT_EQ (environment.chooserRequests[0].title, "Save file as...");
    EXPECT_EQ (environment.chooserRequests[0].folder, programFolder());
    EXPECT_EQ (environment.chooserRequests[0].patterns, "*.xml");

    // Right after the chooser the file exists but is empty (size 0). It becomes the current file,
    // and the running timer shows a save is scheduled that will fill it.
    EXPECT_TRUE (chosen.existsAsFile());
    EXPECT_EQ (chosen.getSize(), 0);
    EXPECT_EQ (data.getDocumentFile(), chosen);
    EXPECT_TRUE (data.isTimerRunning());

    data.timerCallback();
    data.waitForWrites();

    EXPECT_EQ (firstSequenceName (data), "Kick");
    EXPECT_TRUE (juce::ValueTree::fromXml (*juce::parseXML (chosen)).isEquivalentTo (data.getDocument()));
    EXPECT_EQ (lastUsedPath(), chosen.getFullPathName());
    // The show file the document came from keeps its old text.
    EXPECT_EQ (show.loadFileAsString(), showText);
}

TEST_F (DocumentCommandsTest, saveAsWhereNoFileCanBeMadeKeepsTheCurrentFile)
{
    const auto show = startWithShow();
    // Blocked is a plain file, so no file can be made at a path beneath it and Save As must keep
    // the show as the current file.
    const auto blocker = programFolder().getChildFile ("Blocked");
    blocker.replaceWithText ("a file, not a folder");

    ScriptedEnvironment environment;
    environment.chosenFiles = { blocker.getChildFile ("Chosen.xml") };

    DataManager data { environment };
    data.saveDocumentAs();

    EXPECT_EQ (data.getDocumentFile(), show);
}
