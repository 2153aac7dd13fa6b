#include "HostSetupHome.h"
#include "MessageLoop.h"
#include "app/MainContentComponent.h"
#include "support/HostSetupWriter.h"
#include "support/TestProject.h"

#include <benchmark/benchmark.h>

namespace
{
    /** The main window's content as the program builds it, over a host setup of 100 screens of
        50 slices, on the desktop at the size the program opens on a full HD display. */
    class InteractionScene
    {
    public:
        InteractionScene()
        {
            writeHostSetup (home, HostSetupWriter::createSetup (100, 50));

            project = std::make_unique<TestProject>();
            content = std::make_unique<MainContentComponent> (project->controller, project->environment);
            content->setSize (1440, 810);
            content->addToDesktop (0);
            content->setVisible (true);

            // The first save of the linked setup is no part of any interaction.
            project->controller.getDataManager().saveNow();
            settle (*content);
        }

        ~InteractionScene()
        {
            juce::ModifierKeys::currentModifiers = {};
            content->removeFromDesktop();
        }

        /** Runs the action and the work it sets off, painting included, until the message loop
            is idle again; the milliseconds that took. */
        double time (const std::function<void()>& action)
        {
            const auto start = juce::Time::getMillisecondCounterHiRes();
            action();
            settle (*content);
            return juce::Time::getMillisecondCounterHiRes() - start;
        }

        juce::Point<float> centreOf (juce::Component& component) const
        {
            return content->getLocalPoint (&component, component.getLocalBounds().getCentre().toFloat());
        }

        juce::Point<float> centreOfSlice (int index) const
        {
            auto& preview = content->getPreview();
            const auto* button = preview.getButtons()[index];
            return content->getLocalPoint (&preview, button->getPathBounds().getCentre());
        }

        void mouse (juce::Point<float> at, bool down)
        {
            const auto mods = down ? juce::ModifierKeys::leftButtonModifier : 0;
            content->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at,
                                                  juce::ModifierKeys (mods), juce::MouseInputSource::defaultPressure,
                                                  juce::MouseInputSource::defaultOrientation, ++eventTime);
        }

        void click (juce::Point<float> at)
        {
            mouse (at, false);
            mouse (at, true);
            mouse (at, false);
        }

        void wheel (juce::Point<float> at, float delta)
        {
            juce::MouseWheelDetails details { 0.0f, delta, false, false, false };
            content->getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, at, ++eventTime,
                                                  details);
        }

        juce::Button& factoryButton (const juce::String& text)
        {
            for (auto* child : content->getFactoryView().getContent()->getChildren())
                if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getName() == text)
                    return *button;

            throw std::runtime_error ("no factory button " + text.toStdString());
        }

        TemporaryHome home;
        std::unique_ptr<TestProject> project;
        std::unique_ptr<MainContentComponent> content;
        juce::int64 eventTime = juce::Time::currentTimeMillis();
    };

    /** Runs one kind of interaction again and again, each time as the user sends it. */
    void measure (benchmark::State& state, InteractionScene& scene, const std::function<void (int)>& action)
    {
        int round = 0;

        for (auto _ : state)
        {
            const auto milliseconds = scene.time ([&] { action (round++); });
            state.SetIterationTime (milliseconds / 1000.0);
        }

        state.counters["slices"] = scene.project->controller.getSliceCount();
    }
}

// A click on a slice of the canvas: it lights, the step is stored, every panel follows.
static void click_slice (benchmark::State& state)
{
    InteractionScene scene;
    measure (state, scene, [&] (int round) { scene.click (scene.centreOfSlice (2500 + round % 2)); });
}

// One step of the mouse wheel over the canvas.
static void zoom_step (benchmark::State& state)
{
    InteractionScene scene;
    const auto at = scene.centreOfSlice (2500);
    measure (state, scene, [&] (int round) { scene.wheel (at, round % 2 == 0 ? 0.1f : -0.1f); });
}

// One move of a drag that pans the canvas while the space bar is held.
static void pan_move (benchmark::State& state)
{
    InteractionScene scene;
    scene.project->environment.spaceBarDown = true;
    scene.content->getZoomport().setPanMode (true);
    const auto from = scene.centreOfSlice (2500);
    scene.mouse (from, false);
    scene.mouse (from, true);

    auto& canvas = *scene.content->getZoomport().getContent();
    const auto before = canvas.getTransform();
    measure (state, scene,
             [&] (int round) { scene.mouse (from + juce::Point<float> ((float) (round % 20), 5.0f), true); });

    if (canvas.getTransform() == before)
        state.SkipWithError ("the drag did not pan the canvas");
}

// A click on a slice's row in the stage browser, switching the slice off and on.
static void stage_toggle (benchmark::State& state)
{
    InteractionScene scene;
    auto& row = *scene.content->getStageBrowser().getSliceRows()[3];
    measure (state, scene, [&] (int) { scene.click (scene.centreOf (row)); });
}

// A click on the sequencer's plus button, and on minus in every other round.
static void length_step (benchmark::State& state)
{
    InteractionScene scene;
    auto& sequencer = scene.content->getSequencer();
    measure (state, scene,
             [&] (int round) {
                 scene.click (scene.centreOf (round % 2 == 0 ? sequencer.getPlusButton() : sequencer.getMinusButton()));
             });
}

// A click on the factory's header, which opens the panel over a sequence and fills it, and closes
// it again in every other round.
static void factory_open (benchmark::State& state)
{
    InteractionScene scene;
    auto& factory = scene.content->getFactoryView();
    measure (state, scene,
             [&] (int) { scene.click (scene.content->getLocalPoint (&factory, juce::Point<float> (40, 15))); });
}

// A click on the open factory's Random button, which shuffles the sequence's steps anew.
static void factory_random (benchmark::State& state)
{
    InteractionScene scene;
    auto& factory = scene.content->getFactoryView();
    scene.click (scene.content->getLocalPoint (&factory, juce::Point<float> (40, 15)));

    // The panel folds out over a few frames.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1000);
    auto& random = scene.factoryButton ("Random");

    if (factory.isFolded() || ! random.isShowing())
        state.SkipWithError ("the factory did not open");
    measure (state, scene, [&] (int) { scene.click (scene.centreOf (random)); });
}

// Named as "interaction/<action>".
static const auto registered = []
{
    const std::pair<const char*, void (*) (benchmark::State&)> actions[] = {
        { "click_slice", click_slice },       { "zoom_step", zoom_step },     { "pan_move", pan_move },
        { "stage_toggle", stage_toggle },     { "length_step", length_step }, { "factory_open", factory_open },
        { "factory_random", factory_random },
    };

    for (const auto& [name, function] : actions)
        benchmark::RegisterBenchmark ((juce::String ("interaction/") + name).toRawUTF8(), function)
            ->UseManualTime()
            ->Unit (benchmark::kMillisecond)
            ->Iterations (10);

    return true;
}();
