#pragma once

#include "export/PixelMapExport.h"

/** The pixel-map export that is running, if any, and the note on what the last one wrote.

    An export asks where to write on the message thread, then draws and writes on threads of
    its own; its end is applied here on the message thread. One export runs at a time.
*/
class ExportRun
{
public:
    /** Asks, writes and reads the clock through the environment. */
    explicit ExportRun (Environment& environment);

    /** Cancels a running export and waits until its threads have stopped. */
    ~ExportRun();

    /** Each asks where to write and starts writing; nothing while another export runs. */
    void startInputMap (const juce::String& setupName, const juce::Array<Screen>& screens,
                        CompositionSize compositionSize);
    void startOutputMaps (const juce::Array<Screen>& screens);

    /** The share of the running export done so far, from 0 to 1; nothing when none runs. */
    std::optional<float> getProgress() const;

    /** Stops the running export: it writes no further file and leaves no partial one. */
    void cancel();

    /** What the last export wrote and where, for a few seconds after it ended; empty after
        that, and while an export runs. */
    juce::String getNote() const;

    /** Called on the message thread when an export starts or ends. */
    std::function<void()> onChange;

    /** How long the note stays after an export, in milliseconds. */
    static constexpr juce::int64 noteDuration = 10000;

private:
    void start (std::unique_ptr<PixelMapJob> job);
    void finished (const PixelMapJob::Outcome& outcome);

    Environment& environment;
    PixelMapExport exporter;
    std::unique_ptr<PixelMapJob> running;
    juce::String note;
    juce::int64 noteTime = 0;

    JUCE_DECLARE_NON_COPYABLE (ExportRun)
};
