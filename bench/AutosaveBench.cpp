#include "achievements/AchievementTracker.h"
#include "document/DataManager.h"
#include "support/ScriptedEnvironment.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>

namespace
{
    constexpr int size = 64;

    /** 64 sequences of 64 steps, each step lighting 64 slices with host-sized ids. */
    void fill (DataManager& data)
    {
        auto sequences = data.getOrCreateChild (IDs::sequences);
        sequences.setProperty (IDs::last, size - 1, nullptr);

        for (int s = 0; s < size; ++s)
        {
            juce::ValueTree sequence (IDs::sequence);
            sequence.setProperty (IDs::index, s, nullptr);
            sequence.setProperty (IDs::name, "Sequence " + juce::String (s + 1), nullptr);

            juce::ValueTree steps (IDs::steps);
            steps.setProperty (IDs::last, size - 1, nullptr);

            for (int t = 0; t < size; ++t)
            {
                juce::ValueTree step (IDs::step);
                step.setProperty (IDs::index, t, nullptr);

                for (int i = 0; i < size; ++i)
                {
                    juce::ValueTree slice (IDs::slice);
                    slice.setProperty (IDs::uniqueId, (juce::int64) 1612345678901 + (s + t + i) % size, nullptr);
                    step.appendChild (slice, nullptr);
                }

                steps.appendChild (step, nullptr);
            }

            sequence.appendChild (steps, nullptr);
            sequences.appendChild (sequence, nullptr);
        }
    }

    /** The automatic save as the program runs it: the document, then the preferences. */
    void autosave (benchmark::State& state)
    {
        TemporaryHome home;
        ScriptedEnvironment environment;
        DataManager data { environment };
        fill (data);

        for (auto _ : state)
        {
            data.scheduleSave();
            data.timerCallback();
        }

        state.counters["bytes"] = (double) data.getDocumentFile().getSize();
    }

    /** The same tree written the framework's way, in place of the automatic save. */
    void autosaveWithFrameworkWriter (benchmark::State& state)
    {
        TemporaryHome home;
        ScriptedEnvironment environment;
        DataManager data { environment };
        fill (data);
        data.stopTimer();

        for (auto _ : state)
            data.getDocument().createXml()->writeTo (data.getDocumentFile());
    }

    /** One counted event of an achievement that is still locked: the store is read and rewritten. */
    void achievementStorePerEvent (benchmark::State& state)
    {
        TemporaryHome home;
        ScriptedEnvironment environment;
        AchievementTracker tracker (environment);
        auto& looper = tracker.get (Achievements::looper);

        for (auto _ : state)
        {
            if (looper.count >= looper.threshold)
                looper.count = 0;

            tracker.progress (looper);
        }
    }
}

BENCHMARK (autosave)->Unit (benchmark::kMillisecond);
BENCHMARK (autosaveWithFrameworkWriter)->Unit (benchmark::kMillisecond);
BENCHMARK (achievementStorePerEvent)->Unit (benchmark::kMicrosecond);
