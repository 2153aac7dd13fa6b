/*
 * Tests the stage browser, which shows each linked screen as a foldable row holding one row per
 * slice, against a TestProject's controller. The fixture writes screens into the document's
 * screens node and links the setup. It then reads the result two ways: documentFlags spells each
 * screen's and slice's enabled state from the controller, and rowFlags spells the slice rows'
 * checks. A test can thus compare the model with what the browser shows. Clicks are sent as
 * synthetic mouse-ups, or through the desktop peer when the nested panels must route them.
 */
#include "ui/browser/StageBrowserComponent.h"
#include "style/Palette.h"
#include "support/SyntheticMouse.h"
#include "support/TestProject.h"
#include "ui/browser/ScreenBrowserComponent.h"
#include "ui/preview/PreviewScene.h"
#include "ui/widgets/FoldAnimation.h"
#include "ui/widgets/ListComponent.h"

#include <gtest/gtest.h>

namespace
{
    using Rect = juce::Rectangle<int>;

    // Every test slice is the same 10 by 10 rectangle; only the id, name and enabled flag differ.
    Slice slice (juce::int64 id, const juce::String& name, bool enabled = true)
    {
        return SceneSlices::rectangle (id, name, { 0.0f, 0.0f, 10.0f, 10.0f }, enabled);
    }

    class StageBrowserTest : public testing::Test
    {
    protected:
        // The width of 160 is what every expected row width uses, and the height of 600 is the
        // most the browser grows to.
        StageBrowserTest() { browser.setContentSize (160, 600); }

        /** Puts the screens into the document and links it, which rebuilds the browser. */
        void link (const juce::Array<Screen>& screens)
        {
            auto node = controller.getDataManager().getOrCreateChild (IDs::screens);
            // Clearing first means a relink shows only the given screens, never earlier ones.
            node.removeAllChildren (nullptr);

            for (const auto& screen : screens)
                node.appendChild (screen.toValueTree(), nullptr);

            controller.linkOutputSetup();
        }

        ListComponent& stageList() { return *dynamic_cast<ListComponent*> (browser.getContent()); }

        ScreenBrowserComponent& screenRow (int index)
        {
            return *dynamic_cast<ScreenBrowserComponent*> (stageList().getItem (index));
        }

        SliceBrowserComponent& sliceRow (int index) { return *browser.getSliceRows()[index]; }

        static void click (juce::Component& component)
        {
            // Press and release are at the same point, so the event counts as undragged. Point
            // 60,10 lies inside both a 20-high slice row and a 25-high screen header.
            const juce::Point<float> at (60.0f, 10.0f);
            component.mouseUp (SyntheticMouse::event (component, at, at));
        }

        juce::String documentFlags()
        {
            juce::StringArray flags;

            for (const auto& screen : controller.getScreens())
            {
                // For example, an enabled screen with one slice on and one off gives "on:10".
                juce::String text (screen.enabled ? "on:" : "off:");

                for (const auto& s : screen.slices)
                    text << (s.enabled ? "1" : "0");

                flags.add (text);
            }

            return flags.joinIntoString (" ");
        }

        juce::String rowFlags()
        {
            juce::String text;

            for (auto* row : browser.getSliceRows())
                text << (row->isSliceEnabled() ? "1" : "0");

            return text;
        }

        int ghostbusterCount() { return project.achievements.get (Achievements::ghostbuster).count; }

        TestProject project;

        ProjectController& controller = project.controller; // outlives the browser
        // This is declared last, so it is destroyed before the project and controller it uses.
        StageBrowserComponent browser { controller };
    };
}

TEST_F (StageBrowserTest, showsEveryScreenAsAFoldableRowWithItsSlicesBelow)
{
    EXPECT_EQ (browser.getBounds(), Rect (0, 0, 160, 30)) << "only the header before a setup is linked";

    link ({ SceneSlices::screen (1, { slice (11, "Left"), slice (12, "Right", false) }),
            SceneSlices::screen (2, { slice (21, "Top") }, false), SceneSlices::screen (3, {}) });

    ASSERT_EQ (stageList().getNumItems(), 3);
    EXPECT_EQ (screenRow (0).getName(), "Screen 1");
    EXPECT_FALSE (screenRow (0).isFolded());
    EXPECT_TRUE (screenRow (1).isFolded()) << "a disabled screen starts folded";
    EXPECT_EQ (screenRow (0).getHeaderHeight(), 25);
    EXPECT_EQ (screenRow (0).getBounds(), Rect (0, 0, 160, 65)) << "header and two slice rows";
    EXPECT_EQ (screenRow (1).getBounds(), Rect (0, 65, 160, 25));
    EXPECT_EQ (screenRow (2).getBounds(), Rect (0, 90, 160, 25));
    // The 30-high stage header plus rows of 65, 25 and 25 gives 145.
    EXPECT_EQ (browser.getBounds(), Rect (0, 0, 160, 145)) << "no taller than its rows";

    ASSERT_EQ (browser.getSliceRows().size(), 3);
    EXPECT_EQ (sliceRow (0).getName(), "Left");
    EXPECT_EQ (sliceRow (2).getUniqueId(), 21);
    EXPECT_EQ (rowFlags(), "101");
    // The y of 20 is within screen 0's content panel, directly under slice row 0, not in browser
    // coordinates.
    EXPECT_EQ (sliceRow (1).getBounds(), Rect (0, 20, 160, 20));
    EXPECT_EQ (sliceRow (1).getParentComponent(), screenRow (0).getContent());

    // Every rebuild starts from the document again.
    juce::Component::SafePointer<juce::Component> oldRow (&screenRow (0));
    // This changes only the document; fold states stay until setupChanged rebuilds the rows.
    controller.setScreenEnabled (2, true);
    EXPECT_TRUE (screenRow (1).isFolded()) << "a change of the flags refolds nothing";
    browser.setupChanged();
    // The rebuild deletes the old row components, which turns the SafePointer null.
    EXPECT_EQ (oldRow.getComponent(), nullptr);
    EXPECT_FALSE (screenRow (1).isFolded());

    // A document without screens leaves the header alone.
    controller.getDataManager().getDocument().getChildWithName (IDs::screens).removeAllChildren (nullptr);
    browser.setupChanged();
    EXPECT_EQ (stageList().getNumItems(), 0);
    EXPECT_TRUE (browser.getSliceRows().isEmpty());
    EXPECT_EQ (browser.getHeight(), 30);
}

TEST_F (StageBrowserTest, foldingAScreenRowDisablesTheScreenAndUnfoldingEnablesIt)
{
    link ({ SceneSlices::screen (1, { slice (11, "Left"), slice (12, "Right") }),
            SceneSlices::screen (2, { slice (21, "Top") }, false) });
    auto& animator = juce::Desktop::getInstance().getAnimator();

    click (screenRow (0));
    // Folding screen 1 disables it but keeps its slices' "11". Screen 2 was already off.
    EXPECT_EQ (documentFlags(), "off:11 off:1");
    // The fold is animated, so the check reads the animator's target, the 25-high header, rather
    // than the current bounds.
    EXPECT_EQ (animator.getComponentDestination (&screenRow (0)), Rect (0, 0, 160, 25));
    EXPECT_EQ (rowFlags(), "111") << "the slices keep their own flags";

    waitForFoldAnimation (screenRow (0));
    EXPECT_EQ (screenRow (1).getY(), 25) << "the rows below move up";
    // The 30-high stage header plus two folded 25-high screens gives 80.
    EXPECT_EQ (browser.getHeight(), 80);

    click (screenRow (1));
    EXPECT_EQ (documentFlags(), "off:11 on:1");
    // Unfolding screen 2 targets its 25-high header plus one 20-high slice row, 45, starting below
    // folded screen 1 at 25.
    EXPECT_EQ (animator.getComponentDestination (&screenRow (1)), Rect (0, 25, 160, 45));

    waitForFoldAnimation (screenRow (1));
    // 30 + 25 + 45 = 100.
    EXPECT_EQ (browser.getHeight(), 100);
}

TEST_F (StageBrowserTest, sliceRowsToggleTheirSliceAndEveryRowOfTheSameId)
{
    // Slice id 7 sits in both screens, so its two rows share one state.
    link ({ SceneSlices::screen (1, { slice (7, "A", false), slice (8, "B") }),
            SceneSlices::screen (2, { slice (7, "A again", false) }) });

    click (sliceRow (0));
    // Both id-7 slices are now on: screen 1 reads "11" with slice 8, and screen 2 reads "1".
    EXPECT_EQ (documentFlags(), "on:11 on:1");
    EXPECT_EQ (rowFlags(), "111") << "the other screen's row of the same slice follows";
    EXPECT_EQ (ghostbusterCount(), 1) << "a ghost switched on from the browser";

    click (sliceRow (1));
    EXPECT_EQ (documentFlags(), "on:10 on:1");
    EXPECT_EQ (rowFlags(), "101");
    EXPECT_EQ (ghostbusterCount(), 1) << "switching off counts nothing";

    controller.setSliceEnabled (7, false, false); // as the preview's lasso does
    EXPECT_EQ (rowFlags(), "000");
    controller.setSliceEnabled (7, true, false);
    EXPECT_EQ (rowFlags(), "101");
    // Calls made straight to the controller update every id-7 row, but the ghostbuster count stays
    // where the browser click left it.
    EXPECT_EQ (ghostbusterCount(), 1) << "only the browser counts";
}

TEST_F (StageBrowserTest, clicksReachTheRowsThroughTheNestedPanels)
{
    link ({ SceneSlices::screen (1, { slice (11, "Left"), slice (12, "Right") }) });
    browser.addToDesktop (0);
    browser.setVisible (true);

    // Each call sends a press, then a release, at one point through the peer. The captured time is
    // advanced 50 ms per event, which is why the lambda is mutable.
    auto click = [this, time = juce::Time::currentTimeMillis()] (float x, float y) mutable
    {
        const juce::Point<float> at (x, y);
        for (const int buttons : { (int) juce::ModifierKeys::leftButtonModifier, 0 })
            browser.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at,
                                                 juce::ModifierKeys (buttons), juce::MouseInputSource::defaultPressure,
                                                 juce::MouseInputSource::defaultOrientation, time += 50);
    };

    // The stage header is 30 high, a screen header 25, a slice row 20.
    click (80.0f, 30.0f + 25.0f + 20.0f + 10.0f);
    // The click at y 85 lies below the 30 stage header, the 25 screen header and the first 20 row,
    // so it hits slice 12's row.
    EXPECT_EQ (documentFlags(), "on:10");

    // y 40 lands in the screen header, which folds and so disables screen 1.
    click (80.0f, 30.0f + 10.0f);
    EXPECT_EQ (documentFlags(), "off:10");

    // y 10 lands in the stage header, which folds the whole browser.
    click (80.0f, 10.0f);
    EXPECT_TRUE (browser.isFolded());
    EXPECT_EQ (documentFlags(), "off:10") << "folding the stage changes nothing";

    // Both fold animations are waited out before the browser leaves the desktop.
    waitForFoldAnimation (screenRow (0));
    waitForFoldAnimation (browser);
    browser.removeFromDesktop();
}

TEST_F (StageBrowserTest, aSetupOfThousandsOfSlicesScrollsInTheBody)
{
    juce::Array<Screen> screens;

    // Ten screens of 300 slices, with ids of 1000 per screen plus the index, give 3000 distinct
    // ids.
    for (int s = 0; s < 10; ++s)
    {
        auto screen = SceneSlices::screen (s + 1, {});

        for (int i = 0; i < 300; ++i)
            screen.slices.add (slice (1000 * (s + 1) + i, "Pixel " + juce::String (i)));

        screens.add (screen);
    }

    link (screens);

    EXPECT_EQ (browser.getSliceRows().size(), 3000);
    // Each screen is a 25 header plus 300 rows of 20, which is 6025, so the list is 60250 high.
    EXPECT_EQ (stageList().getHeight(), 10 * (25 + 300 * 20));
    // The browser stops at the 600 content height, leaving 570 for the viewport under the 30
    // header.
    EXPECT_EQ (browser.getHeight(), 600);
    EXPECT_EQ (browser.getViewport().getBounds(), Rect (0, 30, 160, 570));

    auto& viewport = browser.getViewport();
    // range is the scrollable distance. After the window shrinks to 400, the 370-high viewport is
    // expected to sit at the same quarter of its new range.
    const auto range = stageList().getHeight() - 570;
    viewport.setViewPosition (0, range / 4);

    browser.setContentSize (160, 400); // a smaller window
    EXPECT_EQ (viewport.getViewPositionY(), (stageList().getHeight() - 370) / 4);

    // Row 2999 is the last slice of screen 10, so its flag is the document's last character.
    click (sliceRow (2999));
    EXPECT_FALSE (sliceRow (2999).isSliceEnabled());
    EXPECT_EQ (documentFlags().getLastCharacter(), '0');
}

TEST (BrowserRowsTest, paintTheirStateInThePaletteColours)
{
    // Paints the row offscreen and reads a single pixel.
    const auto pixel = [] (juce::Component& row, int x, int y)
    { return row.createComponentSnapshot (row.getLocalBounds()).getPixelAt (x, y); };

    SliceBrowserComponent on ("On", true, 1), off ("Off", false, 2);

    for (auto* row : { &on, &off })
        row->setSize (160, 20);

    const auto rowColour = Palette::slate.darker (0.1f);
    EXPECT_EQ (pixel (on, 5, 2), rowColour);
    // Point 20,9 lies in the check square: blue when enabled, and the plain row colour when not.
    EXPECT_EQ (pixel (on, 20, 9), Palette::blue) << "a filled check square";
    EXPECT_EQ (pixel (off, 20, 9), rowColour) << "an empty one";

    ScreenBrowserComponent folded ("Folded", true), open ("Open", false);

    for (auto* row : { &folded, &open })
        row->setSize (160, 25);

    // Folded and open screen headers paint different fixed colours near their right edge.
    EXPECT_EQ (pixel (folded, 150, 2), juce::Colour (0xff152029));
    EXPECT_EQ (pixel (open, 150, 2), juce::Colour (0xff2a343c));
}
