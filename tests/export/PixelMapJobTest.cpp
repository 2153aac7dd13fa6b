/*
 * Tests that a PixelMapJob writes each task's map to its file and that cancelling it leaves the
 * folder as it was. JobRun builds the job with a callback that stores the outcome. The outcome is
 * still empty after construction and is set once finishNow returns. Written files are compared
 * with the map drawn whole, after that drawing has gone through the framework's PNG writer and
 * reader. The cancel test uses a ScriptedDisk, which can hold writes, so that the cancel lands
 * either while the map is drawn or while it is written.
 */
#include "export/PixelMapJob.h"

#include "MapFixtures.h"
#include "support/ImagePixels.h"
#include "support/ScriptedDisk.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

using namespace MapFixtures;

namespace
{
    /** A job of the tasks' maps through the disk, its outcome kept once it has ended. */
    struct JobRun
    {
        // The callback captures this, so a JobRun must stay where it was built for as long as the
        // job can still report.
        JobRun (std::vector<PixelMapJob::Task> tasks, Disk& disk)
            : job (std::make_unique<PixelMapJob> (std::move (tasks), disk, juce::File(),
                                                  [this] (const PixelMapJob::Outcome& o) { outcome = o; }))
        {
        }

        std::optional<PixelMapJob::Outcome> outcome;
        // Declared after outcome, so the job is destroyed first and a report made while it ends
        // still finds outcome alive.
        std::unique_ptr<PixelMapJob> job;
    };

    std::vector<PixelMapJob::Task> inputMapTo (const juce::File& file)
    {
        std::vector<PixelMapJob::Task> tasks;
        // The input map of the busy setup at busyComposition, written to the given file.
        tasks.push_back ({ PixelMap::ofInput (makeBusySetup(), busyComposition), file, {} });
        return tasks;
    }

    /** The image as the framework's own writer stores it, read back. */
    juce::Image throughFrameworkPng (const juce::Image& image)
    {
        juce::MemoryOutputStream png;
        // Written files are compared with this round trip rather than with the raw drawing, so
        // both sides have passed through a PNG writer.
        juce::PNGImageFormat().writeImageToStream (image, png);
        return juce::ImageFileFormat::loadFrom (png.getData(), png.getDataSize());
    }

    juce::File makeMapsFolder()
    {
        auto folder = TemporaryHome::getCurrent().getFolder().getChildFile ("maps");
        // The folder must exist before the job writes into it; the cancel test also counts what
        // ends up in it.
        folder.createDirectory();
        return folder;
    }
}

TEST (PixelMapJobTest, writtenMapsHoldThePixelsOfTheMapDrawnWholeOnOneThread)
{
    const auto folder = makeMapsFolder();
    auto output = makeBusySetup()[0];
    // The output map is drawn for the first screen at 640 x 480.
    output.outputRes = { 640, 480 };

    std::vector<PixelMapJob::Task> tasks;
    tasks.push_back ({ PixelMap::ofInput (makeBusySetup(), busyComposition), folder.getChildFile ("in.png"), {} });
    tasks.push_back ({ PixelMap::ofOutput (output, Screen::getEnabledSlices (makeBusySetup())),
                       folder.getChildFile ("out.png"),
                       {} });

    JobRun run (tasks, Disk::getFileSystem());
    EXPECT_FALSE (run.outcome.has_value()) << "the job reports on the message thread only";
    run.job->finishNow();

    ASSERT_TRUE (run.outcome.has_value());
    // Files are listed in the order of the tasks.
    EXPECT_EQ (run.outcome->written, juce::Array<juce::File> (tasks[0].file, tasks[1].file));
    EXPECT_FALSE (run.outcome->cancelled);
    EXPECT_EQ (run.job->getProgress(), 1.0f);

    PixelMapPainter painter ({});

    for (const auto& task : tasks)
    {
        SCOPED_TRACE (task.file.getFileName());
        const auto written = juce::ImageFileFormat::loadFrom (task.file);
        const auto expected = throughFrameworkPng (task.map.draw (painter));
        ASSERT_TRUE (written.isValid());
        // A largest difference of 1 is allowed between the job's file and the framework's round
        // trip.
        EXPECT_LE (getLargestDifference (written, expected), 1);
    }
}

TEST (PixelMapJobTest, aCancelledJobLeavesNoPartialFileAndTheOldOneAsItWas)
{
    const auto folder = makeMapsFolder();
    const auto file = folder.getChildFile ("map.png");

    // Cancelled while it draws, and while it writes: the disk is held until the job waits on it.
    for (const auto whileWriting : { false, true })
    {
        SCOPED_TRACE (whileWriting ? "while writing" : "while drawing");
        // Each pass starts again from the same old content, so each pass can check that the old
        // file survived.
        file.replaceWithText ("the old map");
        ScriptedDisk disk;
        // When writes are held, the job reaches the disk and waits there. When they are not held,
        // the cancel follows the construction at once, while the map is drawn.
        disk.setHeld (whileWriting);

        JobRun run (inputMapTo (file), disk);

        if (whileWriting)
            disk.waitUntilSomeoneWaits();

        run.job->cancel();
        // Released only after cancel, so the job can end without writing its file.
        disk.setHeld (false);
        run.job->finishNow();

        ASSERT_TRUE (run.outcome.has_value());
        EXPECT_TRUE (run.outcome->cancelled);
        EXPECT_TRUE (run.outcome->written.isEmpty());
        EXPECT_TRUE (run.outcome->problems.isEmpty()) << "a cancel is no problem to report";
        EXPECT_EQ (file.loadFileAsString(), "the old map");
        // Only map.png is left, with no partial or extra file beside it.
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    }
}
