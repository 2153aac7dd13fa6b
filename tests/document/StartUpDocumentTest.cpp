/*
 * Checks which document DataManager opens when the preferences name no usable one: the most
 * recently modified readable file in the program folder, the default new document, or the next
 * numbered new document when the default cannot be read. Also checks that leftover temporary files
 * of interrupted saves are removed at start, while look-alikes stay. Each test builds its files on
 * disk in a fresh ProgramFiles home before constructing the DataManager.
 */
#include "document/DataManager.h"

#include "ProgramFiles.h"
#include "support/ScriptedEnvironment.h"

#include <gtest/gtest.h>

namespace
{
    // An empty string when the document has no sequence, since getChild (0) is then an invalid
    // tree.
    juce::String firstSequenceName (const DataManager& data)
    {
        return data.getDocument().getChildWithName (IDs::sequences).getChild (0)[IDs::name].toString();
    }

    // A readable 3.2.3 document whose one sequence is renamed, dated secondsAgo into the past so
    // tests can set which file counts as newest.
    juce::File writeDocument (ProgramFiles& files, const juce::String& fileName, const juce::String& sequenceName,
                              int secondsAgo)
    {
        const auto file = ProgramFiles::writeText (files.programFolder().getChildFile (fileName),
                                                   ProgramFiles::documentText ("3.2.3").replace ("Kick", sequenceName));
        file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::seconds (secondsAgo));
        return file;
    }
}

TEST (StartUpDocumentTest, withoutPreferencesThatSayTheNewestReadableDocumentIsOpened)
{
    // Preferences that are empty, cut off, or well formed but name no last used file.
    for (const auto* preferences : { "", "<preferences><lastusedfile", "<preferences/>" })
    {
        SCOPED_TRACE (preferences);
        ProgramFiles files;
        writeDocument (files, "Older.xml", "Older", 300);
        const auto newer = writeDocument (files, "Newer.xml", "Newer", 100);
        // The newest file of all by modification time, but unreadable, so the choice must skip it.
        ProgramFiles::writeText (files.programFolder().getChildFile ("Newest but broken.xml"), "<Torvek");
        ProgramFiles::writeText (files.preferencesFile(), preferences);

        ScriptedEnvironment environment;
        DataManager data { environment };

        EXPECT_EQ (data.getDocumentFile(), newer);
        EXPECT_EQ (firstSequenceName (data), "Newer");
        EXPECT_EQ (files.lastUsedPath(), newer.getFullPathName());
        // Skipping the broken file during the search is silent: no message is shown.
        EXPECT_TRUE (environment.questions.empty());
    }
}

TEST (StartUpDocumentTest, whenTheLastDocumentIsGoneTheDefaultDocumentIsOpenedUnlessItIsUnreadable)
{
    {
        ProgramFiles files;
        writeDocument (files, "NewTorvekDocument.xml", "Work", 10);
        // The last used file no longer exists, so start-up falls back to the default document,
        // which is readable here.
        files.rememberAsLastUsed (files.programFolder().getChildFile ("Deleted.xml"));

        ScriptedEnvironment environment;
        DataManager data { environment };

        EXPECT_EQ (data.getDocumentFile(), files.newDocumentFile());
        EXPECT_EQ (firstSequenceName (data), "Work");
    }

    {
        ProgramFiles files;
        // The default document is unreadable, so start-up must move on to "NewTorvekDocument
        // 2.xml" and name the broken file.
        const auto broken = ProgramFiles::writeText (files.newDocumentFile(), "<Torvek><seq");
        files.rememberAsLastUsed (files.programFolder().getChildFile ("Deleted.xml"));

        ScriptedEnvironment environment;
        DataManager data { environment };

        EXPECT_EQ (data.getDocumentFile(), files.newDocumentFile (2));
        ASSERT_EQ (environment.questions.size(), 1u);
        EXPECT_TRUE (environment.questions[0].message.contains (broken.getFullPathName()));

        // Forces a write, to show it goes to the numbered file and not into the broken one.
        data.scheduleSave();
        data.timerCallback();
        data.waitForWrites();
        EXPECT_EQ (broken.loadFileAsString(), "<Torvek><seq") << "the unreadable file stays as it is";
    }
}

TEST (StartUpDocumentTest, temporaryFilesOfInterruptedSavesAreRemoved)
{
    ProgramFiles files;
    const auto show = files.startWithShow();
    // Leftovers are a dot, the base name of a file the program writes, _temp and more characters.
    // Of the others, one names no file the program writes and one lacks the leading dot, so both
    // must stay.
    const auto leftovers = { show.getSiblingFile (".Show_temp1f2e3d4c.xml"),
                             files.preferencesFile().getSiblingFile (".preferences_temp99.xml") };
    const auto others = { show.getSiblingFile (".Other_temp12.xml"), show.getSiblingFile ("Show_temp12.xml") };

    for (const auto& file : leftovers)
        ProgramFiles::writeText (file, "<Torvek version=\"3.2.3\"><sequences");

    for (const auto& file : others)
        ProgramFiles::writeText (file, "mine");

    ScriptedEnvironment environment;
    DataManager data { environment };

    for (const auto& file : leftovers)
        EXPECT_FALSE (file.exists()) << file.getFileName();

    for (const auto& file : others)
        EXPECT_TRUE (file.exists()) << file.getFileName();
}
