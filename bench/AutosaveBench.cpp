#include "ReferenceDocument.h"
#include "achievements/AchievementTracker.h"
#include "document/DataManager.h"
#include "support/ScriptedEnvironment.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>

namespace
{
    /** The automatic save as the program runs it: the document, then the preferences. */
    void autosave (benchmark::State& state)
    {
        TemporaryHome home;
        ScriptedEnvironment environment;
        DataManager data { environment };
        ReferenceDocument::fill (data.getDocument());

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
        ReferenceDocument::fill (data.getDocument());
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
