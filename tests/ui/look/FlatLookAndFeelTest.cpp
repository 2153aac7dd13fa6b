/*
 * Checks FlatLookAndFeel by rendering real JUCE components to snapshots at scale 1 and sampling
 * their pixels. The samples cover button pills in their off, on and disabled colours, label font
 * heights, the menu tick, the combo box chevron and the colour scheme. One extra test covers
 * IncDecLookAndFeel. The fixture sets the look on a parent, so children added to it inherit the
 * look, and clears it again before the fixture's members go.
 */
#include "ui/look/FlatLookAndFeel.h"
#include "style/Palette.h"
#include "support/ImagePixels.h"
#include "support/JucePrinters.h"
#include "ui/look/IncDecLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
    juce::Image render (juce::Component& component)
    {
        // At scale 1, pixel coordinates equal component coordinates, so the samples can be given
        // in component pixels.
        return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    }

    bool shows (const juce::Image& image, juce::Colour colour)
    {
        // True when at least one pixel has exactly this colour.
        return countPixels (image, colour) > 0;
    }

    struct FlatLookAndFeelTest : public ::testing::Test
    {
        FlatLookAndFeelTest()
        {
            parent.setLookAndFeel (&lookAndFeel);
            parent.setSize (300, 100);
        }

        ~FlatLookAndFeelTest() override { parent.setLookAndFeel (nullptr); }

        FlatLookAndFeel lookAndFeel;
        juce::Component parent;
    };
}

TEST_F (FlatLookAndFeelTest, buttonsArePillsInTheirStateColours)
{
    juce::TextButton button ("Go");
    button.setBounds (0, 0, 120, 40);
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::red);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::green);
    parent.addAndMakeVisible (button);

    // The centre samples the fill; the corner pixel at (1, 1) lies outside the rounded shape.
    auto image = render (button);
    EXPECT_EQ (image.getPixelAt (60, 20), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (1, 1).getAlpha(), 0) << "rounded corners stay clear";

    button.setToggleState (true, juce::dontSendNotification);
    // A sample near the top edge at y 3 avoids the "Go" text.
    EXPECT_EQ (render (button).getPixelAt (60, 3), juce::Colours::green);

    button.setToggleState (false, juce::dontSendNotification);
    button.setColour (juce::TextButton::buttonColourId, Palette::blueDark);
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setEnabled (false);
    const auto disabled = render (button);
    EXPECT_EQ (disabled.getPixelAt (60, 3), Palette::blueDark);
    // Opaque white text would leave exact white pixels, so finding none shows the text is drawn
    // with reduced alpha.
    EXPECT_FALSE (shows (disabled, juce::Colours::white)) << "text is half transparent when disabled";
}

TEST_F (FlatLookAndFeelTest, labelFontsScaleWithTheHeightUpToTwenty)
{
    juce::Label label;

    // Font height is half the label height, capped at 20: 24 gives 12, 30 gives 15, and 60 gives
    // 20 instead of 30.
    for (auto [height, fontHeight] : { std::pair { 60, 20.0f }, { 24, 12.0f }, { 30, 15.0f } })
    {
        label.setSize (100, height);
        EXPECT_FLOAT_EQ (lookAndFeel.getLabelFont (label).getHeight(), fontHeight) << height;
    }
}

TEST_F (FlatLookAndFeelTest, tickedMenuItemsShowADot)
{
    const auto tick = lookAndFeel.getTickShape (10.0f);
    EXPECT_EQ (tick.getBounds(), juce::Rectangle<float> (0.0f, 0.0f, 10.0f, 10.0f));
    EXPECT_TRUE (tick.contains (5.0f, 5.0f));
    // The centre is inside the shape and a point near the corner is outside, which fits a round
    // dot filling the 10 px box.
    EXPECT_FALSE (tick.contains (0.5f, 0.5f));
}

TEST_F (FlatLookAndFeelTest, comboBoxArrowIsAChevronNearTheRightEdge)
{
    juce::ComboBox box;
    box.setBounds (0, 0, 100, 20);
    box.setColour (juce::ComboBox::backgroundColourId, Palette::navy);
    box.setColour (juce::ComboBox::outlineColourId, juce::Colours::white);
    parent.addAndMakeVisible (box);

    const auto image = render (box);
    // The chevron is told from the navy background by brightness.
    const auto isArrow = [&] (int x, int y) { return image.getPixelAt (x, y).getBrightness() > 0.5f; };
    // Accepts any pixel in the 3 × 3 neighbourhood, allowing for anti-aliasing and half-pixel
    // offsets.
    const auto nearArrow = [&] (int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (isArrow (x + dx, y + dy))
                    return true;

        return false;
    };

    // The chevron runs through (w - 22, 8), (w - 18, 13) and (w - 13, 8).
    EXPECT_TRUE (nearArrow (78, 8));
    EXPECT_TRUE (nearArrow (82, 13));
    EXPECT_TRUE (nearArrow (87, 8));
    // These points lie above the chevron and to the left of it.
    EXPECT_FALSE (nearArrow (82, 5));
    EXPECT_FALSE (nearArrow (70, 13));
    // The middle of the box shows plain background, with no outline or text drawn over it.
    EXPECT_EQ (image.getPixelAt (40, 10), Palette::navy);
}

TEST_F (FlatLookAndFeelTest, theSchemeUsesThePaletteAndMenusHighlightInBlue)
{
    EXPECT_EQ (lookAndFeel.findColour (juce::ResizableWindow::backgroundColourId), Palette::navy);
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::highlightedBackgroundColourId), Palette::blue);
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::highlightedTextColourId), Palette::blueDark);
    EXPECT_FLOAT_EQ (lookAndFeel.getPopupMenuFont().getHeight(), 20.0f);
    EXPECT_TRUE (lookAndFeel.getPopupMenuFont().isBold());
}

TEST (IncDecLookAndFeelTest, drawsBareGlyphsWithoutABackground)
{
    IncDecLookAndFeel lookAndFeel;
    juce::TextButton button ("+");
    // The button is not in the fixture's parent, so the look is set on the button itself and
    // removed again at the end.
    button.setLookAndFeel (&lookAndFeel);
    button.setBounds (0, 0, 40, 40);

    const auto image = button.createComponentSnapshot (button.getLocalBounds(), true, 1.0f);
    // A clear corner pixel shows that no background is drawn.
    EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0);
    EXPECT_TRUE (shows (image, lookAndFeel.findColour (juce::TextButton::textColourOffId)));

    button.setLookAndFeel (nullptr);
}
