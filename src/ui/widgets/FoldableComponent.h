#pragma once

#include "FoldableContent.h"

/** A panel with a header and a scrolling body that folds up to its header and opens again
    when the header is clicked, with a short animation.

    Without a fixed size the panel grows with its content; with one (setContentSize) it keeps
    the given width and never grows past the given height, and its body scrolls. Subclasses
    draw their own headers, with the fold arrow where they like it.
*/
class FoldableComponent : public juce::Component
{
public:
    explicit FoldableComponent (bool startFolded);
    ~FoldableComponent() override;

    /** Called after a click folded or unfolded the panel; true when it is now open. */
    std::function<void (bool unfolded)> onFoldChanged;

    /** Shows the content in the body, deleting the previous one, and lays the panel out. */
    void setContent (std::unique_ptr<FoldableContent> newContent);
    FoldableContent* getContent() const noexcept;

    /** Fixes the panel's width and the height it may take when open, with a header of 30. */
    void setContentSize (int width, int maximumHeight);

    /** Fits the body and the panel to the content, keeping the body's scroll position in
        proportion. Does nothing without content. */
    void updateLayout();

    bool isFolded() const noexcept { return folded; }
    int getHeaderHeight() const noexcept { return headerHeight; }
    juce::Viewport& getViewport() noexcept { return viewport; }

    /** Draws the fold arrow for the panel's state in the current colour: a chevron pointing
        right when folded and down when open, reaching size.x / 2 before and behind the centre
        and size.y to either side of it. */
    void drawFoldArrow (juce::Graphics& g, juce::Point<float> centre, juce::Point<float> size, float thickness) const;

    /** Draws the fold arrow where and as the plain panel draws it in its header. */
    void paintFoldArrow (juce::Graphics& g) const;

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** The time a fold animation takes, in milliseconds, for a change of height. */
    static int getFoldDuration (int heightChange);

protected:
    void setHeaderHeight (int newHeight);

private:
    int getOpenHeight() const;
    int getBodyHeight() const;
    double getScrollProportion() const;
    void fitContentWidth();

    juce::Viewport viewport;
    int headerHeight = 50;
    bool folded;
    bool fixedSize = false;
    int panelWidth = 0, maxHeight = 0;

    // Fitting the content's width resizes it, which calls back into updateLayout.
    bool layingOut = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FoldableComponent)
};
