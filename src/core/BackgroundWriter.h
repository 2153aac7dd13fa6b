#pragma once

#include "AtomicFile.h"

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <mutex>

/** Replaces files on a thread of its own, so that the message thread never waits for the disk.

    A job is a list of files, written in order, each replaced whole or not at all (see
    AtomicFile). One job is written at a time. A job handed over while another waits for its
    turn takes that one's place, because only the newest state of what is saved matters. The
    outcome of each job written reaches the message thread.
*/
class BackgroundWriter : private juce::Thread,
                         private juce::AsyncUpdater
{
public:
    /** Text as pieces that are joined in order. A piece never changes, so pieces can be shared
        between jobs and with whoever made them. */
    using Pieces = std::vector<std::shared_ptr<const std::string>>;

    struct Target
    {
        juce::File file;
        Pieces text;
        AtomicFile::Durability durability = AtomicFile::Durability::waitForDisk;
    };

    struct Job
    {
        /** Handed back with the outcome, to tell which state the job held. */
        int number = 0;
        std::vector<Target> targets;
    };

    struct Written
    {
        juce::File file;
        juce::Result result;
    };

    struct Outcome
    {
        int jobNumber = 0;

        /** One for each target, in the job's order. */
        std::vector<Written> files;
    };

    explicit BackgroundWriter (Disk& disk);

    /** Writes what was handed over before it ends; outcomes still undelivered are dropped. */
    ~BackgroundWriter() override;

    /** Hands a job over. Message thread only. */
    void write (Job job);

    /** Returns once no job waits or is being written, after delivering every outcome. Message
        thread only. */
    void waitUntilIdle();

    /** Called on the message thread with the outcome of each job written. */
    std::function<void (const Outcome&)> onWritten;

private:
    void run() override;
    void handleAsyncUpdate() override;
    Outcome writeJob (const Job& job);

    Disk& disk;
    std::mutex lock;
    std::condition_variable changed;
    std::optional<Job> waiting;
    bool busy = false, stopping = false;
    std::vector<Outcome> finished;

    // The joined text of the file being written, kept between jobs (writer thread only).
    std::string joined;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BackgroundWriter)
};
