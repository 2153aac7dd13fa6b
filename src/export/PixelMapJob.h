#pragma once

#include "PixelMap.h"
#include "core/BandWorkers.h"
#include "core/Disk.h"

#include <juce_events/juce_events.h>

#include <atomic>

/** The maps of one export being drawn, encoded and written on threads of their own, while the
    message thread goes on.

    The job starts when it is made. It draws each map in bands of rows on all cores, encodes
    it as PNG and replaces the map's file whole or not at all, one map after the other. When
    it has ended, on the message thread, it calls onFinished and then hands the outcome to the
    report that its maker gave it.

    A job is made, used and deleted on the message thread, apart from getProgress() and
    cancel(), which any thread may call. Deleting a job cancels it and waits until its threads
    have stopped; after that, neither onFinished nor the report is called. onFinished may
    delete the job.
*/
class PixelMapJob : private juce::Thread,
                    private juce::AsyncUpdater
{
public:
    /** A map and the file it goes to, or the reason why the map cannot be made. */
    struct Task
    {
        PixelMap map;
        juce::File file;
        juce::String problem;
    };

    /** How the job ended. */
    struct Outcome
    {
        /** The files written, in the order of the tasks. */
        juce::Array<juce::File> written;

        /** Each map that could not be made or written, with the reason, in the order of the
            tasks. A map left out because the job was cancelled is none of them. */
        juce::StringArray problems;

        /** Whether the job was cancelled before it had made every map it could. */
        bool cancelled = false;
    };

    using Report = std::function<void (const Outcome&)>;

    /** Starts writing the tasks' maps through the disk, whose writes must be safe from any
        thread; large slices show the logo folder's first image. */
    PixelMapJob (std::vector<Task> tasks, Disk& disk, const juce::File& logoFolder, Report report);
    ~PixelMapJob() override;

    /** The share of the work done so far, from 0 to 1. */
    float getProgress() const noexcept;

    /** Stops the job as soon as it can. Nothing more is written: a map whose file is being
        replaced keeps its old file, and no temporary file is left behind. A map that was
        written before stays written. */
    void cancel() noexcept;

    /** Waits until the job has ended, then calls onFinished and the report now if they have
        not been called yet. */
    void finishNow();

    /** Called on the message thread once the job has ended, with how it ended. Set it straight
        after making the job. */
    std::function<void (const Outcome&)> onFinished;

private:
    void run() override;
    void handleAsyncUpdate() override;

    juce::Result writeMap (const Task& task, Disk& disk);
    void addDone (juce::int64 pixels) noexcept;

    const std::vector<Task> tasks;
    Disk& targetDisk;
    const Report report;
    PixelMapPainter painter;
    BandWorkers workers;

    const juce::int64 totalPixels;
    std::atomic<juce::int64> donePixels { 0 };
    std::atomic<bool> cancelled { false };
    Outcome outcome; // written by the job's thread until it ends

    JUCE_DECLARE_NON_COPYABLE (PixelMapJob)
};
