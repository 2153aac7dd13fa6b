/*
 * Tests AtomicFile::replace, which replaces a file's contents with new bytes. The tests use a
 * ScriptedDisk that can report a chosen amount of free space or mark a folder read-only, and they
 * also use the real file system. After each failure, the old file must keep its bytes, the error
 * message must name the cause, and no temporary file may remain beside the target; a write that
 * follows must then succeed. The last test checks which names removeLeftovers treats as the
 * target's temporary files.
 */
#include "core/AtomicFile.h"

#include "support/ScriptedDisk.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include <sys/mount.h>
#endif

namespace
{
    // About 800 bytes of old text and 10000 bytes of new text, both with \r\n line ends. A
    // truncated or partly written file differs byte for byte from either.
    const juce::String oldText (juce::String::repeatedString ("<old/>\r\n", 100));
    const juce::String newText (juce::String::repeatedString ("<new version=\"2\"/>\r\n", 500));

    // Every replacement in these tests asks for waitForDisk durability.
    juce::Result replaceWithNewText (Disk& disk, const juce::File& target)
    {
        return AtomicFile::replace (disk, target, newText.toRawUTF8(), newText.getNumBytesAsUTF8(),
                                    AtomicFile::Durability::waitForDisk);
    }

    juce::File writeOldVersion (const juce::File& folder)
    {
        folder.createDirectory();
        const auto target = folder.getChildFile ("Show.xml");
        target.replaceWithText (oldText);
        return target;
    }

    // The first count skips hidden files and the second counts only names starting with a dot, so
    // together they count visible and hidden files. The target's temporary names start with a dot,
    // as the leftover test shows.
    int numFilesIn (const juce::File& folder)
    {
        return folder.getNumberOfChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, "*")
               + folder.getNumberOfChildFiles (juce::File::findFiles, ".*");
    }
}

TEST (AtomicFileTest, aDiskThatFillsUpLeavesTheOldFileAsItWasAndTheNextWriteSucceeds)
{
    const auto size = (juce::int64) newText.getNumBytesAsUTF8();
    // None, a few bytes, half and one byte short: each amount is below the new text's size, so
    // each must fail.
    const juce::int64 freeSpaces[] = { 0, 5, size / 2, size - 1 };

    for (const auto free : freeSpaces)
    {
        SCOPED_TRACE (free);
        TemporaryHome home;
        const auto target = writeOldVersion (home.getFolder().getChildFile ("show"));

        ScriptedDisk disk;
        disk.setFreeBytes (free);
        const auto result = replaceWithNewText (disk, target);

        EXPECT_TRUE (result.failed());
        EXPECT_EQ (result.getErrorMessage(), "No space left on device");
        EXPECT_EQ (target.loadFileAsString(), oldText) << "byte for byte";
        EXPECT_EQ (numFilesIn (target.getParentDirectory()), 1) << "the temporary file is gone";

        // nullopt removes the free-space limit, so the same disk object can now take the write.
        disk.setFreeBytes (std::nullopt);
        EXPECT_TRUE (replaceWithNewText (disk, target).wasOk());
        EXPECT_EQ (target.loadFileAsString(), newText);
        EXPECT_EQ (numFilesIn (target.getParentDirectory()), 1);
    }
}

TEST (AtomicFileTest, aFolderWhereNothingCanBeWrittenReportsWhyAndCreatesNothing)
{
    TemporaryHome home;
    const auto target = writeOldVersion (home.getFolder().getChildFile ("show"));

    ScriptedDisk disk;
    // The parent folder is marked read-only, so even the temporary file cannot be created there.
    disk.setReadOnly (target.getParentDirectory(), true);
    const auto result = replaceWithNewText (disk, target);

    EXPECT_EQ (result.getErrorMessage(), "Read-only file system");
    EXPECT_EQ (target.loadFileAsString(), oldText);
    EXPECT_EQ (numFilesIn (target.getParentDirectory()), 1);

    // A target in a folder that does not exist fails, and replace must not create the folder.
    const auto missing = home.getFolder().getChildFile ("missing");
    EXPECT_TRUE (replaceWithNewText (Disk::getFileSystem(), missing.getChildFile ("Show.xml")).failed());
    EXPECT_FALSE (missing.exists());
}

TEST (AtomicFileTest, aRealFileSystemThatIsFullLeavesTheOldFileAsItWas)
{
#if JUCE_LINUX
    TemporaryHome home;
    const auto folder = home.getFolder().getChildFile ("small");
    folder.createDirectory();

    // A 16 KiB tmpfs is mounted over the folder, so the roughly 10000-byte new text cannot fit
    // once the filler has taken the space.
    if (::mount ("tmpfs", folder.getFullPathName().toRawUTF8(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "mounting a small file system needs the right to mount (root on Linux)";

    // Unmounts when the test body ends, including after a failed expectation, so the mount does
    // not stay behind.
    struct Unmount
    {
        ~Unmount() { ::umount (path.toRawUTF8()); }
        juce::String path;
    } unmount { folder.getFullPathName() };

    const auto target = writeOldVersion (folder);

    // Everything but a few bytes is taken by another file.
    auto filler = folder.getChildFile ("filler");
    {
        juce::FileOutputStream out (filler);
        const juce::MemoryBlock block (1024, true);

        // Writes 1 KiB blocks until a write fails or the stream reports an error, which leaves
        // only a few bytes free.
        while (out.write (block.getData(), block.getSize()) && out.getStatus().wasOk())
            out.flush();
    }

    const auto result = replaceWithNewText (Disk::getFileSystem(), target);

    EXPECT_TRUE (result.failed());
    EXPECT_EQ (target.loadFileAsString(), oldText);
    // Two files remain, the target and the filler.
    EXPECT_EQ (numFilesIn (folder), 2) << "the temporary file is gone";

    filler.deleteFile();
    EXPECT_TRUE (replaceWithNewText (Disk::getFileSystem(), target).wasOk());
    EXPECT_EQ (target.loadFileAsString(), newText);
#else
    GTEST_SKIP() << "mounting a small file system for the test is done on Linux only";
#endif
}

// The cases show that a leftover is a dot, the target's stem, "_temp", one or more hex digits and
// the target's extension. Non-hex digits, an empty suffix, another stem, a missing dot, another
// extension and a stem with a space are all left alone, so 2 of the 8 files are removed.
TEST (AtomicFileTest, onlyTheTemporaryFilesOfTheTargetAreLeftovers)
{
    TemporaryHome home;
    const auto folder = home.getFolder();
    const auto target = folder.getChildFile ("Show.xml");

    struct Case
    {
        const char* name;
        bool leftover;
    };

    const Case cases[] = {
        { ".Show_temp1a2b3c4d.xml", true }, { ".Show_temp0.xml", true },        { ".Show_tempxyz.xml", false },
        { ".Show_temp.xml", false },        { ".Other_temp12.xml", false },     { "Show_temp12.xml", false },
        { ".Show_temp12.txt", false },      { ".Show Live_temp12.xml", false },
    };

    for (const auto& c : cases)
        folder.getChildFile (c.name).create();

    EXPECT_EQ (AtomicFile::removeLeftovers (target), 2);

    for (const auto& c : cases)
        EXPECT_EQ (folder.getChildFile (c.name).exists(), ! c.leftover) << c.name;
}
