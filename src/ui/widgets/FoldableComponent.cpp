/*
 * Draws a panel with a clickable header that folds down to the header height or opens to show its
 * content in a scrolling viewport, which owns the content. The content's onResized hook runs
 * updateLayout, which resizes the body and panel while keeping the scroll position at the same
 * proportion. Until setContentSize is called, width and maximum height follow the content. After
 * it, both are fixed and the header is 30 pixels high. A mouse release on the panel toggles
 * folding, animates to the new height and tells onFoldChanged whether the panel is now open.
 */
#include "FoldableComponent.h"

#include "style/Typefaces.h"

namespace
{
    constexpr int fixedHeaderHeight = 30;
}

FoldableComponent::FoldableComponent (bool startFolded) : folded (startFolded)
{
    addAndMakeVisible (viewport);
}

FoldableComponent::~FoldableComponent() = default;

void FoldableComponent::setContent (std::unique_ptr<FoldableContent> newContent)
{
    // The pointer is taken before the release hands ownership to the viewport. A null content gets
    // no hook, and updateLayout then returns at once.
    auto* content = newContent.get();
    viewport.setViewedComponent (newContent.release(), true);

    if (content != nullptr)
        content->onResized = [this] { updateLayout(); };

    updateLayout();
}

FoldableContent* FoldableComponent::getContent() const noexcept
{
    return dynamic_cast<FoldableContent*> (viewport.getViewedComponent());
}

void FoldableComponent::setContentSize (int width, int maximumHeight)
{
    fixedSize = true;
    panelWidth = width;
    maxHeight = maximumHeight;
    // Folding takes effect here at once; updateLayout later trims the open height to what the
    // content needs.
    setBounds (getX(), getY(), width, folded ? fixedHeaderHeight : maximumHeight);
    headerHeight = fixedHeaderHeight;

    // The body keeps its height until the layout, which measures the scroll position with it.
    viewport.setBounds (0, headerHeight, width, viewport.getHeight());
    updateLayout();
}

void FoldableComponent::setHeaderHeight (int newHeight)
{
    headerHeight = newHeight;
    updateLayout();
}

void FoldableComponent::updateLayout()
{
    auto* content = getContent();

    // A call made while a layout is running returns at once; the setter clears the flag however
    // this call exits.
    if (content == nullptr || layingOut)
        return;

    const juce::ScopedValueSetter<bool> guard (layingOut, true);
    // The proportion is read before anything is resized, so it can be restored afterwards.
    const auto scrollProportion = getScrollProportion();

    if (! fixedSize)
    {
        panelWidth = getWidth() != 0 ? getWidth() : content->getWidth();
        maxHeight = content->getHeight() + headerHeight;
        const auto top = juce::jmin (maxHeight, headerHeight);
        viewport.setBounds (0, top, panelWidth, juce::jmax (0, getHeight() - top));
    }

    // The body's height depends on the content's height only; setting it first lets the
    // scroll bar settle before the content takes the width beside it.
    viewport.setSize (viewport.getWidth(), getBodyHeight());
    fitContentWidth();

    // Example with setContentSize (300, 150) and content 200 high: body = min (200, 150 − 30) =
    // 120, open height = min (30 + 120, 150) = 150, folded height 30.
    setBounds (getX(), getY(), panelWidth, folded ? headerHeight : getOpenHeight());
    viewport.setViewPositionProportionately (1.0, scrollProportion);
}

double FoldableComponent::getScrollProportion() const
{
    const auto range = viewport.getViewedComponent()->getHeight() - viewport.getHeight();
    // Example: content 400 high, viewport 100, view at 150 gives 150 / 300 = 0.5. With no scroll
    // range the result is 0, the top.
    return range > 0 ? (double) viewport.getViewPositionY() / (double) range : 0.0;
}

void FoldableComponent::fitContentWidth()
{
    auto* content = viewport.getViewedComponent();

    // A scroll bar that appears or vanishes changes the visible width once more.
    for (int pass = 0; pass < 2 && content->getWidth() != viewport.getMaximumVisibleWidth(); ++pass)
        content->setSize (viewport.getMaximumVisibleWidth(), content->getHeight());
}

int FoldableComponent::getBodyHeight() const
{
    return juce::jmax (0, juce::jmin (viewport.getViewedComponent()->getHeight(), maxHeight - headerHeight));
}

int FoldableComponent::getOpenHeight() const
{
    return juce::jmin (headerHeight + viewport.getHeight(), maxHeight);
}

int FoldableComponent::getFoldDuration (int heightChange)
{
    // The duration in milliseconds equals the change in pixels, clamped: 100 px takes 250 ms, 400
    // px takes 400 ms, and 800 px takes 500 ms.
    return juce::jlimit (250, 500, std::abs (heightChange));
}

void FoldableComponent::mouseUp (const juce::MouseEvent&)
{
    folded = ! folded;

    // The open height uses the viewport's current height, as set by the last layout.
    const auto target = getBounds().withWidth (panelWidth).withHeight (folded ? headerHeight : getOpenHeight());
    juce::Desktop::getInstance().getAnimator().animateComponent (
        this, target, 1.0f, getFoldDuration (getHeight() - target.getHeight()), false, 0.0, 0.0);

    // The arrow turns even when the height stays, as for an empty body.
    repaint();

    if (onFoldChanged)
        onFoldChanged (! folded);
}

void FoldableComponent::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white);
    g.setFont (Typefaces::getFont (14.0f));
    g.drawFittedText (getName(), 35, 0, getWidth() - 35, headerHeight, juce::Justification::centredLeft, 1);
    paintFoldArrow (g);
}

void FoldableComponent::paintFoldArrow (juce::Graphics& g) const
{
    // The arrow sits 15 px in and halfway down the header, left of the title, which starts at 35
    // px.
    drawFoldArrow (g, { 15.0f, (float) headerHeight / 2.0f }, { 5.0f, 5.0f }, 2.0f);
}

void FoldableComponent::drawFoldArrow (juce::Graphics& g, juce::Point<float> centre, juce::Point<float> size,
                                       float thickness) const
{
    juce::Path arrow;
    // When folded, the arrow points right, from upper left to a tip on the right and back to lower
    // left. When open, a quarter turn about its centre makes it point down.
    arrow.startNewSubPath (centre.x - size.x / 2.0f, centre.y - size.y);
    arrow.lineTo (centre.x + size.x / 2.0f, centre.y);
    arrow.lineTo (centre.x - size.x / 2.0f, centre.y + size.y);

    if (! folded)
        arrow.applyTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi, centre.x, centre.y));

    g.strokePath (arrow, juce::PathStrokeType (thickness, juce::PathStrokeType::beveled, juce::PathStrokeType::butt));
}
