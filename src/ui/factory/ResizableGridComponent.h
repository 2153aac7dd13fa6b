#pragma once

#include "GridBorderComponent.h"
#include "controller/ProjectController.h"

/** The factory grid over the slices on the canvas: one dashed line per border, in canvas
    coordinates (composition pixels).

    Dragging a line moves its border and regenerates the steps on every step of the drag;
    Alt-dragging leaves a copy where the line was; Delete removes the line under the pointer
    while its axis keeps at least two. The overlay spans the outermost lines, and presses on
    it between the lines act like presses on the empty canvas.
*/
class ResizableGridComponent : public ProjectController::Listener,
                               public juce::Component,
                               public juce::KeyListener
{
public:
    /** Shows the factory grid of the controller's current sequence, and registers with the
        controller for as long as it exists. */
    explicit ResizableGridComponent (ProjectController& controller);
    ~ResizableGridComponent() override;

    /** The lines in the order they were made; each list is laid out, not sorted. */
    const juce::OwnedArray<GridBorderComponent>& getXLines() const noexcept { return xBorderLines; }
    const juce::OwnedArray<GridBorderComponent>& getYLines() const noexcept { return yBorderLines; }

    /** The line that Delete removes: the one the pointer entered last, until the grid changes. */
    GridBorderComponent* getSelectedLine() const noexcept { return selectedLine; }

    //==============================================================================
    void gridChanged() override;
    // The keys of the component it listens to; its own stay the framework's.
    using juce::Component::keyPressed;
    bool keyPressed (const juce::KeyPress&, juce::Component* originatingComponent) override;

    void paint (juce::Graphics&) override {}
    void resized() override {}
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void rebuildLines (const juce::Array<int>& xBorders, const juce::Array<int>& yBorders);
    void layoutLines (bool commit);
    void selectLine (GridBorderComponent* line);
    void createLine (int position, bool isX);

    ProjectController& controller;
    bool committing = false;
    juce::OwnedArray<GridBorderComponent> xBorderLines, yBorderLines;
    GridBorderComponent* selectedLine = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResizableGridComponent)
};
