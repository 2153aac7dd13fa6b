/*
 * Tests the achievement banner and AchievementBanners, which shows banners over a window. A banner
 * attaches itself to the window passed to its constructor, slides in from beyond the left edge,
 * then fades and ends by a clock that ScriptedEnvironment supplies. timerCallback is called by
 * hand after advancing the clock, so timing is checked to the millisecond without waiting.
 * AchievementBanners deletes a banner once it ends, whether by time or by a release on it, and
 * counts the banners still shown.
 */
#include "ui/dialogs/AchievementBanners.h"

#include "style/Palette.h"
#include "support/ImagePixels.h"
#include "support/ScriptedEnvironment.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
    // Looks only at the window's direct children and returns the first banner found, or nullptr.
    AchievementComponent* findBanner (const juce::Component& window)
    {
        for (auto* child : window.getChildren())
            if (auto* banner = dynamic_cast<AchievementComponent*> (child))
                return banner;

        return nullptr;
    }

    // (300, 60) is the middle of a 600 x 120 banner; the same event is used for both the press and
    // the release.
    void clickOn (juce::Component& component)
    {
        const juce::Point<float> position (300.0f, 60.0f);
        const auto event = SyntheticMouse::event (component, position, position);
        component.mouseDown (event);
        component.mouseUp (event);
    }
}

class AchievementComponentTest : public testing::Test
{
protected:
    AchievementComponentTest() { window.setSize (1200, 800); }

    ScriptedEnvironment clock;
    juce::Component window;
};

TEST_F (AchievementComponentTest, slidesInFromBeyondTheLeftEdgeOfItsWindow)
{
    AchievementComponent banner ("Full House", "Use all 16 sequences", window, clock);
    auto& animator = juce::Desktop::getInstance().getAnimator();

    EXPECT_EQ (banner.getParentComponent(), &window);
    // The banner starts fully out of view, since x = -600 equals its width. It slides to x = -20,
    // leaving 20 pixels past the left edge.
    EXPECT_EQ (banner.getBounds(), juce::Rectangle<int> (-600, 400, 600, 120));
    EXPECT_TRUE (animator.isAnimating (&banner));
    EXPECT_EQ (animator.getComponentDestination (&banner), juce::Rectangle<int> (-20, 400, 600, 120));
    EXPECT_EQ (banner.getChildComponent (0)->getBounds(), juce::Rectangle<int> (35, 35, 80, 50));
}

TEST_F (AchievementComponentTest, fadesAfterTenSecondsAndEndsAfterTwelve)
{
    AchievementComponent banner ("Full House", "Use all 16 sequences", window, clock);
    int endings = 0;
    banner.onFinished = [&] { ++endings; };
    // The animator is not run here, so the visibility it would leave is set by hand.
    banner.setVisible (true); // as after the slide-in

    // At exactly 10000 ms the banner has not faded; one millisecond more fades and hides it. It
    // ends only after more than 12000 ms (10001 + 1999 = 12000 is not yet enough).
    clock.advance (10000);
    banner.timerCallback();
    EXPECT_FALSE (banner.hasFaded());
    EXPECT_TRUE (banner.isVisible());

    clock.advance (1);
    banner.timerCallback();
    EXPECT_TRUE (banner.hasFaded());
    EXPECT_FALSE (banner.isVisible());

    clock.advance (1999);
    banner.timerCallback();
    EXPECT_EQ (endings, 0);

    clock.advance (1);
    banner.timerCallback();
    EXPECT_EQ (endings, 1);
}

TEST_F (AchievementComponentTest, theBannersAreDeletedWhenTheyEndByClickOrByTime)
{
    // Both ways of ending go through the same checks; SCOPED_TRACE names the one that failed.
    const std::pair<const char*, std::function<void (AchievementComponent&)>> endings[] = {
        { "click", [] (AchievementComponent& banner) { clickOn (banner); } },
        { "time",
          [this] (AchievementComponent& banner)
          {
              // 12001 ms is one millisecond past the 12000 at which the banner is still running.
              clock.advance (12001);
              banner.timerCallback();
          } },
    };

    for (const auto& [name, end] : endings)
    {
        SCOPED_TRACE (name);
        // A fresh owner for each ending, so the counts cannot carry over.
        AchievementBanners banners (clock);
        ASSERT_TRUE (banners.show ("Full House", "Use all 16 sequences", &window));

        auto* banner = findBanner (window);
        ASSERT_NE (banner, nullptr);

        end (*banner);
        EXPECT_EQ (findBanner (window), nullptr);
        EXPECT_EQ (banners.getNumShown(), 0);
    }
}

// The banner takes no hits itself, so hit tests over the panel and the trophy find the button
// beneath it. A release still ends the banner when it falls inside the banner's area, even though
// the event belongs to another component.
TEST_F (AchievementComponentTest, aClickOnTheBannerReachesWhatLiesUnderItAndEndsTheBanner)
{
    window.setBounds (0, 0, 1200, 800);
    window.addToDesktop (0);
    window.setVisible (true);
    juce::TextButton under;
    window.addAndMakeVisible (under);
    under.setBounds (0, 380, 700, 160);

    AchievementBanners banners (clock);
    ASSERT_TRUE (banners.show ("Full House", "Use all 16 sequences", &window));
    auto* banner = findBanner (window);
    // Sets the slid-in bounds directly instead of running the animator.
    banner->setBounds (-20, 400, 600, 120); // slid in

    for (const auto at : { juce::Point<int> (300, 460), juce::Point<int> (60, 460) }) // the panel, the trophy
        EXPECT_EQ (window.getComponentAt (at), &under);

    // Every release anywhere reaches the banner as the framework tells its global mouse listeners.
    const auto releaseOnButtonAt = [&] (juce::Point<float> inWindow)
    {
        // Converts window coordinates into the button's own coordinates, because the event is
        // expressed relative to the button.
        const auto position = inWindow - under.getPosition().toFloat();
        banner->mouseUp (SyntheticMouse::event (under, position, position));
    };

    // (650, 390) lies on the button but outside the banner's x range of -20 to 580 and above its
    // top at 400.
    releaseOnButtonAt ({ 650.0f, 390.0f });
    EXPECT_EQ (banners.getNumShown(), 1) << "a release beside it leaves it";

    releaseOnButtonAt ({ 300.0f, 460.0f });
    EXPECT_EQ (banners.getNumShown(), 0);
}

TEST_F (AchievementComponentTest, withoutAWindowNoBannerIsShown)
{
    AchievementBanners banners (clock);
    EXPECT_FALSE (banners.show ("Full House", "Use all 16 sequences", nullptr));
    EXPECT_EQ (banners.getNumShown(), 0);
}

// The snapshot is taken at scale 1, so pixels match the layout. The outer strip is slateDeep, the
// inner panel blueDark, and the corner is transparent. The text areas are recognised by counting
// pixels of their colours.
TEST_F (AchievementComponentTest, showsTheTrophyTheTitleAndTheDescriptionOnTwoPanels)
{
    AchievementComponent banner ("Full House", "Use all 16 sequences", window, clock);
    banner.setSize (600, 120);

    const auto image = banner.createComponentSnapshot (banner.getLocalBounds(), true, 1.0f);

    EXPECT_EQ (image.getPixelAt (4, 60), Palette::slateDeep);
    EXPECT_EQ (image.getPixelAt (15, 60), Palette::blueDark);
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0); // rounded corner

    EXPECT_GT (countPixels (image, Palette::orange, { 35, 35, 80, 50 }), 500);  // trophy
    EXPECT_GT (countPixels (image, Palette::blue, { 123, 33, 444, 12 }), 20);   // "ACHIEVEMENT UNLOCKED!"
    EXPECT_GT (countPixels (image, Palette::orange, { 123, 45, 444, 24 }), 50); // title
    EXPECT_GT (countPixels (image, Palette::blue, { 123, 69, 444, 18 }), 50);   // description
    // The heading row holds no orange, so the heading is drawn in blue only.
    EXPECT_EQ (countPixels (image, Palette::orange, { 123, 33, 444, 12 }), 0);
}
