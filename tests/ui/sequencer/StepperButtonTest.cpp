/*
 * Checks the sequencer's step cell by rendering it into a snapshot image and sampling pixels at
 * fixed points. It covers the cell's name and radio setup, its fill colour for each toggle and
 * hover state, the larger square drawn for every fourth step, the shrink while pressed, when the
 * step number shows, and the mark for a step holding slices. Each test builds a fresh button,
 * sizes it to an 80-pixel square and sets its state directly rather than through mouse events.
 */
#include "ui/sequencer/StepperButton.h"
#include "style/Palette.h"

#include "support/ImagePixels.h"

#include <gtest/gtest.h>

namespace
{
    // Every sample point below assumes this 80 by 80 size; with another size the points would fall
    // in different squares.
    constexpr int cellSide = 80;

    // Inside the full square of a cell but outside the inset square of the smaller cells.
    const juce::Point<int> edgePoint { 5, 40 };
    // Inside every cell's square, pressed or not, clear of the number.
    const juce::Point<int> innerPoint { 14, 40 };

    // Snapshots the whole button, so pixels outside any drawn square stay transparent black, which
    // the tests compare against.
    juce::Image render (StepperButton& button)
    {
        return button.createComponentSnapshot (button.getLocalBounds());
    }

    // One row of the fill table: a step index, the toggle and hover state, and the colour expected
    // at innerPoint.
    struct FillCase
    {
        int index;
        bool on;
        bool highlighted;
        juce::Colour expected;
    };
}

TEST (StepperButtonTest, isARadioCellNamedByItsStepNumber)
{
    StepperButton button (6);

    // The constructor takes a zero-based index, while the name shows it one-based: index 6 is
    // named "7".
    EXPECT_EQ (button.getName(), "7");
    EXPECT_EQ (button.getButtonText(), "7");
    EXPECT_EQ (button.getRadioGroupId(), 1);
    EXPECT_TRUE (button.getClickingTogglesState());
    EXPECT_TRUE (button.getTooltip().isEmpty());
}

TEST (StepperButtonTest, fillsByStateAndDrawsTheFirstOfEachFourLarger)
{
    // For example, index 8 off and not hovered gives 8 % 4 == 0, a large cell, blue at both
    // points. Index 1 off gives blueDark at innerPoint only, with edgePoint left transparent.
    const FillCase cases[] = {
        { 0, false, false, Palette::blue }, { 0, false, true, Palette::skyBlue },
        { 8, false, false, Palette::blue }, { 1, false, false, Palette::blueDark },
        { 3, false, true, Palette::blue },  { 4, true, false, Palette::orange },
        { 4, true, true, Palette::peach },  { 6, true, false, Palette::orange },
        { 7, true, true, Palette::peach },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("index " + juce::String (c.index) + (c.on ? " on" : " off") + (c.highlighted ? " over" : ""));

        StepperButton button (c.index);
        button.setSize (cellSide, cellSide);
        button.setToggleState (c.on, juce::dontSendNotification);
        button.setState (c.highlighted ? juce::Button::buttonOver : juce::Button::buttonNormal);

        const auto image = render (button);
        // Steps 0, 4, 8 and so on draw the full square, so only they colour edgePoint.
        const auto large = c.index % 4 == 0;

        EXPECT_EQ (image.getPixelAt (innerPoint.x, innerPoint.y), c.expected);
        EXPECT_EQ (image.getPixelAt (edgePoint.x, edgePoint.y), large ? c.expected : juce::Colours::transparentBlack);
        // x = 1 lies outside even the large square, so it stays transparent in every case.
        EXPECT_EQ (image.getPixelAt (1, 40), juce::Colours::transparentBlack);
    }
}

TEST (StepperButtonTest, shrinksWhilePressed)
{
    StepperButton button (0);
    button.setSize (cellSide, cellSide);
    // Pressing without toggling: step 0, large otherwise, loses its edge pixel, and the inner
    // point shows skyBlue, as a hovered off cell does.
    button.setState (juce::Button::buttonDown);

    const auto image = render (button);

    EXPECT_EQ (image.getPixelAt (edgePoint.x, edgePoint.y), juce::Colours::transparentBlack);
    EXPECT_EQ (image.getPixelAt (innerPoint.x, innerPoint.y), Palette::skyBlue);
}

TEST (StepperButtonTest, showsItsNumberOnlyWhenLitHoveredPressedOrTargeted)
{
    struct NumberCase
    {
        bool on;
        juce::Button::ButtonState state;
        bool dropTarget;
        bool shown;
    };

    const NumberCase cases[] = {
        { false, juce::Button::buttonNormal, false, false }, { true, juce::Button::buttonNormal, false, true },
        { false, juce::Button::buttonOver, false, true },    { false, juce::Button::buttonDown, false, true },
        { false, juce::Button::buttonNormal, true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("on " + juce::String ((int) c.on) + ", state " + juce::String ((int) c.state) + ", target "
                      + juce::String ((int) c.dropTarget));

        StepperButton button (2);
        button.setSize (cellSide, cellSide);
        button.setToggleState (c.on, juce::dontSendNotification);
        button.setState (c.state);
        button.setDropTarget (c.dropTarget);

        // The number is drawn in navy, so counting navy pixels over the whole image tells whether
        // it is shown: more than ten when shown, none when hidden.
        const auto numberPixels = countPixels (render (button), Palette::navy);

        if (c.shown)
            EXPECT_GT (numberPixels, 10);
        else
            EXPECT_EQ (numberPixels, 0);
    }
}

TEST (StepperButtonTest, marksAStepThatHoldsSlicesBelowItsNumberInEveryState)
{
    // The lower part of the cell, clear of the number.
    const juce::Rectangle<int> markArea { 0, 52, cellSide, cellSide - 52 };

    // Covers a large cell (0) and a small one (1), each off and on, with the mark checked only in
    // the band from y = 52 down.
    for (const auto index : { 0, 1 })
    {
        for (const auto on : { false, true })
        {
            SCOPED_TRACE ("index " + juce::String (index) + (on ? " on" : " off"));

            StepperButton button (index);
            button.setSize (cellSide, cellSide);
            button.setToggleState (on, juce::dontSendNotification);
            // With no slices the band holds no navy, so the number itself stays above y = 52.
            EXPECT_EQ (countPixels (render (button), Palette::navy, markArea), 0);

            button.setHoldsSlices (true);
            EXPECT_GT (countPixels (render (button), Palette::navy, markArea), 10);
        }
    }
}
