/*
 * Keeps a floating bar in step with the controller's exports. Each controller notice, and ten
 * timer ticks a second while the bar is visible, call refresh, which copies the progress or the
 * note and decides what shows. While an export runs, the progress bar and cancel button show
 * without text; afterwards only the note shows, until it comes back empty.
 */
#include "ExportBar.h"

#include "NoticeBar.h"

#include "style/Palette.h"

namespace
{
    constexpr int margin = NoticeBar::margin, buttonWidth = 100, refreshesPerSecond = 10;
}

ExportBar::ExportBar (ProjectController& controllerToFollow) : controller (controllerToFollow)
{
    progressBar.setColour (juce::ProgressBar::backgroundColourId, Palette::slate);
    progressBar.setColour (juce::ProgressBar::foregroundColourId, Palette::blue);
    progressBar.setPercentageDisplay (false);
    addChildComponent (progressBar);

    cancelButton.onClick = [this] { controller.getExports().cancel(); };
    addChildComponent (cancelButton);

    // It lies over the canvas: only the button takes clicks.
    setInterceptsMouseClicks (false, true);

    controller.addListener (this);
    refresh();
}

ExportBar::~ExportBar()
{
    controller.removeListener (this);
}

void ExportBar::exportChanged()
{
    refresh();
}

void ExportBar::timerCallback()
{
    refresh();
}

void ExportBar::refresh()
{
    const auto& exports = controller.getExports();
    const auto running = exports.getProgress();

    // progress is the value the progress bar was bound to, so setting it here is enough for the
    // bar to move.
    progress = running.value_or (0.0f);
    text = running.has_value() ? juce::String() : exports.getNote();

    progressBar.setVisible (running.has_value());
    cancelButton.setVisible (running.has_value());
    // With no export running and an empty note, the whole bar hides and its timer stops below.
    setVisible (running.has_value() || text.isNotEmpty());

    // The progress and the note's time run out on their own, so they are looked at while shown.
    if (isVisible())
        startTimerHz (refreshesPerSecond);
    else
        stopTimer();

    repaint();
}

void ExportBar::paint (juce::Graphics& g)
{
    NoticeBar::paintNotice (g, getLocalBounds(), Palette::blue, Palette::dialogText, text, 0);
}

void ExportBar::resized()
{
    auto area = getLocalBounds().reduced (margin);
    cancelButton.setBounds (area.removeFromRight (buttonWidth));
    // The progress bar takes what is left of the row, a margin short of the button.
    progressBar.setBounds (area.withTrimmedRight (margin));
}
