/*
 * Tests the zoom control, a panel with a percentage field, a fit button and a hand button, tied to
 * a zoomport that shows 400 by 300 content in a 1000 by 800 view. The control drives the zoomport
 * through typed values and clicks. It follows the zoomport through the onZoomChanged and
 * onPanModeChanged callbacks, which it must release when destroyed. type replaces the editor's
 * text and presses return as a user would.
 */
#include "ui/canvas/ZoomControlComponent.h"
#include "style/Palette.h"
#include "support/ScriptedEnvironment.h"

#include <gtest/gtest.h>

namespace
{
    class ZoomControlTest : public testing::Test
    {
    protected:
        ZoomControlTest()
        {
            zoomport.setBounds (0, 0, 1000, 800);

            auto newContent = std::make_unique<juce::Component>();
            newContent->setSize (400, 300);
            content = newContent.get();
            zoomport.setContent (std::move (newContent));

            control.setBounds (50, 74, 150, 50);
        }

        juce::String shownText() { return control.getValueField().getEditor().getText(); }

        void type (const juce::String& text)
        {
            // The value field's editor wraps the text editor itself, hence the two getEditor
            // calls.
            auto& editor = control.getValueField().getEditor().getEditor();
            editor.selectAll();
            editor.insertTextAtCaret (text);
            editor.onReturnKey();
        }

        /** A button click goes through the message loop. */
        static void click (juce::Button& button)
        {
            button.triggerClick();
            // triggerClick posts its click asynchronously; 20 ms of message loop lets it run.
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        }

        ScriptedEnvironment environment;
        ZoomportComponent zoomport { environment };
        juce::Component* content = nullptr;
        ZoomControlComponent control { zoomport };
    };

    // 1000 / 400 × 0.75 = 1.875, the scale fitToView reaches for this content.
    constexpr float fittedScale = 1000.0f / 400.0f * 0.75f;
}

TEST_F (ZoomControlTest, laysOutTheFieldAndButtonsInItsPanel)
{
    EXPECT_EQ (control.getValueField().getBounds(), juce::Rectangle<int> (10, 12, 60, 26));
    EXPECT_EQ (control.getFitButton().getBounds(), juce::Rectangle<int> (105, 12, 10, 26));
    EXPECT_EQ (control.getHandButton().getBounds(), juce::Rectangle<int> (125, 12, 10, 26));

    auto& field = control.getValueField();
    ASSERT_EQ (field.getNumChildComponents(), 2);
    EXPECT_EQ (field.getChildComponent (0)->getBounds(), juce::Rectangle<int> (0, 0, 40, 26)) << "editor";
    EXPECT_EQ (field.getChildComponent (1)->getBounds(), juce::Rectangle<int> (40, -1, 8, 26)) << "magnifier";
    EXPECT_FALSE (field.getChildComponent (1)->isEnabled()) << "the magnifier is only an icon";

    bool interceptsItself = true, childrenIntercept = false;
    control.getInterceptsMouseClicks (interceptsItself, childrenIntercept);
    EXPECT_FALSE (interceptsItself);
    EXPECT_TRUE (childrenIntercept);
}

TEST_F (ZoomControlTest, paintsATranslucentRoundedPanel)
{
    const auto image = control.createComponentSnapshot (control.getLocalBounds());

    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "rounded corner";

    const auto panel = image.getPixelAt (85, 25); // between the field and the buttons
    const auto expected = Palette::slateDark.withAlpha (Palette::floatingPanelAlpha);
    EXPECT_NEAR (panel.getAlpha(), expected.getAlpha(), 1);
    EXPECT_NEAR (panel.getRed(), expected.getRed(), 2);
    EXPECT_NEAR (panel.getGreen(), expected.getGreen(), 2);
    EXPECT_NEAR (panel.getBlue(), expected.getBlue(), 2);
}

TEST_F (ZoomControlTest, showsEveryZoomAsAWholePercentage)
{
    // 1.875 shows as 187%, and 0.756 below shows as 75%, so a fraction of a percent is dropped,
    // not rounded.
    EXPECT_EQ (shownText(), "187%") << "the zoom at construction";

    struct Case
    {
        float scale;
        const char* text;
    };

    const Case cases[] = {
        { 1.0f, "100%" }, { 0.756f, "75%" }, { 2.5f, "250%" }, { 0.004f, "0%" }, { 1000.0f, "100000%" }
    };

    for (const auto& c : cases)
    {
        zoomport.onZoomChanged (c.scale);
        EXPECT_EQ (shownText(), c.text);
    }

    // Calling onZoomChanged above only updated the field. The zoomport is still at 1.875, so
    // doubling it gives 3.75, shown as 375%.
    zoomport.zoomBy (2.0f, { 0.0f, 0.0f });
    EXPECT_EQ (shownText(), "375%");

    // Typed values come back through float arithmetic; none may lose a percent on the way.
    for (int percent = 1; percent <= 400; ++percent)
    {
        // Each whole percent from 1 to 400, divided in float, must display as that same percent.
        zoomport.zoomTo ((float) percent / 100.0f);
        ASSERT_EQ (shownText(), juce::String (percent) + "%");
    }
}

TEST_F (ZoomControlTest, typedPercentagesZoomAboutTheViewCentre)
{
    struct Case
    {
        const char* typed;
        float scale; // 0: ignored
    };

    // The cases expect non-digits to be dropped before reading: "2x5" gives 25%, and "0" or "%"
    // are ignored.
    const Case cases[] = { { "250", 2.5f }, { "250%", 2.5f }, { "0", 0.0f },
                           { "%", 0.0f },   { "2x5", 0.25f }, { "40%%", 0.4f } };

    for (const auto& c : cases)
    {
        // Each case starts from the fitted view, so an ignored entry should leave the fitted
        // scale.
        zoomport.fitToView (1.0f);
        const juce::Point<float> centre (500.0f, 400.0f);
        // The content point under the view centre, which must still be under the centre after
        // zooming.
        const auto pointed = content->getLocalPoint (&zoomport, centre);

        type (c.typed);

        if (c.scale > 0.0f)
        {
            EXPECT_NEAR (zoomport.getScale(), c.scale, 1.0e-4f) << c.typed;
            EXPECT_EQ (shownText(), juce::String ((int) std::round (c.scale * 100.0f)) + "%");
            EXPECT_NEAR (zoomport.getLocalPoint (content, pointed).getDistanceFrom (centre), 0.0f, 0.05f);
        }
        else
        {
            // Ignored input changes neither the scale nor the typed text.
            EXPECT_FLOAT_EQ (zoomport.getScale(), fittedScale) << c.typed;
            EXPECT_EQ (shownText(), c.typed) << "the field keeps what was typed";
        }
    }
}

TEST_F (ZoomControlTest, fitButtonFitsTheCanvas)
{
    zoomport.zoomTo (3.0f);
    zoomport.panBy ({ 100.0f, 100.0f });

    click (control.getFitButton());

    // Fit restores the fitted scale whatever zoom and pan came before.
    EXPECT_FLOAT_EQ (zoomport.getScale(), fittedScale);
    EXPECT_EQ (shownText(), "187%");
}

TEST_F (ZoomControlTest, handButtonAndPanModeFollowEachOther)
{
    auto& hand = control.getHandButton();

    click (hand);
    EXPECT_TRUE (hand.getToggleState());
    EXPECT_TRUE (zoomport.isInPanMode());

    click (hand);
    EXPECT_FALSE (hand.getToggleState());
    EXPECT_FALSE (zoomport.isInPanMode());

    zoomport.setPanMode (true); // as the space bar does
    // The hand button follows pan mode set on the zoomport, not only its own clicks.
    EXPECT_TRUE (hand.getToggleState());
    zoomport.setPanMode (false);
    EXPECT_FALSE (hand.getToggleState());
}

TEST_F (ZoomControlTest, releasesTheZoomportsCallbacksWhenDestroyed)
{
    {
        ZoomportComponent other (environment);
        other.setSize (200, 200);
        auto otherContent = std::make_unique<juce::Component>();
        otherContent->setSize (100, 100);
        other.setContent (std::move (otherContent));

        {
            // It is destroyed at once, so the checks below show it cleared both callbacks.
            ZoomControlComponent shortLived (other);
        }

        EXPECT_EQ (other.onZoomChanged, nullptr);
        EXPECT_EQ (other.onPanModeChanged, nullptr);
        // Zooming and pan mode after that must not call into the destroyed control.
        other.zoomTo (2.0f);
        other.setPanMode (true);
    }
}
