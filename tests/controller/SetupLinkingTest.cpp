/*
 * Tests how ProjectController links a document to an external host's output setup. Linking chooses
 * among installed host versions and a stage show, reads the preferences or the preset they name,
 * and then follows later rewrites through the setup watcher. The fixture calls the watcher's timer
 * callback directly and waits for the background read to be taken in, so each tick is synchronous.
 * Rewrite bumps a file's time one second at a time, so the watcher always sees a newer file. The
 * project's environment scripts the answers to the version question and records what was offered.
 * Assertions compare screens, slices, notifications, refusals and achievement counts.
 */
#include "setup/HostFiles.h"
#include "support/TestProject.h"

#include "controller/ProjectController.h"
#include "core/XmlLimits.h"
#include "support/JucePrinters.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace
{
    using HostFiles::setup;
    using Ids = juce::Array<juce::int64>;

    /** Records the notifications a view receives, in order. */
    struct Recorder : public ProjectController::Listener
    {
        void stepChanged() override { log.add ("step"); }
        void gridChanged() override { log.add ("grid"); }
        void setupChanged() override { log.add ("setup"); }
        void slicesEnabledChanged() override { log.add ("enabled"); }
        void setupRefusalChanged() override { log.add ("refusal"); }

        juce::StringArray log;
    };

    // Uses getChildWithName, so nothing is created. When the document has no screens node, the
    // invalid tree reads as an empty path and zero children.
    juce::ValueTree getScreensNode (ProjectController& controller)
    {
        return controller.getDataManager().getDocument().getChildWithName (IDs::screens);
    }

    // Lists the ids in the order getScreens returns them, which the tests expect to follow the
    // setup's own order.
    Ids screenIds (ProjectController& controller)
    {
        Ids ids;

        for (const auto& screen : controller.getScreens())
            ids.add (screen.uniqueId);

        return ids;
    }

    // Lists only screens currently enabled, whether they were turned off by the host or in the
    // editor.
    Ids switchedOnScreens (ProjectController& controller)
    {
        Ids ids;

        for (const auto& screen : controller.getScreens())
            if (screen.enabled)
                ids.add (screen.uniqueId);

        return ids;
    }

    struct SetupLinkingTest : public ::testing::Test
    {
        SetupLinkingTest() { controller.addListener (&view); }

        // The linked file is stored as a full path on the screens node. It is empty when nothing
        // was ever linked.
        juce::String linkedPath() { return getScreensNode (controller)[IDs::assFile].toString(); }

        // The watcher's ticks are called directly rather than waited for; a tick that sees a
        // change starts a read of the host's setup, which is waited for.
        void tick()
        {
            // Starting then waiting makes one watcher tick, plus any reload it triggers, finish
            // before the next line.
            startReload();
            controller.waitForSetupReload();
        }

        void startReload() { controller.getSetupWatcher().timerCallback(); }

        /** Rewrites a file the way the host does while the editor runs: later than before. */
        void rewrite (const juce::File& file, const juce::String& text)
        {
            HostFiles::write (file, text);
            // The counter is incremented first, so the first rewrite is at second 1, later than
            // the time 0 that link gives. Each later rewrite is one second newer again.
            HostFiles::setTime (file, ++secondsLater);
        }

        /** Links, and moves the time of the files linked so far back, so that every rewrite is
            later. */
        void link (std::initializer_list<juce::File> files)
        {
            // Sets the files back to time 0 so that any later rewrite is seen as a change.
            for (const auto& file : files)
                HostFiles::setTime (file, 0);

            controller.linkOutputSetup();
            // The log is cleared so that tests see only what follows the link.
            view.log.clear();
        }

        TestProject project;
        ProjectController& controller = project.controller;
        Recorder view;
        int secondsLater = 0;
    };
}

// Each case installs some mix of host version 6, version 7 and a stage show. It scripts the
// answers to the question, then checks whether a question was asked, how many choices it had, and
// which screen ended up linked. The version 6 setup has a single screen with id 6 and version 7 a
// single screen with id 7, so the linked id shows which source won.
TEST (SetupLinkingDecisionTest, linksTheOnlySourceThereIsAndAsksWhenThereAreSeveral)
{
    struct Case
    {
        const char* name;
        bool host6, host7, stageShow;
        std::deque<SetupSource> answers;
        // The number of choices in the one question asked, or 0 when linking must not ask at all.
        int choicesOffered;       // 0: no question
        juce::int64 linkedScreen; // 0: nothing linked
    };

    using Source = SetupSource;

    const Case cases[] = {
        { "nothing installed", false, false, false, {}, 0, 0 },
        { "only version 6", true, false, false, {}, 0, 6 },
        { "only version 7", false, true, false, {}, 0, 7 },
        { "only a stage show", false, false, true, {}, 0, StageShowReader::screenId },
        { "both versions, 6 chosen", true, true, false, { Source::hostVersion6 }, 2, 6 },
        { "both versions, 7 chosen", true, true, false, { Source::hostVersion7 }, 2, 7 },
        { "both versions, dialog dismissed", true, true, false, { Source::none }, 2, 0 },
        { "version 7 and a stage show, the show chosen",
          false,
          true,
          true,
          { Source::stageShow },
          3,
          StageShowReader::screenId },
        { "version 6 and a stage show, 6 chosen", true, false, true, { Source::hostVersion6 }, 3, 6 },
        { "everything, dialog dismissed", true, true, true, {}, 3, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TemporaryHome home;

        if (c.host6)
            HostFiles::writePreferences (6, setup ({ { 6, { 61, 62 } } }));

        if (c.host7)
            HostFiles::writePreferences (7, setup ({ { 7, { 71 } } }));

        if (c.stageShow)
            HostFiles::writeStageShow (5);

        TestProject project;
        // Answers are taken from this queue in order. In the last case it is empty and linking
        // ends as if the question were dismissed.
        project.environment.setupSources = c.answers;

        ProjectController& controller = project.controller;
        Recorder view;
        controller.addListener (&view);
        controller.linkOutputSetup();
        controller.removeListener (&view);

        const auto& offers = project.environment.setupSourceOffers;
        // At most one question is asked per link.
        ASSERT_EQ (offers.size(), c.choicesOffered > 0 ? 1u : 0u);

        if (! offers.empty())
        {
            // The first element of the recorded offer tells whether the stage show was among the
            // choices, which makes three choices instead of two.
            EXPECT_EQ (offers[0] ? 3 : 2, c.choicesOffered) << "the stage show is offered beside both versions";
        }

        if (c.linkedScreen != 0)
        {
            EXPECT_EQ (screenIds (controller), Ids ({ c.linkedScreen }));
            // A successful link tells the views step, grid and setup in that order, and starts the
            // watcher's timer.
            EXPECT_EQ (view.log, juce::StringArray ({ "step", "grid", "setup" }));
            EXPECT_TRUE (controller.getSetupWatcher().isTimerRunning());
        }
        else
        {
            EXPECT_EQ (getScreensNode (controller).getNumChildren(), 0);
            // With nothing linked, the screens node stays empty, the views are not notified and
            // the watcher is not started.
            EXPECT_TRUE (view.log.isEmpty()) << "the views are left alone";
            EXPECT_FALSE (controller.getSetupWatcher().isTimerRunning());
        }
    }
}

TEST_F (SetupLinkingTest, linksThePresetTheHostUsesAndStartsAtTheFirstStep)
{
    // These preferences only name a preset, so the screens and size are read from the preset file.
    const auto preferences = HostFiles::writePreferencesNaming (7, "Main Stage");
    const auto preset =
        HostFiles::writePreset (7, "Main Stage", setup ({ { 1, { 11, 12 } }, { 2, { 21 }, true } }, 3840, 2160));
    controller.selectSequence (3);
    controller.selectStep (2);
    view.log.clear();

    // Linking resets the earlier selection of sequence 3, step 2 back to sequence 0, step 0.
    controller.linkOutputSetup();

    EXPECT_EQ (linkedPath(), preset.getFullPathName());
    EXPECT_EQ (controller.getSetupName(), "Main Stage");
    EXPECT_EQ (controller.getCompositionSize(), (CompositionSize { 3840, 2160 }));
    EXPECT_EQ (screenIds (controller), Ids ({ 1, 2 }));
    EXPECT_EQ (switchedOnScreens (controller), Ids ({ 1 })) << "the host hides screen 2";
    // Three slices: two on screen 1 plus one on screen 2. Screen 2 still counts although the host
    // hides it.
    EXPECT_EQ (controller.getSliceCount(), 3);

    EXPECT_EQ (controller.getCurrentSequence(), 0);
    EXPECT_EQ (controller.getCurrentStep(), 0);
    EXPECT_EQ (view.log, juce::StringArray ({ "step", "grid", "setup" }));
    const auto watched = controller.getSetupWatcher().getWatchedFiles();
    // Both the preferences and the preset are watched, so a change to either can trigger a reload.
    EXPECT_TRUE (watched.size() == 2 && watched.contains (preferences) && watched.contains (preset));
    // Only one source is installed, so linking asks nothing.
    EXPECT_TRUE (project.environment.questions.empty() && project.environment.setupSourceOffers.empty());
}

TEST_F (SetupLinkingTest, aHostWithoutPreferencesLinksNothingAndTheNextLinkTriesAgain)
{
    // The host folder exists but holds no preferences.
    HostFiles::hosts().getHostFolder (7).createDirectory();

    controller.linkOutputSetup();

    EXPECT_EQ (linkedPath(), "");
    EXPECT_EQ (getScreensNode (controller).getNumChildren(), 0);
    // With nothing read, the composition keeps 1920 by 1080. Views are still notified and the
    // watcher still runs, so a later link can pick the file up.
    EXPECT_EQ (controller.getCompositionSize(), (CompositionSize { 1920, 1080 }));
    EXPECT_TRUE (controller.getSetupWatcher().isTimerRunning());
    EXPECT_EQ (view.log, juce::StringArray ({ "step", "grid", "setup" }));

    const auto preferences = HostFiles::writePreferences (7, setup ({ { 1, { 11 } } }));
    controller.linkOutputSetup();

    EXPECT_EQ (linkedPath(), preferences.getFullPathName());
    EXPECT_EQ (screenIds (controller), Ids ({ 1 }));
}

TEST_F (SetupLinkingTest, aLinkedDocumentFollowsTheHostOnlyOnceItsSetupChanges)
{
    const auto preferences = HostFiles::writePreferences (7, setup ({ { 1, { 11 } } }));
    link ({ preferences });
    // New content is written but the time is set back to the linked time of 0, so the watcher has
    // nothing newer to see.
    HostFiles::write (preferences, setup ({ { 1, { 11, 12 } } }, 1280, 720));
    HostFiles::setTime (preferences, 0);

    // Relinking with an unchanged file time neither rereads the content nor counts the tweaker
    // achievement.
    controller.linkOutputSetup(); // as after loading the document
    tick();

    EXPECT_EQ (controller.getScreens()[0].slices.size(), 1);
    EXPECT_FALSE (project.counted (Achievements::tweaker));

    view.log.clear();
    // A time of 1 is newer than the linked 0, so this tick reloads: two slices, 1280 by 720, a
    // full set of notifications and one tweaker count.
    HostFiles::setTime (preferences, 1);
    tick();

    EXPECT_EQ (controller.getScreens()[0].slices.size(), 2);
    EXPECT_EQ (controller.getCompositionSize(), (CompositionSize { 1280, 720 }));
    EXPECT_EQ (view.log, juce::StringArray ({ "step", "grid", "setup" }));
    EXPECT_EQ (project.achievements.get (Achievements::tweaker).count, 1);

    view.log.clear();
    // The file has not changed since the last reload, so this tick does nothing.
    tick();
    EXPECT_TRUE (view.log.isEmpty()) << "one change, one reload";
}

TEST_F (SetupLinkingTest, followingTheHostKeepsTheSequenceAndStepBeingEdited)
{
    const auto preferences = HostFiles::writePreferences (7, setup ({ { 1, { 11, 12 } } }));
    link ({ preferences });
    controller.selectSequence (3);
    controller.selectStep (5);
    controller.setCurrentStepSlices ({ 12 });

    // A third slice is added to screen 1. The reload must keep both the selection, sequence 3 step
    // 5, and the step's stored slice ids.
    rewrite (preferences, setup ({ { 1, { 11, 12, 13 } } }));
    tick();

    EXPECT_EQ (controller.getSliceCount(), 3);
    EXPECT_EQ (controller.getCurrentSequence(), 3);
    EXPECT_EQ (controller.getCurrentStep(), 5);
    EXPECT_EQ (controller.getStepSlices (3, 5), SliceIds ({ 12 }));

    // The next click lands where the user was working, not in the first step.
    controller.setCurrentStepSlices ({ 12, 13 });
    EXPECT_EQ (controller.getStepSlices (3, 5), SliceIds ({ 12, 13 }));
    EXPECT_TRUE (controller.getStepSlices (0, 0).isEmpty());
}

TEST_F (SetupLinkingTest, aChangeOfTheHostWhileTheUserChoosesAVersionNeitherLinksTwiceNorInterrupts)
{
    // Both versions installed: linking asks. A document whose setup had no screens is unlinked
    // but still names its file, which the host rewrites while the question is open.
    const auto preferences7 = HostFiles::writePreferences (7, setup ({}));
    HostFiles::writePreferences (6, setup ({ { 6, { 61 } } }));
    getScreensNode (controller).setProperty (IDs::assFile, preferences7.getFullPathName(), nullptr);
    HostFiles::setTime (preferences7, 0);
    // The file is put under watch by hand, so a tick can notice its rewrite while the question is
    // open.
    controller.getSetupWatcher().watch (preferences7);

    project.environment.setupSources = { SetupSource::hostVersion7 };
    // Runs while linking waits for the user's answer. A reload finishes inside the question before
    // linking goes on with the chosen version 7.
    project.environment.onAskSetupSource = [&]
    {
        rewrite (preferences7, setup ({ { 7, { 71, 72 } } }));
        tick();
    };

    controller.linkOutputSetup();

    // The end result is a single screen 7 holding the two slices of the rewritten file, with one
    // question asked.
    EXPECT_EQ (screenIds (controller), Ids ({ 7 })) << "one copy of the setup";
    EXPECT_EQ (controller.getSliceCount(), 2);
    EXPECT_EQ (project.environment.setupSourceOffers.size(), 1u);
}

TEST_F (SetupLinkingTest, theHostsSetupIsReadOffTheMessageThreadAndTakenInOnIt)
{
    const auto preferences = HostFiles::writePreferences (7, setup ({ { 1, { 11, 12 } }, { 2, { 21 } } }));
    link ({ preferences });
    controller.setCurrentStepSlices ({ 11 });

    struct ThreadRecorder : public Recorder
    {
        void setupChanged() override
        {
            Recorder::setupChanged();
            onMessageThread = juce::MessageManager::getInstance()->isThisTheMessageThread();
        }

        bool onMessageThread = false;
    } threads;

    controller.addListener (&threads);
    rewrite (preferences, setup ({ { 1, { 11, 12, 13 } }, { 2, { 21 } } }));
    // Starts the read without waiting, so the document is still as it was when the next lines run.
    startReload();

    // Clicks made while the setup is read reach the document, and the reload keeps them.
    EXPECT_EQ (controller.getSliceCount(), 3) << "nothing taken in before the message thread takes it";
    // Edits made during the read: screen 2 switched off and a second slice added to step 0.
    controller.setScreenEnabled (2, false);
    controller.setCurrentStepSlices ({ 11, 12 });
    threads.log.clear();
    controller.waitForSetupReload();
    controller.removeListener (&threads);

    // After the wait the fourth slice is in, while screen 2 stays off and step 0 keeps 11 and 12.
    // The setup notification ran on the message thread.
    EXPECT_EQ (controller.getSliceCount(), 4);
    EXPECT_EQ (switchedOnScreens (controller), Ids ({ 1 }));
    EXPECT_EQ (controller.getStepSlices (0, 0), SliceIds ({ 11, 12 }));
    EXPECT_EQ (threads.log, juce::StringArray ({ "step", "grid", "setup" }));
    EXPECT_TRUE (threads.onMessageThread);
}

TEST_F (SetupLinkingTest, aNewerReloadSupersedesOneStillReading)
{
    const auto preferences = HostFiles::writePreferences (7, setup ({ { 1, { 11 } } }));
    link ({ preferences });

    rewrite (preferences, setup ({ { 1, { 11, 12 } } }));
    // The first reload is still reading when a newer version is written. The tick's reload takes
    // the newer one in.
    startReload();
    rewrite (preferences, setup ({ { 1, { 11, 12, 13 } } }));
    tick();

    EXPECT_EQ (controller.getSliceCount(), 3);
    // Only one set of notifications and one tweaker count, and three slices from the second text.
    EXPECT_EQ (view.log, juce::StringArray ({ "step", "grid", "setup" })) << "one reload taken in";
    EXPECT_EQ (project.achievements.get (Achievements::tweaker).count, 1);
}

TEST_F (SetupLinkingTest, reloadKeepsScreensSwitchedOffInTheEditorAndThoseTheHostHidesOff)
{
    const auto preferences =
        HostFiles::writePreferences (7, setup ({ { 1, { 11 } }, { 2, { 21 } }, { 3, { 31 }, true } }));
    link ({ preferences });
    // Screen 1 is switched off in the editor, and screen 3 is already hidden by the host.
    controller.setScreenEnabled (1, false);
    controller.setCurrentStepSlices ({ 11, 21, 31 });

    // The host now hides screen 2 as well and adds screen 4.
    rewrite (preferences, setup ({ { 1, { 11 } }, { 2, { 21 }, true }, { 3, { 31 }, true }, { 4, { 41 } } }));
    tick();

    EXPECT_EQ (screenIds (controller), Ids ({ 1, 2, 3, 4 }));
    // Of the four screens, only the new screen 4 is on.
    EXPECT_EQ (switchedOnScreens (controller), Ids ({ 4 }));
    EXPECT_EQ (controller.getStepSlices (0, 0), SliceIds ({ 11, 21, 31 })) << "steps refer to slices by id";

    // The host shows every screen again, yet screens 1, 2 and 3 stay off.
    rewrite (preferences, setup ({ { 1, { 11 } }, { 2, { 21 } }, { 3, { 31 } }, { 4, { 41 } } }));
    tick();

    EXPECT_EQ (switchedOnScreens (controller), Ids ({ 4 })) << "off in the document, so off for good";
}

TEST_F (SetupLinkingTest, followsTheHostToAPresetSharingAScreenAndBackButNotToAnotherSetup)
{
    const auto preferences = HostFiles::writePreferences (6, setup ({ { 1, { 11 } }, { 2, { 21 } } }));
    link ({ preferences });

    // This preset shares screen 2 with the linked preferences.
    const auto wide = HostFiles::writePreset (6, "Wide", setup ({ { 2, { 21, 22 } }, { 5, { 51 } } }));
    // The preferences now only name the preset, so the tick follows them to it.
    rewrite (preferences, "<XmlState presetFile=\"Wide\"/>");
    tick();

    EXPECT_EQ (linkedPath(), wide.getFullPathName());
    EXPECT_EQ (screenIds (controller), Ids ({ 2, 5 }));

    HostFiles::writePreset (6, "Other", setup ({ { 8, { 81 } } }));
    // "Other" shares no screen with the linked setup, so the link stays on "Wide" and no view is
    // notified.
    rewrite (preferences, "<XmlState presetFile=\"Other\"/>");
    view.log.clear();
    tick();

    EXPECT_EQ (linkedPath(), wide.getFullPathName());
    EXPECT_EQ (screenIds (controller), Ids ({ 2, 5 }));
    EXPECT_TRUE (view.log.isEmpty());

    // The preferences carry a setup again, sharing screens with "Wide", so the link moves back to
    // them.
    rewrite (preferences, setup ({ { 1, { 11 } }, { 2, { 21 } } }));
    tick();

    EXPECT_EQ (linkedPath(), preferences.getFullPathName());
    EXPECT_EQ (screenIds (controller), Ids ({ 1, 2 }));
    // Two followed changes give two tweaker counts. The refused "Other" is not counted.
    EXPECT_EQ (project.achievements.get (Achievements::tweaker).count, 2);
}

TEST_F (SetupLinkingTest, aPresetCaughtHalfWrittenChangesNothingButAnEmptyOneUnlinks)
{
    const auto setupText = setup ({ { 1, { 11 } }, { 2, { 21 } } });
    const auto preferences = HostFiles::writePreferencesNaming (7, "Club");
    const auto preset = HostFiles::writePreset (7, "Club", setupText);
    link ({ preferences, preset });
    controller.setScreenEnabled (1, false);
    view.log.clear();

    // Half of the text is cut off, as if the file were read while still being written.
    rewrite (preset, setupText.dropLastCharacters (setupText.length() / 2));
    tick();

    // The tick changes nothing: screens, the screen 1 switched off in the editor, and
    // notifications all stay as they were.
    EXPECT_EQ (screenIds (controller), Ids ({ 1, 2 }));
    EXPECT_EQ (switchedOnScreens (controller), Ids ({ 2 }));
    EXPECT_TRUE (view.log.isEmpty());

    // A complete setup with no screens empties the document's screens but keeps the preset path,
    // as a fresh link would.
    rewrite (preset, setup ({}));
    tick();

    EXPECT_EQ (getScreensNode (controller).getNumChildren(), 0);
    EXPECT_EQ (linkedPath(), preset.getFullPathName()) << "linked again from the start";
    EXPECT_EQ (view.log, juce::StringArray ({ "step", "grid", "setup" }));
}

TEST_F (SetupLinkingTest, anAbsurdSetupIsRefusedOncePerChangeAndTheDocumentKeepsItsScreens)
{
    struct Case
    {
        const char* name;
        juce::String text;
        XmlRefusal reason;
    };

    // maxDepth + 1 nested a elements. Wrapped in XmlState, they go past the depth limit.
    const auto deep = juce::String ("<a>").repeatedString ("<a>", XmlLimits::maxDepth + 1)
                      + juce::String ("</a>").repeatedString ("</a>", XmlLimits::maxDepth + 1);

    const Case cases[] = {
        { "nested too deep", "<XmlState>" + deep + "</XmlState>", XmlRefusal::tooDeep },
        { "an instruction inside", "<XmlState><?x y?></XmlState>", XmlRefusal::processingInstruction },
        { "entities declared", "<!DOCTYPE XmlState [<!ENTITY e \"x\">]><XmlState/>", XmlRefusal::notWellFormed },
    };

    const auto preferences = HostFiles::writePreferences (7, setup ({ { 1, { 11 } } }));
    link ({ preferences });
    controller.setCurrentStepSlices ({ 11 });

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The screens node is copied before the case is run, so it can be compared afterwards.
        const auto document = getScreensNode (controller).createCopy();
        view.log.clear();

        rewrite (preferences, c.text);
        // The second tick sees no new change, so the refusal is reported only once.
        tick();
        tick();

        EXPECT_TRUE (getScreensNode (controller).isEquivalentTo (document));
        EXPECT_EQ (controller.getStepSlices (0, 0), SliceIds ({ 11 }));
        EXPECT_EQ (view.log, juce::StringArray ({ "refusal" })) << "told once, not on every tick";
        ASSERT_TRUE (controller.getSetupRefusal().has_value());
        // The refusal names the file and the reason, so a view can show what was rejected.
        EXPECT_EQ (controller.getSetupRefusal()->file, preferences);
        EXPECT_EQ (controller.getSetupRefusal()->reason, c.reason);

        rewrite (preferences, c.text);
        tick();
        EXPECT_EQ (view.log, juce::StringArray ({ "refusal", "refusal" })) << "told again after another change";
    }

    view.log.clear();
    // A valid setup clears the refusal. Views hear refusal first, then step, grid and setup.
    rewrite (preferences, setup ({ { 1, { 11, 12 } } }));
    tick();

    EXPECT_FALSE (controller.getSetupRefusal().has_value());
    EXPECT_EQ (view.log, juce::StringArray ({ "refusal", "step", "grid", "setup" }));
    EXPECT_EQ (controller.getSliceCount(), 2);
}

TEST_F (SetupLinkingTest, aLinkedStageShowIsNotReadAgain)
{
    const auto show = HostFiles::writeStageShow (5);
    link ({ show });

    // The linked stage show is rewritten, but a tick does not read it again.
    rewrite (show, "<Show><assets/></Show>");
    tick();

    EXPECT_EQ (controller.getScreens()[0].slices.size(), 1);
    EXPECT_TRUE (view.log.isEmpty());
}

TEST_F (SetupLinkingTest, enabledSlicesAreThoseOfEnabledScreensInSetupOrder)
{
    const auto preferences =
        HostFiles::writePreferences (7, setup ({ { 1, { 11, 12, 13 } }, { 2, { 21 }, true }, { 3, { 31 } } }));
    link ({ preferences });
    // Slice 12 is switched off and screen 2 is hidden by the host, so slices 11, 13 and 31 remain
    // in setup order.
    controller.setSliceEnabled (12, false, true);

    Ids ids;

    for (const auto& slice : controller.getEnabledSlices())
        ids.add (slice.uniqueId);

    EXPECT_EQ (ids, Ids ({ 11, 13, 31 }));
}

TEST (SetupNameTest, isTheLinkedFileNameWithoutItsExtension)
{
    // Only the last extension is dropped, so "Club.v2.xml" gives "Club.v2". Backslash paths are
    // split too, a name with no extension stays whole, and an empty path gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        { "/home/vj/Documents/Resolume Arena/Preferences/AdvancedOutput.xml", "AdvancedOutput" },
        { "C:\\Users\\vj\\Documents\\Resolume Arena\\Presets\\Advanced Output\\Club.v2.xml", "Club.v2" },
        { "/shows/no extension", "no extension" },
        { "", "" },
    };

    for (const auto& [path, name] : cases)
    {
        TestProject project;
        ProjectController& controller = project.controller;
        // The path is set straight on a fresh project's screens node, without linking.
        controller.getDataManager().getOrCreateChild (IDs::screens).setProperty (IDs::assFile, path, nullptr);
        EXPECT_EQ (controller.getSetupName(), name) << path;
    }
}

TEST (SetupAchievementsTest, largeAndTinySetupsCountWhenTheirScreensOrSizeAreRead)
{
    struct Case
    {
        const char* name;
        int screens, slicesPerScreen, width, height;
        const Achievement& achievement;
        bool counts;
    };

    // Each pair sits on one threshold: 20 screens, 2000 slices, exactly one screen with one slice,
    // and a size needing both 8192 wide and 4096 high.
    const Case cases[] = {
        { "20 screens", 20, 1, 1920, 1080, Achievements::screenJunkie, true },
        { "19 screens", 19, 1, 1920, 1080, Achievements::screenJunkie, false },
        { "2000 slices", 2, 1000, 1920, 1080, Achievements::sliceJunkie, true },
        { "1999 slices", 1, 1999, 1920, 1080, Achievements::sliceJunkie, false },
        { "one screen, one slice", 1, 1, 1920, 1080, Achievements::minimalist, true },
        { "one screen, two slices", 1, 2, 1920, 1080, Achievements::minimalist, false },
        { "two screens, one slice each", 2, 1, 1920, 1080, Achievements::minimalist, false },
        { "8192 by 4096", 1, 1, 8192, 4096, Achievements::itsNotTheSizeOfTheBoat, true },
        { "8191 by 4096", 1, 1, 8191, 4096, Achievements::itsNotTheSizeOfTheBoat, false },
        { "8192 by 4095", 1, 1, 8192, 4095, Achievements::itsNotTheSizeOfTheBoat, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TemporaryHome home;
        TestProject project;
        project.environment.windowActive = true;
        ProjectController& controller = project.controller;

        // The width and height are stored in x and y, and the screens are appended directly to the
        // document before linkOutputSetup is called.
        auto node = controller.getDataManager().getOrCreateChild (IDs::screens);
        node.setProperty (IDs::x, c.width, nullptr);
        node.setProperty (IDs::y, c.height, nullptr);

        for (int s = 0; s < c.screens; ++s)
        {
            Screen screen;
            screen.uniqueId = s + 1;
            screen.slices.resize (c.slicesPerScreen);
            node.appendChild (screen.toValueTree(), nullptr);
        }

        controller.linkOutputSetup();

        EXPECT_EQ (controller.getSliceCount(), c.screens * c.slicesPerScreen);
        EXPECT_EQ (project.counted (c.achievement), c.counts);
    }
}

TEST_F (SetupLinkingTest, aReloadKeepsTheNodesOfScreensTheHostLeftAsTheyWereAndGivesTheDocumentALinkWouldGive)
{
    const auto preferences = HostFiles::writePreferences (7, setup ({ { 1, { 11 } }, { 2, { 21 } }, { 3, { 31 } } }));
    link ({ preferences });
    const auto before = getScreensNode (controller).createCopy();
    juce::Array<juce::ValueTree> nodesBefore;

    for (const auto& node : getScreensNode (controller))
        nodesBefore.add (node);

    // The host changes screen 2; the user has made a slice of screen 3 a ghost, which the host's
    // setup undoes as before.
    controller.setSliceEnabled (31, false, false);
    rewrite (preferences, setup ({ { 1, { 11 } }, { 2, { 21, 22 } }, { 3, { 31 } } }));
    tick();

    const auto screens = getScreensNode (controller);
    ASSERT_EQ (screens.getNumChildren(), 3);
    // ValueTree equality compares the shared node itself. Screen 1, unchanged, keeps its very
    // node, while screens 2 and 3 get new ones.
    EXPECT_EQ (screens.getChild (0), nodesBefore[0]) << "unchanged, so kept";
    EXPECT_NE (screens.getChild (1), nodesBefore[1]);
    EXPECT_NE (screens.getChild (2), nodesBefore[2]);

    TestProject fresh;
    fresh.controller.linkOutputSetup();
    // The reloaded screens serialise exactly as a new project linking the rewritten files does,
    // and differ from the document before the reload.
    EXPECT_EQ (screens.toXmlString(), getScreensNode (fresh.controller).toXmlString());
    EXPECT_NE (screens.toXmlString(), before.toXmlString());
}
