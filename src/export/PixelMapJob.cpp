/*
 * Runs an export's tasks one after another on its own thread: each task without a problem has its
 * map drawn and encoded in bands by the workers, then written whole through the disk, while
 * written files and problems collect in the outcome. Progress counts pixels, with bands adding as
 * they finish and each finished map resetting the count to the total of whole maps. When the
 * thread ends it triggers an async update, which on the message thread waits for the thread and
 * then calls onFinished and the report.
 */
#include "PixelMapJob.h"

#include "PngEncoder.h"
#include "StoppableDisk.h"
#include "core/AtomicFile.h"

namespace
{
    juce::int64 countPixels (const PixelMap& map)
    {
        return map.isDrawable() ? (juce::int64) map.getWidth() * map.getHeight() : 0;
    }

    juce::int64 countPixels (const std::vector<PixelMapJob::Task>& tasks)
    {
        juce::int64 total = 0;

        for (const auto& task : tasks)
            total += countPixels (task.map);

        // At least 1, so getProgress never divides by zero, for example when no task has a
        // drawable map.
        return juce::jmax ((juce::int64) 1, total);
    }
}

PixelMapJob::PixelMapJob (std::vector<Task> tasksToDo, Disk& disk, const juce::File& logoFolder, Report reportToUse)
    : juce::Thread ("Pixel map export"), tasks (std::move (tasksToDo)), targetDisk (disk),
      report (std::move (reportToUse)), painter (logoFolder), totalPixels (countPixels (tasks))
{
    startThread();
}

PixelMapJob::~PixelMapJob()
{
    cancel();
    // Cancelling first lets run and the band workers return, so this unbounded wait ends.
    stopThread (-1);
    // Without this, an update the thread already triggered could reach handleAsyncUpdate on a
    // deleted job.
    cancelPendingUpdate();
}

float PixelMapJob::getProgress() const noexcept
{
    return (float) ((double) donePixels.load() / (double) totalPixels);
}

void PixelMapJob::cancel() noexcept
{
    cancelled = true;
}

void PixelMapJob::addDone (juce::int64 pixels) noexcept
{
    donePixels += pixels;
}

//==============================================================================
void PixelMapJob::run()
{
    // The disk is given the cancelled flag, so it can see a cancel while it writes.
    StoppableDisk disk (targetDisk, cancelled);
    auto done = (juce::int64) 0;

    for (const auto& task : tasks)
    {
        if (cancelled)
            break;

        if (task.problem.isNotEmpty())
        {
            outcome.problems.add (task.problem);
            continue;
        }

        const auto written = writeMap (task, disk);

        if (written.wasOk())
            outcome.written.add (task.file);
        else if (! cancelled)
            outcome.problems.add (task.file.getFileName() + " could not be written: " + written.getErrorMessage());

        done += countPixels (task.map);
        // Overwrites the band counts with whole maps, so a map stopped partway through counts in
        // full.
        donePixels = done;
    }

    outcome.cancelled = cancelled;

    // Progress then ends at exactly 1.
    if (! cancelled)
        donePixels = totalPixels;

    triggerAsyncUpdate();
}

/** Draws the map and encodes it band by band, each band on whichever thread takes it, then
    replaces the file with the encoded map. */
juce::Result PixelMapJob::writeMap (const Task& task, Disk& disk)
{
    // Checked before drawing, so no work is spent on a file that cannot be replaced.
    if (task.file.isDirectory())
        return juce::Result::fail ("a folder of that name is in the way");

    const auto& map = task.map;
    juce::Image image (juce::Image::ARGB, map.getWidth(), map.getHeight(), true);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    PngEncoder encoder (image, workers.getNumBands());
    // Atomic because bands report from several threads at once.
    std::atomic<bool> encoded { true };

    workers.run (
        encoder.getNumBands(),
        [&] (int band)
        {
            const auto rows = encoder.getRows (band);
            map.drawRows (pixels, rows, painter);

            if (! encoder.encodeBand (band))
                encoded = false;

            addDone ((juce::int64) rows.getLength() * map.getWidth());
        },
        [this] { return cancelled.load(); });

    // Checked before the encoding result, since a cancel can leave bands unencoded.
    if (cancelled)
        return juce::Result::fail ("The export was cancelled");

    if (! encoded)
        return juce::Result::fail ("the image could not be encoded");

    const auto png = encoder.createFile();
    return AtomicFile::replace (disk, task.file, png.getData(), png.getSize(), AtomicFile::Durability::waitForDisk);
}

//==============================================================================
void PixelMapJob::finishNow()
{
    // Handles the pending update at once, so both calls happen before this returns.
    waitForThreadToExit (-1);
    handleUpdateNowIfNeeded();
}

void PixelMapJob::handleAsyncUpdate()
{
    // The thread triggers this as the last thing it does; once it has gone, the outcome is
    // complete. Both calls get copies, as either may delete the job.
    waitForThreadToExit (-1);

    const auto ended = outcome;
    const auto finished = onFinished;
    const auto reportOutcome = report;

    if (finished != nullptr)
        finished (ended);

    reportOutcome (ended);
}
