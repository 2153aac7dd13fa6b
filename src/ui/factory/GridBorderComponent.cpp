/*
 * Implements a draggable grid line: a 32 px handle centred on its border position and held to its
 * axis while dragged. It reports pointer entry, each drag step and one Alt-drag per press through
 * its callbacks. It paints itself as a dashed line that turns peach when highlighted or hovered.
 */
#include "GridBorderComponent.h"

#include "style/Palette.h"

namespace
{
    constexpr int halfHandle = GridBorderComponent::handleThickness / 2;
}

GridBorderComponent::GridBorderComponent (int position, bool isXBorder) : isX (isXBorder)
{
    // Position 100 on the x axis gives a handle from x 84 to 116, so getCentreOnAxis returns 100.
    if (isX)
        setBounds (position - halfHandle, 0, handleThickness, 1);
    else
        setBounds (0, position - halfHandle, 1, handleThickness);
}

int GridBorderComponent::getCentreOnAxis() const noexcept
{
    return isX ? getX() + getWidth() / 2 : getY() + getHeight() / 2;
}

void GridBorderComponent::setHighlighted (bool shouldBeHighlighted)
{
    highlighted = shouldBeHighlighted;
    repaint();
}

//==============================================================================
void GridBorderComponent::mouseEnter (const juce::MouseEvent&)
{
    highlighted = true;
    // The line is brought in front of crossing lines without taking keyboard focus.
    toFront (false);

    if (onSelected)
        onSelected();

    repaint();
}

void GridBorderComponent::mouseExit (const juce::MouseEvent&)
{
    setHighlighted (false);
}

void GridBorderComponent::mouseDown (const juce::MouseEvent& event)
{
    positionAtPress = getPosition();
    // The flag is cleared on every press, so each drag may spawn one copy.
    altDragDone = false;
    dragger.startDraggingComponent (this, event);
}

void GridBorderComponent::mouseDrag (const juce::MouseEvent& event)
{
    // The copy is made where the line was, before it follows the pointer.
    if (event.mods.isAltDown() && ! altDragDone)
    {
        altDragDone = true;

        if (onAltDrag)
            onAltDrag (isX);
    }

    dragger.dragComponent (this, event, nullptr);

    // The dragger moves the line freely, and restoring the along-axis coordinate from the press
    // keeps only the move across the axis.
    if (isX)
        setTopLeftPosition (getX(), positionAtPress.y);
    else
        setTopLeftPosition (positionAtPress.x, getY());

    if (onMoved)
        onMoved();
}

void GridBorderComponent::paint (juce::Graphics& g)
{
    // The dashes run from half a handle, 16 px, inside each end of the line.
    const auto w = (float) getWidth(), h = (float) getHeight();
    // Hover counts as well as the flag, so the line lights up under the pointer whatever
    // setHighlighted last set.
    const auto colour = highlighted || isMouseOver() ? Palette::peach : Palette::blue;

    // A checkerboard one cell across the line and 4 px cells along it draws 4 px dashes.
    if (isX)
        g.fillCheckerBoard ({ w * 0.5f - 1.0f, (float) halfHandle, 2.0f, juce::jmax (0.0f, h - handleThickness) }, 2.0f,
                            4.0f, colour, juce::Colours::transparentBlack);
    else
        g.fillCheckerBoard ({ (float) halfHandle, h * 0.5f - 1.0f, juce::jmax (0.0f, w - handleThickness), 2.0f }, 4.0f,
                            2.0f, colour, juce::Colours::transparentBlack);
}
