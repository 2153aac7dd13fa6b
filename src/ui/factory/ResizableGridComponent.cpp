/*
 * Keeps one GridBorderComponent per factory grid border, sizes the overlay to span the outermost
 * lines and writes the sorted border positions back to the factory when a line moves or is
 * deleted. Borders are in parent coordinates and lines in the overlay's own, so every rebuild and
 * layout converts between them. A commit sets committing, which makes the resulting gridChanged
 * skip the rebuild.
 */
#include "ResizableGridComponent.h"

#include "ui/canvas/ZoomportComponent.h"

#include <limits>

ResizableGridComponent::ResizableGridComponent (ProjectController& controllerToShow) : controller (controllerToShow)
{
    // The overlay itself takes no clicks, but its lines do.
    setInterceptsMouseClicks (false, true);
    controller.addListener (this);
}

ResizableGridComponent::~ResizableGridComponent()
{
    controller.removeListener (this);
}

//==============================================================================
void ResizableGridComponent::gridChanged()
{
    // The selection is cleared on every change, because a rebuild deletes the line it points at.
    selectedLine = nullptr;

    // Our own commit would otherwise rebuild the lines under the pointer in mid-drag.
    if (! committing)
    {
        const auto borders = controller.getFactory().getFactoryGrid();
        rebuildLines (borders.x, borders.y);
    }

    // The flag is reset after each callback, so only the first gridChanged after a commit is
    // skipped.
    committing = false;
}

void ResizableGridComponent::rebuildLines (const juce::Array<int>& xBorders, const juce::Array<int>& yBorders)
{
    // An empty grid leaves the current lines in place.
    if (xBorders.isEmpty() && yBorders.isEmpty())
        return;

    xBorderLines.clear();
    yBorderLines.clear();

    // Converts parent coordinates to the overlay's own: with the overlay at x 50, border 200
    // becomes a line centred at 150.
    for (auto x : xBorders)
        createLine (x - getX(), true);

    for (auto y : yBorders)
        createLine (y - getY(), false);

    // Fits the overlay to the new lines without writing them back to the factory.
    layoutLines (false);
}

void ResizableGridComponent::createLine (int position, bool isX)
{
    auto* line = (isX ? xBorderLines : yBorderLines).add (new GridBorderComponent (position, isX));
    addAndMakeVisible (line);

    line->onMoved = [this] { layoutLines (true); };
    line->onSelected = [this, line] { selectLine (line); };
    // The copy goes on the same axis at the dragged line's current centre, and the factory
    // receives it with the drag's next onMoved.
    line->onAltDrag = [this, line] (bool lineIsX) { createLine (line->getCentreOnAxis(), lineIsX); };
}

void ResizableGridComponent::layoutLines (bool commit)
{
    // Both axes are needed to form a rectangle.
    if (xBorderLines.isEmpty() || yBorderLines.isEmpty())
        return;

    // Handle edges, not centres, set the extent, so the overlay reaches 16 px past each outer
    // line.
    auto left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    auto top = left, bottom = right;

    for (auto* line : xBorderLines)
    {
        left = juce::jmin (left, line->getX());
        right = juce::jmax (right, line->getRight());
    }

    for (auto* line : yBorderLines)
    {
        top = juce::jmin (top, line->getY());
        bottom = juce::jmax (bottom, line->getBottom());
    }

    const auto newBounds = juce::Rectangle<int>::leftTopRightBottom (left, top, right, bottom) + getPosition();
    // For example, dragging the leftmost line to x -20 with the overlay at x 50 gives a new x of
    // 30 and a shift.x of 20. That moves the line back to x 0, the same place on the canvas.
    const auto shift = getPosition() - newBounds.getPosition();

    if (newBounds != getBounds())
        setBounds (newBounds);
    else if (auto* parent = getParentComponent())
        parent->childBoundsChanged (this); // lets the canvas fit itself again

    juce::Array<int> xValues, yValues;

    for (auto* line : xBorderLines)
    {
        line->setBounds (line->getX() + shift.x, line->getY(), line->getWidth(), getHeight());
        xValues.add (getX() + line->getCentreOnAxis());
    }

    for (auto* line : yBorderLines)
    {
        line->setBounds (line->getX(), line->getY() + shift.y, getWidth(), line->getHeight());
        yValues.add (getY() + line->getCentreOnAxis());
    }

    // The values are sorted because lines can be dragged past one another.
    xValues.sort();
    yValues.sort();

    if (commit)
    {
        committing = true;
        controller.getFactory().setFactoryGrid (xValues, yValues);
    }
}

void ResizableGridComponent::selectLine (GridBorderComponent* line)
{
    if (selectedLine != nullptr)
        selectedLine->setHighlighted (false);

    selectedLine = line;
    selectedLine->setHighlighted (true);
    selectedLine->toFront (false);
}

//==============================================================================
bool ResizableGridComponent::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto code = key.getKeyCode();
    const auto mods = key.getModifiers();
    const auto isDelete = code == juce::KeyPress::backspaceKey || code == juce::KeyPress::deleteKey;

    if (isDelete && ! (mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown()) && selectedLine != nullptr)
    {
        // Two lines are one column or row: an axis never has fewer.
        for (auto* lines : { &yBorderLines, &xBorderLines })
            if (lines->size() > 2)
                lines->removeObject (selectedLine);

        // removeObject deletes the line from whichever array holds it, so selectedLine is nulled
        // afterwards. The commit runs even when the axis kept its line.
        layoutLines (true);
        selectedLine = nullptr;
    }

    // Other listeners still see the key.
    return false;
}

//==============================================================================
void ResizableGridComponent::mouseExit (const juce::MouseEvent&)
{
    repaint();
}

// Presses that reach the overlay itself act like presses on the empty canvas.
void ResizableGridComponent::mouseDown (const juce::MouseEvent& event)
{
    // Without an enclosing ZoomportComponent the press is dropped.
    if (auto* zoomport = findParentComponentOfClass<ZoomportComponent>())
        zoomport->mouseDown (event);
}

void ResizableGridComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (auto* zoomport = findParentComponentOfClass<ZoomportComponent>())
        zoomport->mouseDrag (event);
}

void ResizableGridComponent::mouseUp (const juce::MouseEvent& event)
{
    if (auto* zoomport = findParentComponentOfClass<ZoomportComponent>())
        zoomport->mouseUp (event);
}
