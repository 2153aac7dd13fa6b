/*
 * Tests for FoldableComponent that give a panel owned content and then check the bounds of the
 * panel and its viewport as the content size, the fixed size and the fold state change. The
 * helpers hand content over while keeping a raw pointer to it, send a header click straight to
 * mouseUp, and read the scroll bar width that the layout is expected to subtract. The fold tests
 * drive the desktop animator and wait on it with waitForFoldAnimation before checking the final
 * bounds. A pixel test renders the fold arrow into an image.
 */
#include "ui/widgets/FoldableComponent.h"
#include "FoldAnimation.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
    using Rect = juce::Rectangle<int>;

    FoldableContent* giveContent (FoldableComponent& panel, int width, int height)
    {
        auto content = std::make_unique<FoldableContent>();
        content->setSize (width, height);
        auto* shown = content.get();
        // The panel takes ownership. The returned pointer stays valid only until the next
        // setContent, which the first test shows deletes the old content.
        panel.setContent (std::move (content));
        return shown;
    }

    void clickHeader (FoldableComponent& panel)
    {
        // Point (60, 5) lies inside the header in every test here, where header heights are 30 or
        // 50. mouseUp is called directly, with no mouseDown before it.
        const juce::Point<float> at (60.0f, 5.0f);
        panel.mouseUp (SyntheticMouse::event (panel, at, at));
    }

    int scrollBarWidth()
    {
        // When a vertical scroll bar shows, the expected content width is the viewport width less
        // this value.
        return juce::LookAndFeel::getDefaultLookAndFeel().getDefaultScrollbarWidth();
    }
}

TEST (FoldableComponentTest, withoutFixedSizeThePanelGrowsWithItsContent)
{
    FoldableComponent panel (false);
    panel.setTopLeftPosition (7, 9);
    auto* content = giveContent (panel, 100, 200);

    EXPECT_EQ (panel.getHeaderHeight(), 50);
    // A height of 250 is the 50 header plus the 200 content. The position set before the content
    // arrived is kept.
    EXPECT_EQ (panel.getBounds(), Rect (7, 9, 100, 250)) << "as wide as the content, header and body";
    EXPECT_EQ (panel.getViewport().getBounds(), Rect (0, 50, 100, 200));

    content->setSize (100, 300);
    EXPECT_EQ (panel.getBounds(), Rect (7, 9, 100, 350)) << "a resized content lays the panel out again";

    // A panel built with true starts folded, so only its header height counts.
    FoldableComponent closed (true);
    giveContent (closed, 100, 200);
    EXPECT_EQ (closed.getBounds(), Rect (0, 0, 100, 50)) << "only the header";

    juce::Component::SafePointer<FoldableContent> replaced (content);
    giveContent (panel, 80, 20);
    EXPECT_EQ (replaced.getComponent(), nullptr) << "the old content is deleted";
    // The width stays 100 even though the new content is 80 wide, and the height is 50 + 20.
    EXPECT_EQ (panel.getBounds(), Rect (7, 9, 100, 70)) << "the panel keeps its width";
}

TEST (FoldableComponentTest, aFixedSizeLimitsTheHeightAndLetsTheBodyScroll)
{
    FoldableComponent panel (false);
    auto* content = giveContent (panel, 160, 1000);
    panel.setTopLeftPosition (40, 60);
    // The fixed size covers the whole panel, header included, so the body gets 400 - 30 = 370 and
    // the 1000-high content has to scroll.
    panel.setContentSize (160, 400);

    EXPECT_EQ (panel.getHeaderHeight(), 30);
    EXPECT_EQ (panel.getBounds(), Rect (40, 60, 160, 400));
    EXPECT_EQ (panel.getViewport().getBounds(), Rect (0, 30, 160, 370)) << "held at the limit";
    EXPECT_TRUE (panel.getViewport().canScrollVertically());
    EXPECT_EQ (content->getWidth(), 160 - scrollBarWidth()) << "beside the scroll bar";

    content->setSize (content->getWidth(), 100);
    // 30 header + 100 content = 130, which is below the 400 limit.
    EXPECT_EQ (panel.getBounds(), Rect (40, 60, 160, 130)) << "short content: no taller than needed";
    EXPECT_EQ (content->getWidth(), 160) << "the scroll bar is gone";

    FoldableComponent closed (true);
    giveContent (closed, 160, 1000);
    closed.setContentSize (160, 400);
    EXPECT_EQ (closed.getBounds(), Rect (0, 0, 160, 30));
    EXPECT_EQ (closed.getViewport().getBounds(), Rect (0, 30, 160, 370)) << "laid out for opening";
}

TEST (FoldableComponentTest, relayoutsKeepTheScrollPositionInProportion)
{
    FoldableComponent panel (false);
    auto* content = giveContent (panel, 160, 1030);
    panel.setContentSize (160, 400);

    auto& viewport = panel.getViewport();
    // The scroll range is the content height minus the body height: 1030 - 370 = 660.
    viewport.setViewPosition (0, 330); // half of the 660 it can scroll

    panel.setContentSize (160, 600); // a body of 570: 460 to scroll
    // The view keeps its fraction of the range: 330 / 660 of 460 is 230.
    EXPECT_EQ (viewport.getViewPositionY(), 230);

    panel.setContentSize (160, 300); // a body of 270: 760 to scroll
    // The same fraction of the new range: 330 / 660 of 760 is 380.
    EXPECT_EQ (viewport.getViewPositionY(), 380);

    content->setSize (content->getWidth(), 2030);
    EXPECT_EQ (viewport.getViewPositionY(), 380) << "new content height: the view stays where it is";

    content->setSize (content->getWidth(), 200); // fits: nothing to scroll
    // A 200-high content in a 270 body leaves no range, so the position drops to 0.
    EXPECT_EQ (viewport.getViewPositionY(), 0);
}

TEST (FoldableComponentTest, aClickFoldsAndUnfoldsWithAnAnimation)
{
    FoldableComponent panel (false);
    giveContent (panel, 160, 1000);
    panel.setTopLeftPosition (40, 60);
    panel.setContentSize (160, 400);

    juce::Array<bool> changes;
    // Records each fold change; the argument is true when the panel unfolds.
    panel.onFoldChanged = [&] (bool unfolded) { changes.add (unfolded); };
    auto& animator = juce::Desktop::getInstance().getAnimator();

    clickHeader (panel);
    EXPECT_TRUE (panel.isFolded());
    EXPECT_TRUE (animator.isAnimating (&panel));
    // The fold heads for header-only bounds: 30 high, at the same position and width.
    EXPECT_EQ (animator.getComponentDestination (&panel), Rect (40, 60, 160, 30));

    waitForFoldAnimation (panel);
    EXPECT_EQ (panel.getBounds(), Rect (40, 60, 160, 30));

    clickHeader (panel);
    EXPECT_FALSE (panel.isFolded());
    EXPECT_EQ (animator.getComponentDestination (&panel), Rect (40, 60, 160, 400));

    waitForFoldAnimation (panel);
    EXPECT_EQ (panel.getBounds(), Rect (40, 60, 160, 400));
    // One callback per click: folding reports false, and unfolding reports true.
    EXPECT_EQ (changes, juce::Array<bool> (false, true));
}

TEST (FoldableComponentTest, foldsTakeAMillisecondPerPixelWithinLimits)
{
    // Each pair is a height change and its expected duration: the absolute change in milliseconds,
    // clamped to 250..500. So 0 and 249 give 250, and -370 gives 370.
    const std::pair<int, int> cases[] = { { 0, 250 },    { 249, 250 }, { 370, 370 },
                                          { -370, 370 }, { 501, 500 }, { 5000, 500 } };

    for (auto [change, duration] : cases)
        EXPECT_EQ (FoldableComponent::getFoldDuration (change), duration) << change;
}

TEST (FoldableComponentTest, theArrowPointsRightWhenFoldedAndDownWhenOpen)
{
    for (const bool folded : { true, false })
    {
        FoldableComponent panel (folded);
        juce::Image image (juce::Image::ARGB, 40, 40, true);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        // Draws a 10 by 10 chevron centred at (20, 20), with a line thickness of 2, in white on a
        // transparent image.
        panel.drawFoldArrow (g, { 20.0f, 20.0f }, { 10.0f, 10.0f }, 2.0f);

        // A pixel counts as inked only above half alpha, so faint antialiased edges do not decide
        // a check.
        const auto inked = [&] (int x, int y) { return image.getPixelAt (x, y).getAlpha() > 0x80; };

        // Both chevrons have an arm on the diagonal through (25, 20) and (20, 25); the other
        // arm runs up to the left from (25, 20) when folded and from (20, 25) when open.
        EXPECT_EQ (inked (16, 11), folded) << folded;
        EXPECT_EQ (inked (20, 15), folded) << folded;
        EXPECT_EQ (inked (12, 17), ! folded) << folded;
        EXPECT_EQ (inked (17, 22), ! folded) << folded;
        EXPECT_FALSE (inked (20, 20)) << "an open chevron";
    }
}
