/*
 * Tests SvgButton drawing and input on a 40 by 20 button with four distinct state colours,
 * checking icons by reading single pixels from a component snapshot. makeButton builds the button
 * from one or two SVG texts. The tests cover fitting and centring, the colour for each toggle and
 * enabled state, the toggled-on icon, an unreadable icon and drag forwarding.
 */
#include "ui/widgets/SvgButton.h"
#include "support/JucePrinters.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
    const juce::String square =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><path d="M0 0H10V10H0Z"/></svg>)";
    const juce::String bar =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><path d="M4 0H6V10H4Z"/></svg>)";

    const juce::Colour normal { 0xff0000ff }, highlighted { 0xff00ffff }, down { 0xffff0000 }, disabled { 0xff808080 };

    std::unique_ptr<SvgButton> makeButton (const juce::String& icon, const juce::String& toggledIcon = {})
    {
        // An empty toggledIcon picks the single-icon constructor. Either way, each SVG is passed
        // as raw UTF-8 bytes together with its byte count.
        auto button = toggledIcon.isEmpty()
                          ? std::make_unique<SvgButton> (icon.toRawUTF8(), icon.getNumBytesAsUTF8())
                          : std::make_unique<SvgButton> (icon.toRawUTF8(), icon.getNumBytesAsUTF8(),
                                                         toggledIcon.toRawUTF8(), toggledIcon.getNumBytesAsUTF8());
        button->setColours (normal, highlighted, down, disabled);
        button->setBounds (0, 0, 40, 20);
        return button;
    }

    juce::Colour pixel (juce::Component& c, int x, int y)
    {
        // The snapshot is taken at scale 1 and includes children, so pixel coordinates match the
        // button's own.
        return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f).getPixelAt (x, y);
    }
}

TEST (SvgButtonTest, theIconIsFittedCentredKeepingItsProportions)
{
    auto button = makeButton (square);

    EXPECT_EQ (pixel (*button, 20, 10), normal);
    EXPECT_EQ (pixel (*button, 11, 10), normal);
    // The 10 by 10 viewBox scales to 20 by 20 and is centred at x 10..30, so x 11 is inside and x
    // 5 is blank.
    EXPECT_EQ (pixel (*button, 5, 10).getAlpha(), 0) << "a 20 px square centred in 40 x 20";
}

TEST (SvgButtonTest, colourFollowsTheState)
{
    auto button = makeButton (square);

    button->setToggleState (true, juce::dontSendNotification);
    // Toggled on, the icon is drawn in the down colour.
    EXPECT_EQ (pixel (*button, 20, 10), down) << "on without an icon of its own keeps the normal icon";

    juce::Component parent;
    parent.addAndMakeVisible (*button);
    parent.setEnabled (false);
    // Disabling the parent is enough for the button to draw in the disabled colour.
    EXPECT_EQ (pixel (*button, 20, 10), disabled) << "inside a disabled parent";

    parent.setEnabled (true);
    button->setEnabled (false);
    EXPECT_EQ (pixel (*button, 20, 10), disabled);
}

TEST (SvgButtonTest, theToggledOnIconReplacesTheIconWhileOn)
{
    auto button = makeButton (square, bar);
    // The bar spans 4..6 of the viewBox, which is 18..22 in pixels, so x 13 is covered only by the
    // square.
    EXPECT_EQ (pixel (*button, 13, 10), normal);

    button->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (pixel (*button, 13, 10).getAlpha(), 0);
    // The bar now covers the centre, in the down colour.
    EXPECT_EQ (pixel (*button, 20, 10), down);
}

TEST (SvgButtonTest, unreadableSvgDrawsNothingButStillClicks)
{
    auto button = makeButton ("not an svg");
    int clicks = 0;
    button->onClick = [&] { ++clicks; };

    EXPECT_EQ (pixel (*button, 20, 10).getAlpha(), 0);
    button->triggerClick();
    // triggerClick delivers the click through the message loop, so the loop must run before
    // onClick has been called.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (clicks, 1);
}

TEST (SvgButtonTest, dragsGoToOnDragOnly)
{
    auto button = makeButton (square);
    int drags = 0;
    button->onDrag = [&] (const juce::MouseEvent&) { ++drags; };

    const auto event = SyntheticMouse::event (*button, { 5.0f, 5.0f }, { 1.0f, 1.0f });
    button->mouseDrag (event);
    // Calling mouseDrag directly reaches onDrag exactly once.
    EXPECT_EQ (drags, 1);
}
