/*
 * Edits the current sequence through the controller from a floating panel: transport buttons,
 * number and name fields, a step length with plus and minus, and a horizontally scrolling row of
 * cells held by a Stepper inside a viewport. Typed and clicked input goes to the controller. When
 * the controller reports a step change, the panel refreshes the cells, the fields, the layout and
 * the scroll position, in that order. Play toggles a timer that advances one step per tick. A copy
 * guide overlay lives in the parent component, placed over the step row and fed cell centres
 * through the Stepper's callbacks.
 */
#include "Sequencer.h"

#include "core/NumberParser.h"
#include "style/Palette.h"

#include <TorvekBinaryData.h>

namespace
{
    constexpr int margin = 10;
    constexpr int minCellSize = 40;
    constexpr int guideOverhang = 50;
    constexpr int guideHeight = 100;

    struct ControlBounds
    {
        juce::Rectangle<int> number, name, previous, play, next, plus, length, minus, viewport;
    };

    /** Where the panel's parts go. A left column holds the transport above the sequence's number
        and name, a narrow column beside it the length with plus above and minus below it, and the
        step row takes the rest. Every width and height stays at 0 or above, however small the panel. */
    ControlBounds layOut (int width, int height)
    {
        using juce::jmax, juce::jmin;

        // Example, a 400 × 100 panel: a = 380, b = 80, left = 140; the fields sit at y 58, 25
        // high, with the number 25 wide and the name 113; previous, play and next get widths 26,
        // 40 and 26; plus, length and minus stand at x 163, 160 and 163; and the step row gets x
        // 200, width 180, height 80.
        const auto a = jmax (0, width - 2 * margin);
        const auto b = jmax (0, height - 2 * margin);
        const auto left = jmin (a, 140);

        ControlBounds bounds;

        // The number and name fields along the bottom of the left column.
        const auto fieldHeight = jmin (b, 25);
        const auto d = b - fieldHeight;
        // Each part takes its width from what the earlier ones left, so no part overruns the
        // column.
        const auto n = jmin (left, 25);
        const auto g = jmin (left - n, 2);
        bounds.number = { margin, d + 3, n, fieldHeight };
        bounds.name = { margin + n + g, d + 3, left - n - g, fieldHeight };

        // The transport above them: previous, play and next.
        const auto p = jmin (left, 30);
        const auto e = jmin (left - p, 15);
        const auto q = jmin (left - p - e, 50);
        const auto r = jmin (left - p - e - q, 15);
        const auto f = left - p - e - q - r;
        bounds.previous = { 12, 5, jmax (0, p - 4), jmax (0, d - 4) };
        bounds.play = { p + e + 15, 8, jmax (0, q - 10), jmax (0, d - 10) };
        bounds.next = { p + e + q + r + 12, 5, f < 30 ? jmax (0, f - 4) : 26, jmax (0, d - 4) };

        // The length column.
        const auto gap = jmin (a - left, margin);
        const auto x = left + margin + gap;
        const auto c = jmin (a - left - gap, 30);
        const auto u = jmin (b, 20);
        const auto v = jmin (b - u, 30);
        const auto buttonWidth = jmax (0, c - 6);
        bounds.plus = { x + 3, 18, buttonWidth, jmax (0, u - 6) };
        bounds.length = { x, u + 15, c, v };
        bounds.minus = { x + 3, u + 15 + v + 3, buttonWidth, b - u - v < 20 ? jmax (0, b - u - v - 6) : 14 };

        // The step row, keeping a further margin free at the right edge.
        const auto remaining = a - left - gap - c;
        const auto k = jmin (remaining, margin);
        bounds.viewport = { x + c + k, margin, jmax (0, remaining - k - margin), b };

        return bounds;
    }
}

Sequencer::Sequencer (ProjectController& controllerToShow)
    : controller (controllerToShow), playButton (TorvekBinaryData::play_svg, TorvekBinaryData::play_svgSize,
                                                 TorvekBinaryData::pause_svg, TorvekBinaryData::pause_svgSize),
      nextButton (TorvekBinaryData::next_svg, TorvekBinaryData::next_svgSize),
      previousButton (TorvekBinaryData::previous_svg, TorvekBinaryData::previous_svgSize),
      minusButton (TorvekBinaryData::minus_svg, TorvekBinaryData::minus_svgSize),
      plusButton (TorvekBinaryData::plus_svg, TorvekBinaryData::plus_svgSize), nameField (Palette::blue, Palette::navy),
      numberField (Palette::blue, Palette::navy), lengthField (Palette::blue, Palette::navy)
{
    stepper = new Stepper (controller);
    // Passing true hands the Stepper to the viewport, which deletes it; only the horizontal scroll
    // bar is shown.
    viewport.setViewedComponent (stepper, true);
    viewport.setScrollBarsShown (false, true);
    viewport.getHorizontalScrollBar().setColour (juce::ScrollBar::thumbColourId, Palette::blueDark);
    addAndMakeVisible (viewport);

    // The Stepper must exist before its guide callbacks can be set.
    connectCopyGuide();

    // The flipped toggle state is what buttonClicked reads to start or stop the timer.
    playButton.setClickingTogglesState (true);

    for (auto* button : { &playButton, &nextButton, &previousButton, &minusButton, &plusButton })
    {
        button->setColours (Palette::blue, Palette::blueLight, Palette::orange, Palette::navy);
        button->addListener (this);
        addAndMakeVisible (button);
    }

    nameField.onTextCommitted = [this] (const juce::String& text) { controller.renameSequence (text); };
    numberField.onTextCommitted = [this] (const juce::String& text) { numberTyped (text); };
    lengthField.onTextCommitted = [this] (const juce::String& text) { lengthTyped (text); };

    for (auto* field : { &nameField, &numberField, &lengthField })
        addAndMakeVisible (field);

    controller.addListener (this);
}

Sequencer::~Sequencer()
{
    controller.removeListener (this);
}

void Sequencer::connectCopyGuide()
{
    // The row scrolls inside the viewport while the guide stays put over it: its centres move
    // by the scroll position.
    stepper->showGuide = [this] (const juce::Array<int>& centres, int sourceIndex, int targetIndex)
    {
        juce::Array<int> shown;

        for (auto centre : centres)
            shown.add (centre - viewport.getViewPositionX());

        copyGuide.showArrows (shown, sourceIndex, targetIndex);
    };

    stepper->setGuideMulti = [this] { copyGuide.setMulti(); };
    stepper->hideGuide = [this] { copyGuide.setVisible (false); };
}

//==============================================================================
void Sequencer::stepForward()
{
    controller.nextStep();
}

void Sequencer::timerCallback()
{
    const auto before = controller.getCurrentStep();
    stepForward();

    // A step lower than before the advance means playback wrapped to the start, for example from
    // last index 7 back to 0.
    if (controller.getCurrentStep() < before)
        controller.noteLoopWrapped();
}

void Sequencer::buttonClicked (juce::Button* button)
{
    using Button = ProjectController::SequencerButton;

    // Only the five buttons above register this listener, so anything not matched earlier is the
    // plus button.
    const auto pressed = button == &playButton       ? Button::play
                         : button == &nextButton     ? Button::next
                         : button == &previousButton ? Button::previous
                         : button == &minusButton    ? Button::minus
                                                     : Button::plus;
    // The controller hears of the press before the button's action runs.
    controller.noteSequencerButton (pressed);

    switch (pressed)
    {
        case Button::play:
            if (playButton.getToggleState())
                startTimer (playbackIntervalMs);
            else
                stopTimer();
            break;
        case Button::next:
            controller.nextSequence();
            break;
        case Button::previous:
            controller.previousSequence();
            break;
        case Button::minus:
            controller.removeStep();
            break;
        case Button::plus:
            controller.addStep();
            break;
    }
}

//==============================================================================
void Sequencer::stepChanged()
{
    stepper->refreshCells();
    showDocument();
    // The number of steps may have changed, so the row is laid out again first; the scroll that
    // follows then uses the new row width.
    resized();
    scrollToCurrentStep();
}

void Sequencer::showDocument()
{
    showLength();
    nameField.setText (controller.getSequenceName());
    showSequenceNumber();
}

void Sequencer::showSequenceNumber()
{
    // The controller's index counts from 0 and the field from 1.
    numberField.setText (juce::String (controller.getCurrentSequence() + 1));
}

void Sequencer::showLength()
{
    // Wide enough for whatever length a hand-edited document claims.
    lengthField.setText (juce::String ((juce::int64) controller.getLastStepIndex() + 1));
}

void Sequencer::scrollToCurrentStep()
{
    const auto last = controller.getLastStepIndex();
    // Example: step 3 with last index 6 gives 0.5, centring the view; a one-step sequence (last
    // index 0) stays at 0 rather than dividing by zero.
    const auto proportion = last > 0 ? (double) controller.getCurrentStep() / (double) last : 0.0;
    viewport.setViewPositionProportionately (proportion, 0.5);
}

void Sequencer::numberTyped (const juce::String& text)
{
    const auto number = NumberParser::parseInt (text);

    // Typing 3 selects index 2; numbers below 1 change nothing.
    if (number >= 1)
        controller.selectSequence (number - 1);

    // Shows what the controller made of it: a number it refused does not stay in the field.
    showSequenceNumber();
}

void Sequencer::lengthTyped (const juce::String& text)
{
    const auto length = NumberParser::parseInt (text);

    // Typing 16 makes the last step index 15; a length of 0 or less changes nothing.
    if (length > 0)
        controller.setLastStep (length - 1);

    showLength();
}

//==============================================================================
void Sequencer::paint (juce::Graphics& g)
{
    g.setColour (Palette::slateDark.withAlpha (Palette::floatingPanelAlpha));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 10.0f);
}

void Sequencer::resized()
{
    // The guide and the row take their position and size from the viewport, so the viewport is
    // placed first.
    layOutControls();
    placeCopyGuide();
    layOutStepRow();
}

void Sequencer::moved()
{
    // The guide is a child of the parent, not of this panel, so it does not follow the panel by
    // itself.
    placeCopyGuide();
}

void Sequencer::layOutControls()
{
    const auto bounds = layOut (getWidth(), getHeight());

    numberField.setBounds (bounds.number);
    nameField.setBounds (bounds.name);
    previousButton.setBounds (bounds.previous);
    playButton.setBounds (bounds.play);
    nextButton.setBounds (bounds.next);
    plusButton.setBounds (bounds.plus);
    lengthField.setBounds (bounds.length);
    minusButton.setBounds (bounds.minus);
    viewport.setBounds (bounds.viewport);
}

void Sequencer::placeCopyGuide()
{
    auto* parent = getParentComponent();

    // The guide is added hidden the first time a parent exists, and appears only when the Stepper
    // calls showGuide; its bounds are in the parent's coordinates, 50 px above the panel's top and
    // 50 px into it.
    if (copyGuide.getParentComponent() == nullptr && parent != nullptr)
        parent->addChildComponent (copyGuide);

    // It reaches above the panel and covers the top of the step row.
    copyGuide.setBounds (getX() + viewport.getX(), getY() - guideOverhang, viewport.getWidth(), guideHeight);
}

void Sequencer::layOutStepRow()
{
    const auto numCells = stepper->getNumCells();
    // Example, a 180 × 80 viewport: 8 cells fit 22 px each, raised to the 40 px minimum, so the
    // row is 320 wide and scrolls; 3 cells fit 60 px each and fill the viewport exactly.
    const auto fitted = numCells > 0 ? viewport.getWidth() / numCells : viewport.getWidth();
    const auto cellSize = juce::jmax (minCellSize, juce::jmin (viewport.getHeight(), fitted));
    const auto rowWidth = cellSize * numCells;

    stepper->setCellSize (cellSize);

    // The width decides whether the scroll bar shows, and the scroll bar takes from the height.
    stepper->setSize (rowWidth, viewport.getHeight());
    // The second call shrinks the row to the height left once the viewport has decided on the
    // scroll bar, so the row's lower edge is not hidden beneath the bar.
    stepper->setSize (rowWidth, viewport.getMaximumVisibleHeight());
}
