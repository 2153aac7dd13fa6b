#include "ZoomportComponent.h"

namespace
{
    float scaleOf (const juce::AffineTransform& transform)
    {
        return std::sqrt (std::abs (transform.getDeterminant()));
    }

    bool isInvertible (const juce::AffineTransform& transform)
    {
        // A subnormal determinant is already too coarse to invert reliably.
        return std::isnormal (transform.getDeterminant()) && std::isfinite (transform.getTranslationX())
               && std::isfinite (transform.getTranslationY());
    }
}

//==============================================================================
/** While the content moves, holds back the repaint of the content's whole bounds that a new
    transform sends, so that only the pixels the content really draws go to the screen again.
*/
class ZoomportComponent::RepaintFilter : public juce::CachedComponentImage
{
public:
    explicit RepaintFilter (ZoomportComponent& zoomportToPaint) : zoomport (zoomportToPaint) {}

    void paint (juce::Graphics& g) override { zoomport.paintEntireComponent (g, false); }
    bool invalidateAll() override { return true; }
    bool invalidate (const juce::Rectangle<int>&) override { return ! isMoving; }
    void releaseResources() override {}

    bool isMoving = false;

private:
    ZoomportComponent& zoomport;
};

//==============================================================================
ZoomportComponent::ZoomportComponent (Environment& environmentToUse) : environment (environmentToUse)
{
    repaintFilter = new RepaintFilter (*this);
    setCachedComponentImage (repaintFilter);

    lassoLookAndFeel.setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    lasso.setLookAndFeel (&lassoLookAndFeel);
    lasso.setAlpha (0.5f);
    addChildComponent (lasso);
}

void ZoomportComponent::setContent (std::unique_ptr<juce::Component> newContent)
{
    content = std::move (newContent);

    if (content == nullptr)
        return;

    addAndMakeVisible (*content);
    content->getInterceptsMouseClicks (contentInterceptsClicks, contentChildrenInterceptClicks);
    applyClickInterception();
    fitToView (1.0f);
    lasso.toFront (false);
}

void ZoomportComponent::addFollower (MouseActionFollower* follower)
{
    followers.add (follower);
}

float ZoomportComponent::getScale() const
{
    return content != nullptr ? scaleOf (content->getTransform()) : 1.0f;
}

//==============================================================================
juce::Point<float> ZoomportComponent::toContentParentSpace (juce::Point<float> point, const juce::Component* from) const
{
    // A component's transform acts on its untransformed bounds in its parent's space, so the
    // point goes into the content and then back out by the content's position alone.
    return content->getLocalPoint (from, point) + content->getPosition().toFloat();
}

void ZoomportComponent::zoomBy (float factor, juce::Point<float> centre)
{
    if (content == nullptr)
        return;

    const auto zoomed =
        juce::AffineTransform::scale (factor, factor, centre.x, centre.y).followedBy (content->getTransform());

    // Past the maximum, or so far out that the transform could no longer be inverted (which
    // would leave every later step stuck at zero), the step is dropped.
    if (! (scaleOf (zoomed) <= maximumScale) || ! isInvertible (zoomed))
        return;

    setContentTransform (zoomed);

    if (onZoomChanged != nullptr)
        onZoomChanged (getScale());
}

void ZoomportComponent::zoomAtMouse (float factor)
{
    if (content != nullptr)
        zoomBy (factor, toContentParentSpace (environment.getMousePosition(), nullptr));
}

void ZoomportComponent::zoomTo (float scale)
{
    if (content != nullptr)
        zoomBy (scale / getScale(), toContentParentSpace (getLocalBounds().getCentre().toFloat(), this));
}

void ZoomportComponent::fitToView (float factor)
{
    if (content == nullptr || content->getWidth() < 1 || content->getHeight() < 1)
        return;

    // Only the widths count: the canvas is wide and the panels cover the view's lower part.
    const auto scale = (float) getWidth() / (float) content->getWidth() * factor * 0.75f;

    if (scale == 0.0f)
        return;

    content->setTransform ({});
    content->setCentreRelative (0.5f, 0.5f);

    const auto centre = content->getBounds().getCentre();
    content->setTransform (juce::AffineTransform::scale (scale, scale, (float) centre.x, (float) centre.y));

    if (onZoomChanged != nullptr)
        onZoomChanged (getScale());
}

void ZoomportComponent::panBy (juce::Point<float> delta)
{
    if (content == nullptr)
        return;

    setContentTransform (juce::AffineTransform::translation (delta).followedBy (content->getTransform()));
}

void ZoomportComponent::setContentTransform (const juce::AffineTransform& transform)
{
    const auto painted = getPaintedArea();
    const auto before = getLocalArea (content.get(), painted);

    {
        const juce::ScopedValueSetter<bool> moving (repaintFilter->isMoving, true);
        content->setTransform (transform);
    }

    // Antialiased edges may reach into the pixels around the area.
    repaint (before.getUnion (getLocalArea (content.get(), painted)).getSmallestIntegerContainer().expanded (1));
}

juce::Rectangle<float> ZoomportComponent::getPaintedArea() const
{
    // Only the innermost components draw: the canvas and its layers are bare containers.
    const std::function<juce::Rectangle<float> (const juce::Component&)> areaOf = [&] (const juce::Component& component)
    {
        if (component.getNumChildComponents() == 0)
            return content->getLocalArea (&component, component.getLocalBounds().toFloat());

        juce::Rectangle<float> area;

        for (auto* child : component.getChildren())
            if (child->isVisible())
                area = area.getUnion (areaOf (*child));

        return area;
    };

    return areaOf (*content);
}

//==============================================================================
void ZoomportComponent::setPanMode (bool shouldPan)
{
    panMode = shouldPan;
    setMouseCursor (panMode ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
    applyClickInterception();

    if (onPanModeChanged != nullptr)
        onPanModeChanged (panMode);

    repaint();
}

void ZoomportComponent::applyClickInterception()
{
    if (content == nullptr)
        return;

    // In pan mode every press on the canvas, slices included, has to reach this component.
    if (panMode)
        content->setInterceptsMouseClicks (false, false);
    else
        content->setInterceptsMouseClicks (contentInterceptsClicks, contentChildrenInterceptClicks);
}

//==============================================================================
void ZoomportComponent::resized()
{
    fitToView (1.0f);
}

juce::Point<int> ZoomportComponent::getDragDistance (const juce::MouseEvent& event)
{
    // In whole pixels of the view, at any zoom: the canvas stays under the pointer, and what it
    // has drawn only moves.
    const auto local = event.getEventRelativeTo (this);
    return (local.position - local.mouseDownPosition).roundToInt();
}

void ZoomportComponent::mouseDown (const juce::MouseEvent& event)
{
    if (content != nullptr)
        dragOffset = getDragDistance (event);
}

void ZoomportComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (panMode)
    {
        lasso.setVisible (false);
        panByDrag (event);
    }
    else
    {
        updateLasso (event);
    }
}

void ZoomportComponent::mouseUp (const juce::MouseEvent& event)
{
    if (panMode)
        panByDrag (event);
    else
        finishLasso (event);
}

void ZoomportComponent::panByDrag (const juce::MouseEvent& event)
{
    if (content == nullptr)
        return;

    const auto total = getDragDistance (event);
    setContentTransform (content->getTransform().translated ((total - dragOffset).toFloat()));
    dragOffset = total;
}

void ZoomportComponent::updateLasso (const juce::MouseEvent& event)
{
    // Events forwarded from the canvas' children arrive in their coordinates.
    const auto local = event.getEventRelativeTo (this);

    lasso.setVisible (true);
    lasso.setBounds (juce::Rectangle<int> (local.getMouseDownPosition(), local.getPosition()));
}

void ZoomportComponent::finishLasso (const juce::MouseEvent& event)
{
    // Without a drag there is no lasso: a plain click selects nothing.
    if (! lasso.isVisible())
        return;

    const auto area = lasso.getBounds();

    for (auto* follower : followers)
        follower->lassoFinished (this, area, event.mods);

    lasso.setVisible (false);
}

void ZoomportComponent::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    zoomAtMouse (juce::jlimit (0.5f, 1.5f, 1.0f + wheel.deltaY));
}

void ZoomportComponent::mouseMagnify (const juce::MouseEvent&, float scaleFactor)
{
    zoomAtMouse (scaleFactor);
}

//==============================================================================
bool ZoomportComponent::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto command = juce::ModifierKeys::commandModifier;

    if (key == juce::KeyPress ('=', command, 0))
        zoomAtMouse (1.1f);
    else if (key == juce::KeyPress ('-', command, 0))
        zoomAtMouse (0.9f);
    else
        return false;

    return true;
}

bool ZoomportComponent::keyStateChanged (bool, juce::Component*)
{
    // Every key event reads the space bar again, so pan mode lasts exactly as long as it is held.
    const auto spaceDown = environment.isSpaceBarDown();

    if (spaceDown != panMode)
        setPanMode (spaceDown);

    return spaceDown;
}
