#include "StepperButton.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

namespace
{
    constexpr int stepsPerGroup = 4;
    constexpr int margin = 5;
    constexpr int inset = 5;
    constexpr float cornerSize = 5.0f;
    constexpr float pressedScale = 0.9f;
    constexpr float numberHeightRatio = 0.25f;
    constexpr float markSizeRatio = 0.12f;  // of the cell's shape
    constexpr float markHeightRatio = 0.2f; // of the shape, from its bottom edge to the mark's centre
}

StepperButton::StepperButton (int index) : juce::Button (juce::String (index + 1)), stepIndex (index)
{
    setRadioGroupId (1);
    setClickingTogglesState (true);
}

void StepperButton::setDropTarget (bool isTarget)
{
    if (dropTarget != isTarget)
    {
        dropTarget = isTarget;
        repaint();
    }
}

void StepperButton::setHoldsSlices (bool holds)
{
    if (holdingSlices != holds)
    {
        holdingSlices = holds;
        repaint();
    }
}

//==============================================================================
void StepperButton::mouseDown (const juce::MouseEvent& event)
{
    movedSincePress = false;
    juce::Button::mouseDown (event);

    if (onDown != nullptr)
        onDown();
}

void StepperButton::mouseDrag (const juce::MouseEvent& event)
{
    movedSincePress = true;

    if (onDrag != nullptr)
        onDrag (event);
}

void StepperButton::mouseUp (const juce::MouseEvent& event)
{
    // The click may change the document, and the row may be rebuilt under us.
    juce::Component::SafePointer<StepperButton> safeThis (this);
    juce::Button::mouseUp (event);

    // A drag of a few pixels across the border of a cell counts as moving too, or the
    // guide it showed would outlive the release.
    const auto moved = event.mouseWasDraggedSinceMouseDown() || movedSincePress;

    if (safeThis != nullptr && moved && onUp != nullptr)
        onUp();
}

//==============================================================================
juce::Colour StepperButton::getFillColour (bool isHighlighted) const
{
    if (getToggleState())
        return isHighlighted ? Palette::peach : Palette::orange;

    if (stepIndex % stepsPerGroup == 0)
        return isHighlighted ? Palette::skyBlue : Palette::blue;

    return isHighlighted ? Palette::blue : Palette::blueDark;
}

void StepperButton::paintSliceMark (juce::Graphics& g, juce::Rectangle<float> shape,
                                    const juce::AffineTransform& pressed)
{
    // A dot low in the shape, below where the number goes.
    const auto diameter = shape.getWidth() * markSizeRatio;
    const juce::Point<float> centre (shape.getCentreX(), shape.getBottom() - shape.getHeight() * markHeightRatio);

    juce::Path mark;
    mark.addEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre));

    g.setColour (Palette::navy);
    g.fillPath (mark, pressed);
}

void StepperButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto side = juce::jmax (0, juce::jmin (width, height) - margin);
    const juce::Rectangle<int> square (width / 2 - side / 2, height / 2 - side / 2, side, side);

    // The first cell of each group of four is drawn larger, so the row reads in bars.
    const auto shape = stepIndex % stepsPerGroup == 0
                           ? square
                           : juce::Rectangle<int> (square.getX() + inset, square.getY() + inset,
                                                   juce::jmax (0, side - 2 * inset), juce::jmax (0, side - 2 * inset));

    const auto centre = square.toFloat().getCentre();
    const auto pressed = isDown ? juce::AffineTransform::scale (pressedScale, pressedScale, centre.x, centre.y)
                                : juce::AffineTransform();

    juce::Path path;
    path.addRoundedRectangle (shape.toFloat(), cornerSize);

    g.setColour (getFillColour (isHighlighted));
    g.fillPath (path, pressed);

    if (holdingSlices)
        paintSliceMark (g, shape.toFloat(), pressed);

    // The pointer is over the cell when it is highlighted, and pressing or dragging on it when down.
    if (getToggleState() || isHighlighted || isDown || dropTarget)
    {
        g.setColour (Palette::navy);
        g.setFont (Typefaces::getFont (numberHeightRatio * (float) height, juce::Font::bold));
        g.drawText (getName(), square.translated (0, -1), juce::Justification::centred, false);
    }
}
