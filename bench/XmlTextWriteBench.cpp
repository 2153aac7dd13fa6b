#include "ReferenceDocument.h"
#include "Stopwatch.h"
#include "core/XmlTextWriter.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace
{
    struct StringWriter : public pugi::xml_writer
    {
        void write (const void* data, size_t size) override { text.append (static_cast<const char*> (data), size); }

        std::string text;
    };

    void appendNode (pugi::xml_node parent, const juce::ValueTree& tree)
    {
        auto node = parent.append_child (tree.getType().toString().toRawUTF8());

        for (int i = 0; i < tree.getNumProperties(); ++i)
        {
            const auto name = tree.getPropertyName (i);
            const auto& value = tree[name];
            auto attribute = node.append_attribute (name.toString().toRawUTF8());

            if (value.isInt64())
                attribute.set_value ((long long) (juce::int64) value);
            else if (value.isInt())
                attribute.set_value ((int) value);
            else
                attribute.set_value (value.toString().toRawUTF8());
        }

        for (const auto& child : tree)
            appendNode (node, child);
    }

    /** The tree built as a pugixml document and saved to memory in the closest format pugixml
        has: the same declaration and indentation, but LF line ends and no wrapped attributes.
        The seconds of the save alone go to saveSeconds. */
    void writeWithPugixml (const juce::ValueTree& tree, StringWriter& writer, double& saveSeconds)
    {
        pugi::xml_document document;
        auto declaration = document.append_child (pugi::node_declaration);
        declaration.append_attribute ("version") = "1.0";
        declaration.append_attribute ("encoding") = "UTF-8";
        appendNode (document, tree);

        const auto saveStart = std::chrono::steady_clock::now();
        document.save (writer, "  ", pugi::format_indent, pugi::encoding_utf8);
        saveSeconds += secondsSince (saveStart);
    }
}

// The reference document written as text into memory straight from the tree, beside the
// framework's createXml + writeTo and pugixml's build + save of the same tree. Each writes into
// a buffer kept from one save to the next, as the automatic save can; "fresh_ms" is our time
// into a new string each time, which pays for the growth and the first touch of its memory.
// "framework_ms", "pugixml_ms" ("pugixml_save_ms" of it the save alone), and
// "ratio" = our time / pugixml's.
static void xml_text_write (benchmark::State& state)
{
    juce::ValueTree document { IDs::Torvek };
    ReferenceDocument::fill (document);

    std::string text;
    juce::MemoryBlock frameworkText;
    StringWriter pugixmlText;
    double ourSeconds = 0, freshSeconds = 0, frameworkSeconds = 0, pugixmlSeconds = 0, pugixmlSaveSeconds = 0;

    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        text.clear();
        XmlTextWriter::writeDocument (document, text);
        ourSeconds += secondsSince (start);
        benchmark::DoNotOptimize (text.data());

        state.PauseTiming();
        const auto freshStart = std::chrono::steady_clock::now();
        {
            std::string fresh;
            XmlTextWriter::writeDocument (document, fresh);
            benchmark::DoNotOptimize (fresh.data());
        }
        freshSeconds += secondsSince (freshStart);

        const auto frameworkStart = std::chrono::steady_clock::now();
        {
            juce::MemoryOutputStream stream (frameworkText, false);
            document.createXml()->writeTo (stream);
        }
        frameworkSeconds += secondsSince (frameworkStart);

        const auto pugixmlStart = std::chrono::steady_clock::now();
        pugixmlText.text.clear();
        writeWithPugixml (document, pugixmlText, pugixmlSaveSeconds);
        pugixmlSeconds += secondsSince (pugixmlStart);
        state.ResumeTiming();
    }

    const auto perIteration = [&state] (double seconds) { return 1000.0 * seconds / (double) state.iterations(); };
    state.counters["MB"] = (double) text.size() / (1024.0 * 1024.0);
    state.counters["fresh_ms"] = perIteration (freshSeconds);
    state.counters["framework_ms"] = perIteration (frameworkSeconds);
    state.counters["pugixml_ms"] = perIteration (pugixmlSeconds);
    state.counters["pugixml_save_ms"] = perIteration (pugixmlSaveSeconds);
    state.counters["ratio"] = ourSeconds / pugixmlSeconds;
}

// The baselines take most of the time: a few iterations, repeated for the median.
BENCHMARK (xml_text_write)
    ->Unit (benchmark::kMillisecond)
    ->Iterations (4)
    ->Repetitions (5)
    ->ReportAggregatesOnly (true);
