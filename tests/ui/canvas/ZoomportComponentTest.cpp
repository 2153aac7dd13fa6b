/*
 * Tests a zoomable, pannable view that holds one content component. Each test drives
 * ZoomportComponent through a ScriptedEnvironment, which supplies the pointer position and the
 * space-bar state, and through synthetic mouse and key events. It then reads the content's
 * transform back through onScreen and underScreen to check which content point shows where. The
 * fixture records every scale passed to onZoomChanged and every finished lasso seen by a follower,
 * so tests count callbacks as well as check geometry. Zoom checks compare mapped points before and
 * after a step rather than raw matrices, and lasso checks follow the mouseDown, mouseDrag, mouseUp
 * order.
 */
#include "ui/canvas/ZoomportComponent.h"
#include "support/ScriptedEnvironment.h"
#include "support/SyntheticMouse.h"
#include "ui/canvas/CanvasContainer.h"

#include <gtest/gtest.h>

namespace
{
    using Point = juce::Point<float>;

    // Appends its name to a log that can be shared, so several followers reveal the order in which
    // they were called. It also keeps the arguments of each call in parallel vectors.
    struct RecordingFollower : public ZoomportComponent::MouseActionFollower
    {
        RecordingFollower (std::vector<juce::String>& logToUse, juce::String nameToUse)
            : log (logToUse), name (std::move (nameToUse))
        {
        }

        // Each call pushes exactly one entry onto every vector, so index i of sources, areas and
        // modifierKeys always belongs to the same call.
        void lassoFinished (juce::Component* source, juce::Rectangle<int> area, juce::ModifierKeys modifiers) override
        {
            log.push_back (name);
            sources.push_back (source);
            areas.push_back (area);
            modifierKeys.push_back (modifiers);
        }

        // Refers to a vector owned by the test, which must outlive this follower; in the fixture,
        // lassoLog is declared before lassos so that it is constructed first.
        std::vector<juce::String>& log;
        juce::String name;
        std::vector<juce::Component*> sources;
        std::vector<juce::Rectangle<int>> areas;
        std::vector<juce::ModifierKeys> modifierKeys;
    };

    class ZoomportTest : public testing::Test
    {
    protected:
        // Sets up a 1000 x 800 view holding 400 x 300 content, fitted by setContent (by the width
        // rule checked below, 1000 / 400 * 0.75 = 1.875).
        ZoomportTest()
        {
            // The bounds come before setContent so that the fit done by setContent works against a
            // non-empty view.
            zoomport.setBounds (0, 0, 1000, 800);

            auto newContent = std::make_unique<juce::Component>();
            newContent->setSize (400, 300);
            // Keeps a plain pointer before ownership moves into the zoomport; it stays valid until
            // the content is replaced.
            content = newContent.get();
            zoomport.setContent (std::move (newContent));

            // The callback is installed after setContent, so reportedScales starts empty and holds
            // only the steps taken by the test itself.
            zoomport.onZoomChanged = [this] (float scale) { reportedScales.push_back (scale); };
            zoomport.addFollower (&lassos);
        }

        /** Where a point of the content shows in the zoomport. */
        Point onScreen (Point contentPoint) const { return zoomport.getLocalPoint (content, contentPoint); }

        /** The point of the content that shows at a point of the zoomport. */
        Point underScreen (Point zoomportPoint) const { return content->getLocalPoint (&zoomport, zoomportPoint); }

        // Declared before zoomport because members are constructed in declaration order and the
        // zoomport's constructor takes the environment.
        ScriptedEnvironment desktop;
        ZoomportComponent zoomport { desktop };
        juce::Component* content = nullptr;
        std::vector<float> reportedScales;
        std::vector<juce::String> lassoLog;
        RecordingFollower lassos { lassoLog, "lassos" };
    };

    // Each axis is checked on its own against an absolute tolerance in pixels.
    void expectNear (Point actual, Point expected, float tolerance = 0.01f)
    {
        EXPECT_NEAR (actual.x, expected.x, tolerance);
        EXPECT_NEAR (actual.y, expected.y, tolerance);
    }
}

TEST_F (ZoomportTest, setContentFitsTheNewContentAndDeletesTheOldOne)
{
    // A SafePointer becomes null when its component is deleted, so comparing it with nullptr
    // proves that setContent deleted the old content.
    juce::Component::SafePointer<juce::Component> oldContent (content);

    auto replacement = std::make_unique<juce::Component>();
    replacement->setSize (500, 100);
    auto* newContent = replacement.get();
    zoomport.setContent (std::move (replacement));

    EXPECT_EQ (oldContent, nullptr);
    EXPECT_EQ (zoomport.getContent(), newContent);
    EXPECT_TRUE (newContent->isVisible());
    // Only widths enter the fit: 1000 / 500 * 0.75 = 1.5, even though this content is just 100
    // high.
    EXPECT_FLOAT_EQ (zoomport.getScale(), 1000.0f / 500.0f * 0.75f);
    // The lasso must stay the last child, and so be painted on top, even after new content is
    // added beneath it.
    EXPECT_EQ (zoomport.getChildComponent (zoomport.getNumChildComponents() - 1), &zoomport.getLasso())
        << "the lasso is drawn over the content";
}

// Checks that the scale is the square root of the determinant's absolute value. For scale (2, 8)
// the determinant is 16, giving 4. A rotation scaled by 3 gives 9, giving 3, and its translation
// has no effect. The mirror (-2, 2) has determinant -4 and still gives 2. A shear has determinant
// 1 and gives 1.
TEST (ZoomportScaleTest, isTheSquareRootOfTheTransformsDeterminant)
{
    struct Case
    {
        juce::AffineTransform transform;
        float scale;
    };

    const Case cases[] = {
        { {}, 1.0f },
        { juce::AffineTransform::scale (2.0f), 2.0f },
        { juce::AffineTransform::scale (2.0f, 8.0f), 4.0f },
        { juce::AffineTransform::rotation (0.7f).scaled (3.0f).translated (40.0f, -7.0f), 3.0f },
        { juce::AffineTransform::scale (-2.0f, 2.0f), 2.0f },
        { juce::AffineTransform::shear (0.5f, 0.0f), 1.0f },
    };

    ScriptedEnvironment desktop;
    ZoomportComponent zoomport (desktop);
    // An empty zoomport reports 1 rather than failing.
    EXPECT_FLOAT_EQ (zoomport.getScale(), 1.0f) << "without content";

    zoomport.setContent (std::make_unique<juce::Component>());

    for (const auto& c : cases)
    {
        // Setting the transform directly, without zoomBy, shows that getScale reads the content's
        // current transform each time.
        zoomport.getContent()->setTransform (c.transform);
        EXPECT_NEAR (zoomport.getScale(), c.scale, 1.0e-5f);
    }
}

// The check passes when the content point with the coordinates of centre keeps its place in the
// view, which includes centres with negative coordinates or centres off the content.
TEST_F (ZoomportTest, zoomByScalesAboutTheGivenPointAndReportsTheStep)
{
    struct Case
    {
        float factor;
        Point centre;
    };

    const Case cases[] = { { 2.0f, { 0.0f, 0.0f } }, { 1.5f, { 123.0f, -40.0f } }, { 0.3f, { 700.0f, 650.0f } } };

    for (const auto& c : cases)
    {
        const auto before = content->getTransform();
        const auto scaleBefore = zoomport.getScale();
        const auto stepsBefore = reportedScales.size();

        zoomport.zoomBy (c.factor, c.centre);

        const auto after = content->getTransform();
        expectNear (c.centre.transformedBy (after), c.centre.transformedBy (before));
        // Scales multiply: from 1.875, a factor of 2 gives 3.75.
        EXPECT_NEAR (zoomport.getScale(), scaleBefore * c.factor, 1.0e-4f);
        // Every zoomBy reports exactly one step, carrying the new scale.
        EXPECT_EQ (reportedScales.size(), stepsBefore + 1);
        EXPECT_FLOAT_EQ (reportedScales.back(), zoomport.getScale());
    }
}

// Forty steps of 1.5 would multiply the scale by about 1.1e7. A step that would pass maximumScale
// is dropped whole rather than clamped, so the scale stays at the last value that fit.
TEST_F (ZoomportTest, zoomingInStopsAtTheMaximumWhileZoomingOutHasNoFloor)
{
    for (int i = 0; i < 40; ++i)
        zoomport.zoomBy (1.5f, { 200.0f, 150.0f });

    const auto top = zoomport.getScale();
    EXPECT_LE (top, ZoomportComponent::maximumScale);
    // If one more step of 1.5 stays below the maximum, a step that would have fit was dropped too
    // early.
    EXPECT_GT (top * 1.5f, ZoomportComponent::maximumScale) << "only the step past the maximum is dropped";

    const auto steps = reportedScales.size();
    zoomport.zoomBy (1.5f, { 200.0f, 150.0f });
    EXPECT_EQ (reportedScales.size(), steps) << "a dropped step reports nothing";

    // The factor maximumScale / top lands exactly on the maximum, so the test proves the limit is
    // inclusive.
    zoomport.zoomBy (ZoomportComponent::maximumScale / top, { 0.0f, 0.0f });
    EXPECT_NEAR (zoomport.getScale(), ZoomportComponent::maximumScale, 0.01f) << "the maximum itself is allowed";

    // Fifteen steps of 0.1 divide the scale by 1e15; ending below 1e-10 shows there is no floor at
    // any usual zoom level.
    for (int i = 0; i < 15; ++i)
        zoomport.zoomBy (0.1f, { 200.0f, 150.0f });

    EXPECT_GT (zoomport.getScale(), 0.0f);
    EXPECT_LT (zoomport.getScale(), 1.0e-10f);
}

TEST_F (ZoomportTest, zoomingOutNeverCollapsesTheCanvas)
{
    // Halving the scale this often would take the transform's determinant below what a float
    // holds, leaving a transform that cannot be inverted or zoomed back.
    for (int i = 0; i < 300; ++i)
        zoomport.zoomBy (0.5f, { 200.0f, 150.0f });

    // The ratio check below is made against whatever scale the zoomport kept, not against 0.5 to
    // the power 300 (about 4.9e-91).
    const auto bottom = zoomport.getScale();
    EXPECT_GT (bottom, 0.0f);
    EXPECT_FALSE (content->getTransform().isSingularity());

    zoomport.zoomBy (2.0f, { 200.0f, 150.0f });
    EXPECT_NEAR (zoomport.getScale() / bottom, 2.0f, 1.0e-3f);
}

// The wheel factor is 1 + deltaY, clamped to [0.5, 1.5]. For example, 0.8 gives 1.5, -0.8 gives
// 0.5, 0.2 gives 1.2 and -0.3 gives 0.7.
TEST_F (ZoomportTest, wheelZoomIsClampedAndKeepsThePointUnderThePointer)
{
    struct Case
    {
        float deltaY, factor;
    };

    const Case cases[] = { { 0.8f, 1.5f }, { -0.8f, 0.5f }, { 0.0f, 1.0f }, { 0.2f, 1.2f }, { -0.3f, 0.7f } };

    // The zoomport takes the pointer position from the environment, and the same point is also
    // passed in the event.
    desktop.mousePosition = { 640.0f, 210.0f };

    for (const auto& c : cases)
    {
        // Records the content point under the pointer before the step; after the step, onScreen
        // must put it back under the pointer.
        const auto pointed = underScreen (desktop.mousePosition);
        const auto scaleBefore = zoomport.getScale();
        const auto stepsBefore = reportedScales.size();

        // Only deltaY is set; the value initialisation leaves the other fields zero or false.
        juce::MouseWheelDetails wheel {};
        wheel.deltaY = c.deltaY;
        zoomport.mouseWheelMove (SyntheticMouse::event (zoomport, desktop.mousePosition, desktop.mousePosition), wheel);

        EXPECT_NEAR (zoomport.getScale() / scaleBefore, c.factor, 1.0e-4f) << "delta " << c.deltaY;
        expectNear (onScreen (pointed), desktop.mousePosition, 0.05f);
        // A factor of exactly 1 still reports a step.
        EXPECT_EQ (reportedScales.size(), stepsBefore + 1) << "even a zoom by 1 runs the callbacks";
    }
}

// Unlike the wheel, a magnify gesture passes its factor through as given, so 3 is applied although
// the wheel would clamp it to 1.5.
TEST_F (ZoomportTest, magnifyGestureZoomsUnclampedAboutThePointer)
{
    desktop.mousePosition = { 100.0f, 700.0f };
    const auto pointed = underScreen (desktop.mousePosition);
    const auto scaleBefore = zoomport.getScale();

    zoomport.mouseMagnify (SyntheticMouse::event (zoomport, desktop.mousePosition, desktop.mousePosition), 3.0f);

    EXPECT_NEAR (zoomport.getScale() / scaleBefore, 3.0f, 1.0e-4f);
    expectNear (onScreen (pointed), desktop.mousePosition, 0.05f);
}

// Only Ctrl together with '=' or '-' is used, zooming by 1.1 or 0.9. Extra shift or alt, no
// modifier, '+', other letters and space all return false and leave the scale alone.
TEST_F (ZoomportTest, keyboardZoomNeedsExactlyCtrlAndKeepsThePointUnderThePointer)
{
    // In JUCE, commandModifier is Cmd on macOS and Ctrl elsewhere.
    const auto ctrl = juce::ModifierKeys::commandModifier;
    const auto shift = juce::ModifierKeys::shiftModifier;

    struct Case
    {
        juce::KeyPress key;
        bool used;
        float factor;
    };

    const Case cases[] = {
        { juce::KeyPress ('=', ctrl, 0), true, 1.1f },
        { juce::KeyPress ('-', ctrl, 0), true, 0.9f },
        { juce::KeyPress ('=', ctrl | shift, 0), false, 1.0f },
        { juce::KeyPress ('-', ctrl | juce::ModifierKeys::altModifier, 0), false, 1.0f },
        { juce::KeyPress ('=', 0, 0), false, 1.0f },
        { juce::KeyPress ('+', ctrl, 0), false, 1.0f },
        { juce::KeyPress ('a', ctrl, 0), false, 1.0f },
        { juce::KeyPress (juce::KeyPress::spaceKey), false, 1.0f },
    };

    desktop.mousePosition = { 300.0f, 500.0f };

    for (const auto& c : cases)
    {
        const auto pointed = underScreen (desktop.mousePosition);
        const auto scaleBefore = zoomport.getScale();

        EXPECT_EQ (zoomport.keyPressed (c.key, nullptr), c.used) << c.key.getTextDescription();
        EXPECT_NEAR (zoomport.getScale() / scaleBefore, c.factor, 1.0e-4f) << c.key.getTextDescription();
        // For the unused keys nothing moves, so this point check holds trivially; it matters for
        // the two zooming keys.
        expectNear (onScreen (pointed), desktop.mousePosition, 0.05f);
    }
}

// The pan first moves the content off centre, so keeping the content point at the view centre
// (500, 400) cannot pass just by zooming about the content centre.
TEST_F (ZoomportTest, zoomToReachesTheScaleAboutTheViewCentre)
{
    zoomport.panBy ({ 37.0f, -12.0f });
    const Point centre { 500.0f, 400.0f };
    const auto pointed = underScreen (centre);

    zoomport.zoomTo (2.5f);

    EXPECT_NEAR (zoomport.getScale(), 2.5f, 1.0e-4f);
    expectNear (onScreen (pointed), centre, 0.05f);
    EXPECT_FLOAT_EQ (reportedScales.back(), zoomport.getScale());
}

// fitToView sets the scale to view width / content width * 0.75 * factor and ignores heights. For
// example, 1000 x 5000 content still gets 0.75 although it is then 3750 high; 400 wide gives
// 1.875, doubled to 3.75; and 3001 wide gives about 0.2499.
TEST_F (ZoomportTest, fitToViewComparesOnlyTheWidthsAndCentresTheContent)
{
    struct Case
    {
        int contentWidth, contentHeight;
        float factor, scale;
    };

    const Case cases[] = {
        { 1000, 10, 1.0f, 0.75f },
        { 1000, 5000, 1.0f, 0.75f },
        { 400, 300, 1.0f, 1.875f },
        { 400, 300, 2.0f, 3.75f },
        { 3001, 77, 1.0f, 0.75f * 1000.0f / 3001.0f },
    };

    for (const auto& c : cases)
    {
        // Zooming and panning before each case ensure that a fit cannot pass by leaving an earlier
        // case's transform in place.
        zoomport.zoomBy (3.0f, { 10.0f, 10.0f });
        zoomport.panBy ({ 200.0f, 50.0f });
        content->setSize (c.contentWidth, c.contentHeight);

        zoomport.fitToView (c.factor);

        EXPECT_NEAR (zoomport.getScale(), c.scale, 1.0e-5f) << c.contentWidth << " x " << c.contentHeight;
        EXPECT_FLOAT_EQ (reportedScales.back(), zoomport.getScale());
        // The content centre must land on the view centre. The tolerance is one content pixel at
        // the new scale, because an int rectangle's centre is rounded; for example, 3001 / 2 gives
        // 1500, not 1500.5.
        expectNear (onScreen (content->getLocalBounds().getCentre().toFloat()), { 500.0f, 400.0f }, c.scale);
    }
}

// A zero content width, a zero content height and a zero view width must each leave the transform
// untouched and report no step.
TEST_F (ZoomportTest, fitToViewLeavesEverythingAloneForAnEmptyContentOrView)
{
    zoomport.zoomBy (3.0f, { 10.0f, 10.0f });
    const auto transform = content->getTransform();
    // Clearing here means that only the fits below, including the one done by the resize, can add
    // entries.
    reportedScales.clear();

    content->setSize (0, 300);
    zoomport.fitToView (1.0f);
    content->setSize (400, 0);
    zoomport.fitToView (1.0f);

    content->setSize (400, 300);
    zoomport.setSize (0, 800); // resizing fits again
    zoomport.fitToView (1.0f);

    EXPECT_EQ (content->getTransform(), transform);
    EXPECT_TRUE (reportedScales.empty());
}

// A resize replaces the earlier 3x zoom with a fresh fit: 800 / 400 * 0.75 = 1.5.
TEST_F (ZoomportTest, resizingTheViewFitsAgain)
{
    zoomport.zoomBy (3.0f, { 10.0f, 10.0f });

    zoomport.setSize (800, 600);

    EXPECT_FLOAT_EQ (zoomport.getScale(), 800.0f / 400.0f * 0.75f);
}

TEST_F (ZoomportTest, panByMovesInContentUnits)
{
    // At scale 2, content units and view pixels differ, so the test can tell which unit panBy
    // uses: (10, -5) must move the view by (20, -10).
    zoomport.zoomTo (2.0f);
    const auto origin = onScreen ({ 0.0f, 0.0f });
    reportedScales.clear();

    zoomport.panBy ({ 10.0f, -5.0f });

    expectNear (onScreen ({ 0.0f, 0.0f }), origin + Point (20.0f, -10.0f));
    EXPECT_NEAR (zoomport.getScale(), 2.0f, 1.0e-4f);
    // Panning changes only the translation and reports no zoom step.
    EXPECT_TRUE (reportedScales.empty());
}

TEST_F (ZoomportTest, panDragKeepsTheCanvasUnderThePointerAtAnyZoom)
{
    // In pan mode, a drag moves the canvas instead of drawing a lasso.
    zoomport.setPanMode (true);

    // The scales include non-round values, so the drag must divide pointer movement by the scale,
    // not assume 1.
    for (auto scale : { 0.37f, 0.5f, 1.0f, 1.3f, 2.0f, 4.0f })
    {
        zoomport.zoomTo (scale);

        const Point press { 500.0f, 400.0f };
        const Point release = press + Point (160.0f, -80.0f);
        const auto grabbed = underScreen (press);

        // The intermediate points leave the straight line to the release point; only the grabbed
        // point's final place is checked.
        SyntheticMouse::drag (zoomport, press,
                              { press + Point (40.0f, 20.0f), press + Point (-120.0f, 200.0f), release });

        expectNear (onScreen (grabbed), release, 0.05f);
        EXPECT_NEAR (zoomport.getScale(), scale, 1.0e-4f);
    }

    // Pan drags never show the lasso and never tell followers anything.
    EXPECT_FALSE (zoomport.getLasso().isVisible());
    EXPECT_TRUE (lassoLog.empty());
}

// The rectangle spans the press point and the latest drag point. From (300, 250) to (100, 100) it
// covers x 100 to 300 and y 100 to 250, giving (100, 100, 200, 150). Followers are called in the
// order they were added.
TEST_F (ZoomportTest, lassoDragHandsItsRectangleToEveryFollowerInOrder)
{
    std::vector<juce::String> log;
    RecordingFollower first (log, "first"), second (log, "second");
    zoomport.addFollower (&first);
    zoomport.addFollower (&second);

    const juce::ModifierKeys shift (juce::ModifierKeys::shiftModifier);
    const Point press { 300.0f, 250.0f };
    const juce::Rectangle<int> expected (100, 100, 200, 150);

    zoomport.mouseDown (SyntheticMouse::event (zoomport, press, press, shift));
    // This first drag point is superseded; the bounds must follow only the latest point.
    zoomport.mouseDrag (SyntheticMouse::event (zoomport, { 250.0f, 240.0f }, press, shift));
    zoomport.mouseDrag (SyntheticMouse::event (zoomport, { 100.0f, 100.0f }, press, shift));

    EXPECT_TRUE (zoomport.getLasso().isVisible());
    EXPECT_EQ (zoomport.getLasso().getBounds(), expected);
    EXPECT_TRUE (log.empty()) << "nothing is told before the release";

    zoomport.mouseUp (SyntheticMouse::event (zoomport, { 100.0f, 100.0f }, press, shift));

    EXPECT_FALSE (zoomport.getLasso().isVisible());

    EXPECT_EQ (log, (std::vector<juce::String> { "first", "second" }));

    // Each follower gets the zoomport as its source, the rectangle in zoomport coordinates, and
    // the shift modifier unchanged.
    for (auto* follower : { &first, &second })
    {
        EXPECT_EQ (follower->sources[0], &zoomport);
        EXPECT_EQ (follower->areas[0], expected);
        EXPECT_EQ (follower->modifierKeys[0], shift);
    }
}

TEST_F (ZoomportTest, plainClickTellsNobody)
{
    std::vector<juce::String> log;
    RecordingFollower follower (log, "follower");
    zoomport.addFollower (&follower);

    // An empty list of drag points means there is no movement before the release, so no lasso
    // forms and the follower must hear nothing.
    SyntheticMouse::drag (zoomport, { 300.0f, 250.0f }, {});

    EXPECT_TRUE (log.empty());
}

// The lasso runs from (100, 100) to (300, 200). Its inside is about half transparent (alpha 0x80).
// Pixel 101 is one pixel inside the left edge and matches the inside, so there is no outline.
// Pixel 99 and row 201 lie just outside and stay fully transparent; a plain juce::Component
// content paints nothing there.
TEST_F (ZoomportTest, lassoIsAHalfTransparentRectangleWithoutOutline)
{
    const Point press { 100.0f, 100.0f };
    zoomport.mouseDown (SyntheticMouse::event (zoomport, press, press));
    zoomport.mouseDrag (SyntheticMouse::event (zoomport, { 300.0f, 200.0f }, press));

    const auto image = zoomport.createComponentSnapshot (zoomport.getLocalBounds());
    const auto inside = image.getPixelAt (200, 150);
    const auto edge = image.getPixelAt (101, 150);

    EXPECT_NEAR (inside.getAlpha(), 0x80, 2);
    EXPECT_EQ (edge, inside);
    EXPECT_EQ (image.getPixelAt (99, 150).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (200, 201).getAlpha(), 0);
}

// Switching to pan mode mid-lasso makes the next drag pan, hides the lasso, and leaves the release
// with nothing to report.
TEST_F (ZoomportTest, aPanDragHidesALassoInProgress)
{
    const Point press { 100.0f, 100.0f };
    zoomport.mouseDown (SyntheticMouse::event (zoomport, press, press));
    zoomport.mouseDrag (SyntheticMouse::event (zoomport, { 300.0f, 200.0f }, press));
    ASSERT_TRUE (zoomport.getLasso().isVisible());

    zoomport.setPanMode (true);
    zoomport.mouseDrag (SyntheticMouse::event (zoomport, { 320.0f, 220.0f }, press));
    zoomport.mouseUp (SyntheticMouse::event (zoomport, { 320.0f, 220.0f }, press));

    EXPECT_FALSE (zoomport.getLasso().isVisible());
    EXPECT_TRUE (lassoLog.empty());
}

TEST (ZoomportPanModeTest, theSpaceBarSendsEveryPressOnTheCanvasToTheZoomport)
{
    ScriptedEnvironment desktop;
    ZoomportComponent zoomport (desktop);
    zoomport.setBounds (0, 0, 1000, 800);
    // getComponentAt in JUCE finds nothing in an invisible component, so the hit tests below need
    // the zoomport to be visible.
    zoomport.setVisible (true);

    auto canvas = std::make_unique<CanvasContainer>();
    auto* slice = new juce::Component();
    slice->setBounds (0, 0, 400, 300);
    canvas->addAndMakeVisible (slice);
    auto* canvasPointer = canvas.get();
    zoomport.setContent (std::move (canvas));

    std::vector<bool> reported;
    zoomport.onPanModeChanged = [&] (bool panMode) { reported.push_back (panMode); };

    const auto overSlice = zoomport.getLocalPoint (slice, juce::Point<int> (200, 150));
    const auto overEmptyCanvas = zoomport.getLocalPoint (canvasPointer, juce::Point<int> (10, 10));

    // Sets the environment's space-bar state before calling keyStateChanged, because the zoomport
    // reads space from the environment rather than from the event; the lambda returns whether the
    // event was used.
    auto keyEvent = [&] (bool spaceDown, bool isKeyDown)
    {
        desktop.spaceBarDown = spaceDown;
        return zoomport.keyStateChanged (isKeyDown, nullptr);
    };

    EXPECT_EQ (zoomport.getComponentAt (overSlice), slice);
    EXPECT_EQ (zoomport.getComponentAt (overEmptyCanvas), &zoomport);

    EXPECT_TRUE (keyEvent (true, true)) << "space goes down";
    EXPECT_TRUE (zoomport.isInPanMode());
    EXPECT_EQ (zoomport.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::DraggingHandCursor));
    // In pan mode, the zoomport takes every hit, even over a slice.
    EXPECT_EQ (zoomport.getComponentAt (overSlice), &zoomport);

    // Other key events while space is held keep pan mode and are still used.
    EXPECT_TRUE (keyEvent (true, true)) << "another key goes down while space is held";
    EXPECT_TRUE (keyEvent (true, false));
    EXPECT_FALSE (keyEvent (false, false)) << "space goes up";

    EXPECT_FALSE (zoomport.isInPanMode());
    EXPECT_EQ (zoomport.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
    EXPECT_EQ (zoomport.getComponentAt (overSlice), slice);
    EXPECT_EQ (zoomport.getComponentAt (overEmptyCanvas), &zoomport);

    // The initial values are the opposite of the expected ones, so the check proves that the call
    // wrote both.
    bool interceptsItself = true, childrenIntercept = false;
    canvasPointer->getInterceptsMouseClicks (interceptsItself, childrenIntercept);
    EXPECT_FALSE (interceptsItself);
    EXPECT_TRUE (childrenIntercept);

    // The repeated space-down events add no entry; only the two real changes are reported.
    EXPECT_EQ (reported, (std::vector<bool> { true, false })) << "only changes are reported";

    zoomport.setPanMode (true);
    EXPECT_FALSE (keyEvent (false, true)) << "any key event without space ends pan mode, however it began";
    EXPECT_FALSE (zoomport.isInPanMode());
}
