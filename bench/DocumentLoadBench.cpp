#include "ReferenceDocument.h"
#include "Stopwatch.h"
#include "core/ParsedXmlFile.h"
#include "document/DocumentReader.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace
{
    // The 12 MB reference document as the program saves it.
    const juce::File& getReferenceFile()
    {
        static const juce::TemporaryFile file (".xml");
        static const bool written = ReferenceDocument::write (file.getFile());
        juce::ignoreUnused (written);
        return file.getFile();
    }
}

// Loading the reference document into a tree, as Load and the start do, beside pugixml's parse
// of the same file: "pugixml_ms", and "ratio" = load time / pugixml's; "free_ms" is the time
// to free the loaded tree, which pugixml's time includes for its own. "guarded_parse_ratio" is
// the parse alone, with the checks every file from outside goes through, against pugixml's.
static void document_load (benchmark::State& state)
{
    const auto& file = getReferenceFile();
    double loadSeconds = 0, freeSeconds = 0, pugixmlSeconds = 0, guardedSeconds = 0;

    for (auto _ : state)
    {
        const auto loadStart = std::chrono::steady_clock::now();
        auto result = DocumentReader::read (file);
        loadSeconds += secondsSince (loadStart);
        benchmark::DoNotOptimize (result.document.getNumChildren());

        state.PauseTiming();

        // Freeing the tree is timed on its own: it happens when the document is replaced.
        const auto freeStart = std::chrono::steady_clock::now();
        result = {};
        freeSeconds += secondsSince (freeStart);

        const auto parseStart = std::chrono::steady_clock::now();
        {
            pugi::xml_document parsed;
            benchmark::DoNotOptimize (parsed.load_file (file.getFullPathName().toRawUTF8()));
        }
        pugixmlSeconds += secondsSince (parseStart);

        const auto guardedStart = std::chrono::steady_clock::now();
        {
            const ParsedXmlFile parsed (file, ParsedXmlFile::Text::dropped);
            benchmark::DoNotOptimize (parsed.getRoot());
        }
        guardedSeconds += secondsSince (guardedStart);
        state.ResumeTiming();
    }

    state.counters["file_MB"] = (double) file.getSize() / (1024.0 * 1024.0);
    state.counters["free_ms"] = 1000.0 * freeSeconds / (double) state.iterations();
    state.counters["pugixml_ms"] = 1000.0 * pugixmlSeconds / (double) state.iterations();
    state.counters["ratio"] = loadSeconds / pugixmlSeconds;
    state.counters["guarded_parse_ratio"] = guardedSeconds / pugixmlSeconds;
}

BENCHMARK (document_load)->Unit (benchmark::kMillisecond)->Iterations (3)->Repetitions (3)->ReportAggregatesOnly (true);
