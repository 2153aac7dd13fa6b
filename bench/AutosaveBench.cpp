#include "ReferenceDocument.h"
#include "Stopwatch.h"
#include "achievements/AchievementTracker.h"
#include "document/DataManager.h"
#include "support/ScriptedEnvironment.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace
{
    void appendNode (pugi::xml_node parent, const juce::ValueTree& tree)
    {
        auto node = parent.append_child (tree.getType().toString().toRawUTF8());

        for (int i = 0; i < tree.getNumProperties(); ++i)
        {
            const auto name = tree.getPropertyName (i);
            node.append_attribute (name.toString().toRawUTF8()).set_value (tree[name].toString().toRawUTF8());
        }

        for (const auto& child : tree)
            appendNode (node, child);
    }

    /** Seconds that pugixml takes to save the tree to the file in the closest format it has,
        the declaration and two-space indentation, without building its document. */
    double pugixmlSaveSeconds (const juce::ValueTree& tree, const juce::File& file)
    {
        pugi::xml_document document;
        auto declaration = document.append_child (pugi::node_declaration);
        declaration.append_attribute ("version") = "1.0";
        declaration.append_attribute ("encoding") = "UTF-8";
        appendNode (document, tree);

        const auto start = std::chrono::steady_clock::now();
        document.save_file (file.getFullPathName().toRawUTF8(), "  ", pugi::format_indent, pugi::encoding_utf8);
        return secondsSince (start);
    }

    /** The automatic save as the program runs it after an edit: the message thread takes the
        snapshot and hands it over, the writer writes the document and then the preferences,
        each flushed to the disk. "message_thread_ms" is the edit, the snapshot and the hand-over;
        the iteration also waits for the write. "ratio" compares the whole save with pugixml's
        save_file of the same tree, which flushes nothing to the disk. */
    void autosave (benchmark::State& state)
    {
        TemporaryHome home;
        ScriptedEnvironment environment;
        DataManager data { environment };
        ReferenceDocument::fill (data.getDocument());
        data.saveNow();

        auto step = data.getDocument().getChildWithName (IDs::sequences).getChild (0).getChild (0).getChild (0);
        const auto pugixmlFile = data.getDocumentFile().getSiblingFile ("pugixml.xml");
        double messageSeconds = 0, wholeSeconds = 0, pugixmlSeconds = 0;

        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();

            if (step.getNumChildren() > ReferenceDocument::size)
                step.removeChild (ReferenceDocument::size, nullptr);
            else
                step.appendChild (juce::ValueTree (IDs::slice, { { IDs::uniqueId, 1 } }), nullptr);

            data.scheduleSave();
            data.timerCallback();
            messageSeconds += secondsSince (start);
            data.waitForWrites();
            wholeSeconds += secondsSince (start);

            state.PauseTiming();
            pugixmlSeconds += pugixmlSaveSeconds (data.getDocument(), pugixmlFile);
            state.ResumeTiming();
        }

        const auto perIteration = [&state] (double seconds) { return 1000.0 * seconds / (double) state.iterations(); };
        state.counters["bytes"] = (double) data.getDocumentFile().getSize();
        state.counters["message_thread_ms"] = perIteration (messageSeconds);
        state.counters["pugixml_ms"] = perIteration (pugixmlSeconds);
        state.counters["ratio"] = wholeSeconds / pugixmlSeconds;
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
