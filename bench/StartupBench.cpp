#include "HostSetupHome.h"
#include "MessageLoop.h"
#include "ReferenceDocument.h"
#include "Stopwatch.h"
#include "app/MainContentComponent.h"
#include "support/HostSetupWriter.h"
#include "support/TestProject.h"

#include <benchmark/benchmark.h>

namespace
{
    /** A user's home as the program finds it at a show: the host's setup of 100 screens of 50
        slices, and the 12 MB reference document as the last one used. */
    struct ShowHome
    {
        ShowHome()
        {
            writeHostSetup (home, HostSetupWriter::createSetup (100, 50));

            const auto programFolder = home.getDocuments().getChildFile ("Torvek");
            const auto document = programFolder.getChildFile ("Show.xml");
            const auto preferences = programFolder.getChildFile ("preferences/preferences.xml");
            preferences.getParentDirectory().createDirectory();
            ReferenceDocument::write (document);
            preferences.replaceWithText ("<preferences><lastusedfile fullpathname=\"" + document.getFullPathName()
                                         + "\"/></preferences>");
        }

        TemporaryHome home;
    };
}

// The program's start with a show's setup and document: preferences read, the document loaded,
// the setup linked, the main content built and shown, until the message loop is idle again.
static void startup_link (benchmark::State& state)
{
    const ShowHome show;
    double firstSaveSeconds = 0;

    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        {
            TestProject project;
            MainContentComponent content (project.controller, project.environment);
            content.setSize (1440, 810);
            content.addToDesktop (0);
            content.setVisible (true);
            settle (content);

            state.SetIterationTime (secondsSince (start));
            state.counters["slices"] = project.controller.getSliceCount();
            state.counters["sequences"] = project.controller.getLastSequenceIndex() + 1;

            // The first save after the start, a second later in the program: what it keeps the
            // message thread busy with (taking the text to write) is reported apart. What was
            // saved is no part of the next start.
            const auto saveStart = threadSeconds();
            project.controller.getDataManager().saveNow();
            firstSaveSeconds += threadSeconds() - saveStart;
            content.removeFromDesktop();
        }
    }

    state.counters["first_save_message_thread_ms"] = 1000.0 * firstSaveSeconds / (double) state.iterations();
}

BENCHMARK (startup_link)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
