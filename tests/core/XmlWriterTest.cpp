/*
 * Checks that each writer of an XML file (the document save, the preferences and the achievement
 * store) puts a new file in place of the old one instead of writing into it. It also checks that
 * no temporary file is left behind, and that a write into a missing folder fails without creating
 * the folder. A hard link taken before the write tells the two cases apart: it keeps the old text
 * only if the file was replaced.
 */
#include "core/XmlWriter.h"
#include "achievements/AchievementTracker.h"
#include "document/DataManager.h"
#include "document/ProgramFiles.h"
#include "support/ScriptedEnvironment.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
    #include <unistd.h>
#endif

namespace
{
    /** A second name for the file's current contents. A file rewritten in place changes under
        it; a file replaced by another keeps the old contents there.
    */
    juce::File linkToCurrentContents (const juce::File& file)
    {
        // The link lives in the file's own folder, so it must be deleted before that folder's
        // files are counted.
        const auto witness = file.getSiblingFile ("witness");
#if JUCE_WINDOWS
        ADD_FAILURE() << "hard links are checked on POSIX systems only";
#else
        // link() returns 0 on success, and both names then share the same contents, so a rewrite
        // in place would show through the witness.
        EXPECT_EQ (::link (file.getFullPathName().toRawUTF8(), witness.getFullPathName().toRawUTF8()), 0);
#endif
        return witness;
    }
}

TEST (XmlWriterTest, everyFileIsReplacedWholeInsteadOfRewrittenInPlace)
{
#if JUCE_WINDOWS
    // The check depends on POSIX link(), so on Windows the test is skipped.
    GTEST_SKIP();
#endif

    struct Writer
    {
        const char* name;
        std::function<juce::File (ProgramFiles&)> file;
        std::function<void (DataManager&, Environment&)> write;
    };

    const Writer writers[] = {
        { "document", [] (ProgramFiles& files) { return files.programFolder().getChildFile ("Show.xml"); },
          [] (DataManager& data, Environment&)
          {
              // The timer callback is called directly to start the save, and the test waits for
              // the writes so the file is complete before it is read.
              data.scheduleSave();
              data.timerCallback();
              data.waitForWrites();
          } },
        { "preferences", [] (ProgramFiles& files) { return files.preferencesFile(); },
          [] (DataManager& data, Environment&) { data.writePreferences(); } },
        { "achievement store",
          [] (ProgramFiles& files)
          { return files.home.getUserFolders().applicationData.getChildFile ("Torvek/achievements.xml"); },
          [] (DataManager&, Environment& environment)
          {
              // Progress on one achievement is enough to make the tracker write its store.
              AchievementTracker tracker (environment);
              tracker.progress (tracker.get (Achievements::looper));
          } },
    };

    for (const auto& writer : writers)
    {
        SCOPED_TRACE (writer.name);
        // Fresh files, environment and data for each writer, so one writer's files never count
        // against another's.
        ProgramFiles files;
        files.startWithShow();
        ScriptedEnvironment environment;
        DataManager data { environment };

        // Plain text goes in first, so a file that afterwards starts with "<?xml" was written by
        // the writer under test.
        const auto file = ProgramFiles::writeText (writer.file (files), "previous version");
        const auto witness = linkToCurrentContents (file);

        writer.write (data, environment);

        EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml"));
        EXPECT_EQ (witness.loadFileAsString(), "previous version");

        witness.deleteFile();
        // After the witness is deleted, only the written file should remain in its folder.
        EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1)
            << "a temporary file was left behind";
    }
}

TEST (XmlWriterTest, aFailedWriteIsReportedAndCreatesNothing)
{
    ProgramFiles files;
    const auto missingFolder = files.programFolder().getChildFile ("missing");

    EXPECT_TRUE (
        XmlWriter::write (Disk::getFileSystem(), juce::XmlElement ("Torvek"), missingFolder.getChildFile ("Show.xml"))
            .failed());
    // A failed write must not create the folders on its path.
    EXPECT_FALSE (missingFolder.exists());
}
