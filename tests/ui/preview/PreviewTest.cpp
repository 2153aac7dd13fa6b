/*
 * Tests the Preview in a PreviewScene built from a fixed setup of two screens and six slices. It
 * checks the button order and z-order, lit slices for the current step, ghosts for disabled slices
 * and hidden buttons for the hidden screen. It then checks clicks and drags that switch slices,
 * lassos with Shift, Ctrl and Alt, step inversion, repaint areas, and whether the drawn window
 * matches a direct drawing. Gestures go through the scene's window peer in composition pixels. A
 * listener counts stepChanged calls to show when a step is stored.
 */
#include "PreviewScene.h"

#include "support/JucePrinters.h"

#include <gtest/gtest.h>

namespace
{
    using Point = juce::Point<float>;
    using namespace SceneSlices;

    /** Counts what the controller tells the views. */
    struct Notifications : public ProjectController::Listener
    {
        // Counts each stored step, whether or not its contents changed.
        void stepChanged() override { ++steps; }
        int steps = 0;
    };

    /** Takes note of every area of a component that is to be drawn again. */
    struct RepaintRecorder : public juce::CachedComponentImage
    {
        // Drawing is not needed; only the invalidated areas are recorded.
        void paint (juce::Graphics&) override {}
        // A full invalidation is recorded as one 2^20 px square, so it stands out among the
        // recorded areas.
        bool invalidateAll() override { return invalidate ({ 0, 0, 1 << 20, 1 << 20 }); }

        bool invalidate (const juce::Rectangle<int>& area) override
        {
            // Areas are kept as strings so they compare directly with the expected StringArray.
            areas.add (area.toString());
            return true;
        }

        void releaseResources() override {}

        juce::StringArray areas;
    };

    // Screen 100 holds A and B, which overlap, the triangle C, the ghost D and the small E;
    // screen 200 is hidden and holds F.
    juce::Array<Screen> testSetup()
    {
        // A spans x 100–300 and B spans x 250–450, so they overlap between 250 and 300. C's long
        // side runs from (700, 100) to (500, 300), where x + y = 800. D is disabled, and F sits on
        // the disabled screen 200.
        return { screen (100, { rectangle (1, "A", { 100, 100, 200, 200 }), rectangle (2, "B", { 250, 100, 200, 200 }),
                                polygon (3, "C", { { 500, 100 }, { 700, 100 }, { 500, 300 } }),
                                rectangle (4, "D", { 100, 400, 100, 100 }, false),
                                rectangle (5, "E", { 100, 540, 40, 20 }) }),
                 screen (200, { rectangle (6, "F", { 800, 400, 100, 100 }) }, false) };
    }

    /** What a window shows, drawn as the framework draws it. */
    juce::Image drawWindow (juce::Component& window)
    {
        // The image starts black, and the window paints everything it would put on screen.
        juce::Image image (juce::Image::RGB, window.getWidth(), window.getHeight(), true);
        juce::Graphics g (image);
        window.paintEntireComponent (g, false);
        return image;
    }

    /** The preview's slices drawn straight onto its window, without the pixels it keeps. */
    juce::Image drawDirectly (juce::Component& window, juce::Component& preview)
    {
        // Maps the preview's origin and its unit x and y steps into the window. The three points
        // fix the whole affine mapping, including pan and zoom.
        const auto to = [&] (float x, float y) { return window.getLocalPoint (&preview, Point (x, y)); };
        const auto origin = to (0, 0), right = to (1, 0), down = to (0, 1);

        juce::Image image (juce::Image::RGB, window.getWidth(), window.getHeight(), true);
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::fromTargetPoints (0, 0, origin.x, origin.y, 1, 0, right.x, right.y, 0, 1,
                                                                 down.x, down.y));
        preview.paintEntireComponent (g, false);
        return image;
    }

    // Any pixel that is not black was painted by something.
    bool showsAnything (const juce::Image& image)
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y) != juce::Colours::black)
                    return true;

        return false;
    }

    // Returns the largest single-channel difference between two images of the same size, the
    // window's size in both uses here.
    int largestDifference (const juce::Image& a, const juce::Image& b)
    {
        int largest = 0;

        for (int y = 0; y < a.getHeight(); ++y)
        {
            for (int x = 0; x < a.getWidth(); ++x)
            {
                const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                largest = juce::jmax (largest, std::abs (p.getRed() - q.getRed()),
                                      std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()));
            }
        }

        return largest;
    }

    // At (680, 280), x + y = 960, which is past C's long side yet inside its bounds. At (600, 500)
    // no shown slice lies under the point.
    const Point inA { 150, 200 }, inB { 400, 200 }, onOverlapOfAAndB { 275, 200 }, inC { 540, 150 },
        inBoundsOfCOnly { 680, 280 }, inD { 150, 450 }, emptyCanvas { 600, 500 };

    class PreviewTest : public testing::Test
    {
    protected:
        // The listener is added after the scene has linked its setup, so the counts start at zero.
        PreviewTest() { scene.controller.addListener (&notifications); }

        PreviewScene scene { testSetup() };
        ProjectController& controller = scene.controller;
        Preview& preview = *scene.preview;
        Notifications notifications;
    };
}

TEST_F (PreviewTest, showsEverySliceOfTheSetupInSetupOrderWithTheFirstOnTop)
{
    const auto& buttons = preview.getButtons();
    ASSERT_EQ (buttons.size(), 6);

    juce::StringArray names;

    for (auto* button : buttons)
    {
        names.add (button->getName());
        EXPECT_EQ (button->getBounds(), button->getArea()) << "every slice takes the area of its outline";
        // The outline's bounds must lie within the button's bounds.
        EXPECT_TRUE (button->getBounds().toFloat().contains (button->getPathBounds()));
    }

    EXPECT_EQ (names, juce::StringArray ({ "A", "B", "C", "D", "E", "F" }));
    EXPECT_EQ (preview.getBounds(), juce::Rectangle<int> (0, 0, 1000, 600)) << "the composition's size";
    // The last child is drawn on top, so the first slice, A, is frontmost and the last one, F, is
    // at the back.
    EXPECT_EQ (preview.getChildComponent (preview.getNumChildComponents() - 1), buttons[0]);
    EXPECT_EQ (preview.getChildComponent (0), buttons[5]);

    EXPECT_EQ (scene.ghostButtons(), SliceIds ({ 4 }));
    EXPECT_EQ (scene.visibleButtons(), SliceIds ({ 1, 2, 3, 4, 5 })) << "the hidden screen's slice is not shown";
}

TEST_F (PreviewTest, aNewSetupReplacesTheButtonsAndFitsTheCanvasAgain)
{
    // The step holds 8, which only the new setup contains.
    controller.setCurrentStepSlices ({ 8 });
    preview.setShowCentres (true);

    auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);
    screens.removeAllChildren (nullptr);
    screens.setProperty (IDs::x, 1800, nullptr);
    screens.appendChild (
        screen (300, { rectangle (7, "G", { 0, 0, 10, 10 }), rectangle (8, "H", { 20, 0, 10, 10 }) }).toValueTree(),
        nullptr);
    controller.linkOutputSetup();

    ASSERT_EQ (preview.getButtons().size(), 2);
    EXPECT_EQ (preview.getNumChildComponents(), 2);
    EXPECT_EQ (preview.getBounds(), juce::Rectangle<int> (0, 0, 1800, 600));
    // 2000 is the new 1800 px width with the canvas margins, and three quarters of the zoomport's
    // width must fit it.
    EXPECT_FLOAT_EQ (scene.zoomport.getScale(), (float) scene.zoomport.getWidth() / 2000.0f * 0.75f);
    EXPECT_TRUE (preview.getButtons()[1]->isShowingCentre());
    EXPECT_EQ (scene.litButtons(), SliceIds ({ 8 })) << "linking goes to the first step, which holds H";
}

TEST_F (PreviewTest, lightsExactlyTheSlicesOfTheCurrentStep)
{
    // Id 99 has no button, and the lit buttons come out in setup order whatever the step's order.
    controller.setCurrentStepSlices ({ 5, 2, 4, 99 });
    EXPECT_EQ (scene.litButtons(), SliceIds ({ 2, 4, 5 }));

    // Step 1 holds nothing, so no button is lit.
    controller.selectStep (1);
    EXPECT_EQ (scene.litButtons(), SliceIds());

    controller.selectStep (0);
    EXPECT_EQ (scene.litButtons(), SliceIds ({ 2, 4, 5 }));
}

TEST_F (PreviewTest, followsTheEnabledFlagsOfSlicesAndScreens)
{
    controller.setSliceEnabled (1, false, false);
    controller.setSliceEnabled (4, true, false);
    EXPECT_EQ (scene.ghostButtons(), SliceIds ({ 1 }));

    // Showing screen 200 and hiding screen 100 leaves only F visible.
    controller.setScreenEnabled (200, true);
    controller.setScreenEnabled (100, false);
    EXPECT_EQ (scene.visibleButtons(), SliceIds ({ 6 }));

    preview.setShowCentres (true);
    EXPECT_EQ (scene.buttonsWhere ([] (auto& b) { return b.isShowingCentre(); }), SliceIds ({ 1, 2, 3, 4, 5, 6 }));
    preview.setShowCentres (false);
    EXPECT_EQ (scene.buttonsWhere ([] (auto& b) { return b.isShowingCentre(); }), SliceIds());
}

TEST_F (PreviewTest, clicksAndDragsSwitchTheSlicesTheyReachAndStoreTheStepInSetupOrder)
{
    struct Case
    {
        const char* name;
        SliceIds before;
        std::vector<Point> path;
        SliceIds after;
    };

    // In the across-and-back drag, A, B and C each switch on as the pointer enters them, and B
    // switches off on the way back, leaving 1 and 3. Ids the preview cannot switch keep their
    // place after the lit ones, as in 1 3 4 and 1 3 99.
    const Case cases[] = {
        { "a click switches one slice on", {}, { inB }, { 2 } },
        { "a click switches one slice off", { 3, 2 }, { inB }, { 3 } },
        { "the step lists the lit slices in setup order", { 3 }, { inA }, { 1, 3 } },
        { "the earlier of two overlapping slices takes the press", {}, { onOverlapOfAAndB }, { 1 } },
        { "dragging across and back, released off any slice",
          {},
          { inA, inA + Point (10, 0), inB, inC, inB, emptyCanvas },
          { 1, 3 } },
        { "the same, released over a slice", {}, { inA, inA + Point (10, 0), inB, inC, inB }, { 1, 3 } },
        { "each is inverted from its own state", { 2 }, { inA, inA + Point (10, 0), inB, inC }, { 1, 3 } },
        { "a drag that leaves the pressed slice at once keeps it", {}, { inA, inB, inC }, { 2, 3 } },
        { "a ghost in the step stays in it", { 4, 3 }, { inA }, { 1, 3, 4 } },
        { "so does a slice the setup does not hold", { 99, 3 }, { inA }, { 1, 3, 99 } },
        { "and one of a hidden screen", { 6 }, { inA }, { 1, 6 } },
        { "a drag does not switch a ghost", {}, { inA, inD }, { 1 } },
    };

    for (const auto& c : cases)
    {
        // Failures are labelled with the case name. The fixture is shared, so each case sets its
        // own starting step.
        SCOPED_TRACE (c.name);
        controller.setCurrentStepSlices (c.before);

        scene.gesture (c.path);
        EXPECT_EQ (scene.currentStep(), c.after);
        // The buttons' lit states must match the stored step.
        EXPECT_EQ (scene.litButtons(),
                   scene.buttonsWhere ([&] (auto& b) { return c.after.contains (b.getUniqueId()); }))
            << "the buttons show the stored step";
    }
}

TEST_F (PreviewTest, aClickWhosePressOutlivesAChangeOfTheSetupStillReachesTheDocument)
{
    // The press is held, with no release yet.
    scene.press (inA);
    ASSERT_EQ (preview.getButtons().size(), 6);

    // The host changes its setup while the button is held: a slice more.
    auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);
    screens.getChild (0).appendChild (rectangle (7, "G", { 800, 100, 50, 50 }).toValueTree(), nullptr);
    preview.setupChanged();
    scene.release (inA);

    // The release still switches A, even though the setup changed in between.
    EXPECT_EQ (scene.currentStep(), SliceIds ({ 1 }));

    // Lets the rebuild that was held back run once the press has ended.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (preview.getButtons().size(), 7) << "the new setup shows once the button is let go";
    EXPECT_EQ (scene.litButtons(), SliceIds ({ 1 }));
}

TEST_F (PreviewTest, pressesOnAGhostOrBetweenSlicesChangeNothing)
{
    controller.setCurrentStepSlices ({ 4 });

    // D is a ghost, the second point is in C's bounds but outside its outline, and the last is on
    // empty canvas.
    for (auto at : { inD, inBoundsOfCOnly, emptyCanvas })
    {
        const auto stored = notifications.steps;
        scene.click (at);
        // An unchanged count means no step was stored.
        EXPECT_EQ (notifications.steps, stored) << at.toString();
    }

    EXPECT_EQ (scene.currentStep(), SliceIds ({ 4 }));
}

TEST_F (PreviewTest, aLassoAddsRemovesOrTogglesTheSlicesWhoseBoundsItTouches)
{
    const auto shift = juce::ModifierKeys::shiftModifier, ctrl = juce::ModifierKeys::ctrlModifier;

    struct Case
    {
        const char* name;
        SliceIds before;
        Point from, to; // the first on the empty canvas
        int keys;
        SliceIds after;
    };

    // From above A's top left to within both A and B.
    const Point aboveA { 90, 90 }, inAAndB { 460, 150 };

    // Each lasso starts on empty canvas. The first four span A's and B's bounds. {3, 2} shows the
    // lasso keeping 3 in place and adding 2 after it, so new slices are not put in setup order.
    // The last case only meets A's left edge at x 100.
    const Case cases[] = {
        { "plain: each is toggled", { 1, 3 }, aboveA, inAAndB, 0, { 3, 2 } },
        { "Shift: added, never removed", { 1 }, aboveA, inAAndB, shift, { 1, 2 } },
        { "Ctrl: removed, never added", { 1, 3 }, aboveA, inAAndB, ctrl, { 3 } },
        { "Ctrl wins over Shift", { 1, 3 }, aboveA, inAAndB, ctrl | shift, { 3 } },
        { "the bounds count, not the outline", {}, { 690, 290 }, inBoundsOfCOnly, 0, { 3 } },
        { "ghosts are left out", {}, { 90, 390 }, { 210, 570 }, 0, { 5 } },
        { "slices of hidden screens are left out", { 1 }, { 790, 390 }, { 910, 510 }, 0, { 1 } },
        { "touching an edge is not touching", {}, { 40, 150 }, { 100, 200 }, 0, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        controller.setCurrentStepSlices (c.before);
        const auto stored = notifications.steps;

        scene.gesture ({ c.from, c.to }, juce::ModifierKeys (c.keys));
        EXPECT_EQ (scene.currentStep(), c.after);
        // Each lasso stores the step exactly once.
        EXPECT_EQ (notifications.steps, stored + 1) << "the step is stored, changed or not";
    }
}

TEST_F (PreviewTest, anAltLassoTurnsSlicesIntoGhostsAndBackAndKeepsTheStep)
{
    controller.setCurrentStepSlices ({ 5, 1 });
    const std::vector<Point> overDAndE { { 90, 390 }, { 210, 570 } };

    // Over D and E, Alt swaps each one's ghost state: D comes back and E becomes a ghost. The step
    // still holds 5.
    scene.gesture (overDAndE, juce::ModifierKeys::altModifier);
    EXPECT_EQ (scene.ghostButtons(), SliceIds ({ 5 }));
    EXPECT_EQ (scene.currentStep(), SliceIds ({ 5, 1 }));

    const auto enabled = controller.getEnabledSlices();
    EXPECT_TRUE (std::any_of (enabled.begin(), enabled.end(), [] (auto& s) { return s.uniqueId == 4; }));

    scene.gesture (overDAndE, juce::ModifierKeys::altModifier);
    EXPECT_EQ (scene.ghostButtons(), SliceIds ({ 4 }));
}

TEST_F (PreviewTest, invertingTheStepSwitchesEveryShownSliceButGhosts)
{
    controller.setCurrentStepSlices ({ 4, 6, 1 });

    preview.invertStep();
    // Slice 4 is a ghost and 6 is on a hidden screen, so both stay. Slice 1 goes, and 2, 3 and 5
    // are added after the kept ids.
    EXPECT_EQ (scene.currentStep(), SliceIds ({ 4, 6, 2, 3, 5 }));

    preview.invertStep();
    // A second inversion restores the first step, so the operation is its own inverse.
    EXPECT_EQ (scene.currentStep(), SliceIds ({ 4, 6, 1 }));
}

TEST_F (PreviewTest, aChangeRedrawsOnlyTheSlicesWhoseLookChanges)
{
    auto& canvas = *preview.getParentComponent();
    auto* recorder = new RepaintRecorder();
    canvas.setCachedComponentImage (recorder); // owned by the canvas
    // Drops any areas recorded while the recorder was installed.
    recorder->areas.clear();

    const auto areaOf = [&] (int index)
    { return canvas.getLocalArea (&preview, preview.getButtons()[index]->getArea()).toString(); };
    using Areas = juce::StringArray;

    controller.setCurrentStepSlices ({ 1, 5 });
    // A and E are far apart, so each is invalidated separately instead of as one union of both.
    EXPECT_EQ (recorder->areas, Areas (areaOf (0), areaOf (4))) << "A and E, far apart, each on its own";

    recorder->areas.clear();
    // Setting an equal step invalidates nothing.
    controller.setCurrentStepSlices ({ 1, 5 });
    EXPECT_TRUE (recorder->areas.isEmpty()) << "nothing changed";

    scene.hover (inC);
    EXPECT_EQ (recorder->areas, Areas (areaOf (2))) << "the hovered slice";
}

// The changes build on each other in order. After each one, the window must show something and
// stay within 3 per channel of a direct drawing, which allows for resampling differences.
TEST_F (PreviewTest, theWindowShowsTheSlicesAsTheyAreAfterEveryChangeAndMove)
{
    auto& zoomport = scene.zoomport;
    const std::pair<const char*, std::function<void()>> changes[] = {
        { "the first drawing", [] {} },
        { "a step change",
          [&] {
              controller.setCurrentStepSlices ({ 1, 3 });
          } },
        { "a hover", [&] { scene.hover (inB); } },
        { "a ghost", [&] { controller.setSliceEnabled (2, false, false); } },
        { "a pan by whole pixels",
          [&] {
              zoomport.panBy ({ 7.0f, -3.0f });
          } },
        { "a zoom",
          [&] {
              zoomport.zoomBy (1.3f, { 300.0f, 200.0f });
          } },
        { "a pan by a part of a pixel",
          [&] {
              zoomport.panBy ({ 5.0f, 5.0f });
          } },
        { "a pan off the window",
          [&] {
              zoomport.panBy ({ -600.0f, 0.0f });
          } },
        { "a pan back",
          [&] {
              zoomport.panBy ({ 600.0f, 0.0f });
          } },
        { "a resize", [&] { zoomport.setSize (900, 700); } },
        { "a new setup",
          [&]
          {
              auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);
              screens.removeAllChildren (nullptr);
              screens.appendChild (screen (300, { rectangle (7, "G", { 0, 0, 300, 300 }) }).toValueTree(), nullptr);
              controller.linkOutputSetup();
          } },
    };

    for (const auto& [name, change] : changes)
    {
        change();
        const auto shown = drawWindow (zoomport);
        EXPECT_TRUE (showsAnything (shown)) << name;
        EXPECT_LE (largestDifference (shown, drawDirectly (zoomport, preview)), 3) << name;
    }
}
