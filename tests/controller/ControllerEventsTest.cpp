/*
 * Checks that each controller edit counts towards its achievement only when that edit's condition
 * holds, and that repeated events keep raising the count. The first test runs a table of events.
 * Each condition is paired with a case just past it and a case just short of it. Every event runs
 * on its own TemporaryHome and TestProject, so no count carries over from one row to the next. The
 * second test keeps one project for all its calls, so the counts add up.
 */
#include "controller/ProjectController.h"
#include "support/TemporaryHome.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

namespace
{
    // 23 hours in milliseconds: 23 × 3600 × 1000 = 82,800,000. The marathon pair moves the clock
    // to exactly this and to one millisecond past it.
    constexpr juce::int64 hours23 = 23 * 3600 * 1000;

    // setLastStep takes the index of the last step, so 3 gives each of sequences 0 to count − 1
    // four steps (indices 0 to 3).
    void giveSequencesFourSteps (ProjectController& controller, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            controller.selectSequence (i);
            controller.setLastStep (3);
        }
    }

    // Selects and renames sequences 0 to count − 1, so a count of 16 touches sequence index 15 and
    // a count of 15 stops at 14.
    void nameSequences (ProjectController& controller, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            controller.selectSequence (i);
            controller.renameSequence ("Part " + juce::String (i));
        }
    }

    // Builds a screen holding a single disabled slice with the given id. It appends the screen to
    // the screens node through the data manager rather than through the controller, so a later
    // setSliceEnabled has a slice to switch on.
    void addScreenWithSlice (ProjectController& controller, juce::int64 sliceId)
    {
        juce::ValueTree slice (IDs::slice);
        slice.setProperty (IDs::uniqueId, sliceId, nullptr);
        slice.setProperty (IDs::enabled, false, nullptr);

        juce::ValueTree screen (IDs::screen);
        screen.appendChild (slice, nullptr);
        controller.getDataManager().getOrCreateChild (IDs::screens).appendChild (screen, nullptr);
    }
}

TEST (ControllerEventsTest, eachEditCountsTowardsItsAchievementWhenItsConditionHolds)
{
    using Action = std::function<void (ProjectController&, ScriptedEnvironment&)>;

    // One row of the table: a label for SCOPED_TRACE, the edit to run, the achievement to read
    // back, and whether the edit is expected to count.
    struct Event
    {
        const char* name;
        Action action;
        const Achievement& achievement;
        bool counts;
    };

    const Event events[] = {
        { "four sequences of four steps", [] (auto& c, auto&) { giveSequencesFourSteps (c, 4); },
          Achievements::fourToTheFloor, true },
        { "three sequences of four steps", [] (auto& c, auto&) { giveSequencesFourSteps (c, 3); },
          Achievements::fourToTheFloor, false },
        { "sixteen sequences", [] (auto& c, auto&) { nameSequences (c, 16); }, Achievements::fullHouse, true },
        { "fifteen sequences", [] (auto& c, auto&) { nameSequences (c, 15); }, Achievements::fullHouse, false },
        { "an edit after more than 23 hours",
          [] (auto& c, auto& clock)
          {
              // One millisecond past 23 hours; the rename afterwards is the edit at which the
              // elapsed time is checked.
              clock.advance (hours23 + 1);
              c.renameSequence ("Late");
          },
          Achievements::marathon, true },
        { "an edit after 23 hours",
          [] (auto& c, auto& clock)
          {
              clock.advance (hours23);
              c.renameSequence ("Late");
          },
          Achievements::marathon, false },
        { "64 steps", [] (auto& c, auto&) { c.setLastStep (63); }, Achievements::showingOff, true },
        { "63 steps", [] (auto& c, auto&) { c.setLastStep (62); }, Achievements::showingOff, false },
        { "a step added", [] (auto& c, auto&) { c.addStep(); }, Achievements::repetitiveStrain, true },
        { "the last step removed", [] (auto& c, auto&) { c.removeStep(); }, Achievements::repetitiveStrain, false },
        { "sequence 17", [] (auto& c, auto&) { c.selectSequence (16); }, Achievements::waitTheresMore, true },
        { "sequence 16", [] (auto& c, auto&) { c.selectSequence (15); }, Achievements::waitTheresMore, false },
        { "named BlinkyBlink", [] (auto& c, auto&) { c.renameSequence ("BlinkyBlink"); }, Achievements::blinkyBlink,
          true },
        { "named blinkyblink", [] (auto& c, auto&) { c.renameSequence ("blinkyblink"); }, Achievements::blinkyBlink,
          false },
        { "multi-copy at distance 3", [] (auto& c, auto&) { c.copyStep (2, 5, true); }, Achievements::waltzingMathilda,
          true },
        { "single copy at distance 3", [] (auto& c, auto&) { c.copyStep (2, 5, false); },
          Achievements::waltzingMathilda, false },
        { "multi-copy at distance 1", [] (auto& c, auto&) { c.copyStep (5, 4, true); }, Achievements::overAndOver,
          true },
        { "multi-copy at distance 2", [] (auto& c, auto&) { c.copyStep (2, 4, true); }, Achievements::overAndOver,
          false },
        { "a ghost enabled from the browser",
          [] (auto& c, auto&)
          {
              addScreenWithSlice (c, 7);
              // The last argument true marks the switch as made from the browser; the lasso row
              // below passes false and must not count.
              c.setSliceEnabled (7, true, true);
          },
          Achievements::ghostbuster, true },
        { "a ghost enabled by the lasso",
          [] (auto& c, auto&)
          {
              addScreenWithSlice (c, 7);
              c.setSliceEnabled (7, true, false);
          },
          Achievements::ghostbuster, false },
        { "a slice disabled from the browser", [] (auto& c, auto&) { c.setSliceEnabled (7, false, true); },
          Achievements::ghostbuster, false },
        { "New, first count", [] (auto& c, auto&) { c.newDocument(); }, Achievements::doubleDigits, true },
        { "New, second count", [] (auto& c, auto&) { c.newDocument(); }, Achievements::tripleDigits, true },
        { "Save as", [] (auto& c, auto&) { c.saveDocumentAs(); }, Achievements::trustTheProcess, true },
    };

    // A fresh home and project for each event, with the window marked active, so the rows differ
    // only in the edit they make.
    for (const auto& event : events)
    {
        SCOPED_TRACE (event.name);
        TemporaryHome home;
        TestProject project;
        project.environment.windowActive = true;

        event.action (project.controller, project.environment);

        const auto& record = project.achievements.get (event.achievement);
        // An event has counted if it raised the count or has already triggered the achievement.
        EXPECT_EQ (record.count > 0 || record.triggered, event.counts);
    }
}

// One project for every call, so three addStep calls must give a count of 3 and two saveDocumentAs
// calls a count of 2.
TEST (ControllerEventsTest, eventsCountAgainEachTimeUntilTheThreshold)
{
    TestProject project;
    project.environment.windowActive = true;
    ProjectController& controller = project.controller;

    for (int i = 0; i < 3; ++i)
        controller.addStep();

    controller.saveDocumentAs();
    controller.saveDocumentAs();

    auto& tracker = project.achievements;
    EXPECT_EQ (tracker.get (Achievements::repetitiveStrain).count, 3);
    EXPECT_EQ (tracker.get (Achievements::trustTheProcess).count, 2);
}
