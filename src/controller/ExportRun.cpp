/*
 * Keeps at most one pixel-map export job. The start methods pass the exporter's job to start,
 * which takes ownership and routes the job's end to finished. finished drops the job and keeps a
 * note that expires after noteDuration. Each start and end is reported through onChange.
 */
#include "ExportRun.h"

ExportRun::ExportRun (Environment& environmentToUse) : environment (environmentToUse), exporter (environment) {}

ExportRun::~ExportRun() = default;

void ExportRun::startInputMap (const juce::String& setupName, const juce::Array<Screen>& screens,
                               CompositionSize compositionSize)
{
    // While a job runs, a new request is ignored and the exporter is not called at all.
    if (running == nullptr)
        start (exporter.startInputMap (setupName, screens, compositionSize));
}

void ExportRun::startOutputMaps (const juce::Array<Screen>& screens)
{
    if (running == nullptr)
        start (exporter.startOutputMaps (screens));
}

void ExportRun::start (std::unique_ptr<PixelMapJob> job)
{
    // A null job from the exporter starts nothing and leaves the previous note as it was.
    if (job == nullptr)
        return;

    running = std::move (job);
    running->onFinished = [this] (const PixelMapJob::Outcome& outcome) { finished (outcome); };
    // Clearing the note keeps getNote empty for as long as the export runs.
    note.clear();

    if (onChange != nullptr)
        onChange();
}

void ExportRun::finished (const PixelMapJob::Outcome& outcome)
{
    // The job is deleted after it has handed over its outcome, which it allows.
    running.reset();
    note = PixelMapExport::describe (outcome);
    noteTime = environment.getMillisecondsNow();

    if (onChange != nullptr)
        onChange();
}

std::optional<float> ExportRun::getProgress() const
{
    if (running == nullptr)
        return {};

    return running->getProgress();
}

void ExportRun::cancel()
{
    if (running != nullptr)
        running->cancel();
}

juce::String ExportRun::getNote() const
{
    // For example, a note stamped at 5000 ms is returned up to 14999 ms and is empty from 15000 ms
    // on.
    return environment.getMillisecondsNow() < noteTime + noteDuration ? note : juce::String();
}
