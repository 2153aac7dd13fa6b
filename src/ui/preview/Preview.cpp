#include "Preview.h"

#include "StackedOutlineRenderer.h"
#include "core/ImageAlias.h"

#include <unordered_set>
#include <utility>

//==============================================================================
/** Keeps the slices drawn as the window's pixels, so that a pan only draws the strip that
    comes into view and the panels above are drawn over a copy.

    While the buttons change, it also takes their repaints and cuts them short here, so that the
    canvas above hears of the area they cover once instead of once for each of thousands of
    buttons.
*/
class Preview::RepaintGatherer : public ScreenImageCache
{
public:
    explicit RepaintGatherer (Preview& previewToPaint) : ScreenImageCache (previewToPaint), preview (previewToPaint) {}

    void gather (const std::function<void()>& change)
    {
        {
            const juce::ScopedValueSetter<bool> gathering (isGathering, true);
            change();
        }

        for (const auto& area : std::exchange (gathered, {}))
            preview.repaint (area);
    }

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        if (! isGathering)
            return ScreenImageCache::invalidate (area);

        // A few scattered slices are told apart; past that, their bounds are told as one area.
        gathered.addWithoutMerging (area);

        if (gathered.getNumRectangles() > maximumAreas)
            gathered = juce::RectangleList<int> (gathered.getBounds());

        return false;
    }

protected:
    void drawInto (juce::Image& target, const juce::RectangleList<int>& area,
                   const juce::AffineTransform& transform) override
    {
        preview.drawSlices (target, area, transform);
    }

private:
    static constexpr int maximumAreas = 256;

    Preview& preview;
    bool isGathering = false;
    juce::RectangleList<int> gathered;
};

//==============================================================================
namespace
{
    // Below this, a band costs more to hand to another thread than to draw.
    constexpr int minimumBandPixels = 65536;
}

//==============================================================================
Preview::Preview (ProjectController& controllerToShow) : controller (controllerToShow)
{
    repaintGatherer = new RepaintGatherer (*this);
    setCachedComponentImage (repaintGatherer);

    // Presses between slices reach the canvas behind, which starts a lasso.
    setInterceptsMouseClicks (false, true);
    controller.addListener (this);
}

Preview::~Preview()
{
    controller.removeListener (this);
    removeButtons();
}

void Preview::removeButtons()
{
    // Taking the buttons out of the list of children before deleting them keeps this linear: a
    // button deleted while still a child would search that whole list for itself.
    removeAllChildren();
    buttonsById.clear();
    buttons.clear();
}

//==============================================================================
void Preview::setupChanged()
{
    // The pressed button must see its gesture through: the new setup shows once it is let go.
    rebuildPending = isPressed();

    if (rebuildPending)
        return;

    // A large setup takes a while to build and draw: the pointer says so until the message loop
    // runs again.
    juce::MouseCursor::showWaitCursor();
    juce::MessageManager::callAsync ([] { juce::MouseCursor::hideWaitCursor(); });

    removeButtons();

    for (const auto& screen : controller.getScreens())
    {
        for (const auto& slice : screen.slices)
        {
            auto* button = buttons.add (new SliceButton (slice));
            button->setBounds (button->getArea());
            button->addListener (this);
            button->setVisible (screen.enabled);
            button->setGhost (! slice.enabled);
            button->setShowCentre (showCentres);
            buttonsById[slice.uniqueId].push_back (button);
        }
    }

    // Each slice lies behind the ones before it, so the first of the setup is on top where
    // slices overlap. Adding them from the last to the first builds that order directly.
    for (int i = buttons.size(); --i >= 0;)
        addChildComponent (buttons.getUnchecked (i));

    const auto size = controller.getCompositionSize();
    setBounds (0, 0, size.width, size.height);

    if (auto* zoomport = findParentComponentOfClass<ZoomportComponent>())
        zoomport->fitToView (1.0f);

    stepChanged();
}

void Preview::drawSlices (juce::Image& image, const juce::RectangleList<int>& area,
                          const juce::AffineTransform& placement)
{
    const auto looks = takeLooks (area.getBounds().toFloat().transformedBy (placement.inverted()));
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    const auto bounds = area.getBounds();
    const auto numBands =
        juce::jlimit (1, bandWorkers.getNumBands(), bounds.getWidth() * bounds.getHeight() / minimumBandPixels);

    // Each band has its own graphics over its own rows; the looks were taken beforehand, as
    // only the message thread may ask a button anything.
    bandWorkers.run (
        numBands,
        [&] (int band)
        {
            const auto top = bounds.getY() + bounds.getHeight() * band / numBands;
            const auto bottom = bounds.getY() + bounds.getHeight() * (band + 1) / numBands;
            juce::RectangleList<int> rows (area);
            rows.clipTo (juce::Rectangle<int> (bounds.getX(), top, bounds.getWidth(), bottom - top));

            StackedOutlineRenderer renderer (ImageAlias::create (pixels), rows.getBounds());
            juce::Graphics g (renderer);

            if (! g.reduceClipRegion (rows))
                return;

            g.addTransform (placement);

            for (const auto& [button, look] : looks)
                button->drawSlice (g, look);
        },
        [] { return false; });
}

std::vector<std::pair<const SliceButton*, SliceButton::Look>> Preview::takeLooks (juce::Rectangle<float> area)
{
    // The lowest first, as the framework paints the children, but without asking the renderer
    // about each of thousands of buttons far from what is drawn. The preview itself draws nothing.
    std::vector<std::pair<const SliceButton*, SliceButton::Look>> looks;
    juce::Image nowhere (juce::Image::ARGB, 1, 1, false);
    juce::Graphics unused (nowhere);

    for (int i = buttons.size(); --i >= 0;)
    {
        auto* button = buttons.getUnchecked (i);

        if (button->isVisible() && button->getBoundsInParent().toFloat().intersects (area))
            looks.emplace_back (button, button->takeLook (unused));
    }

    return looks;
}

void Preview::changeButtons (const std::function<void()>& change)
{
    repaintGatherer->gather (change);
}

void Preview::stepChanged()
{
    const auto ids = getCurrentStepSlices();
    const std::unordered_set<juce::int64> lit (ids.begin(), ids.end());

    // Unchanged buttons are left alone; only the changed ones are drawn again.
    changeButtons (
        [&]
        {
            for (auto* button : buttons)
                button->setToggleState (lit.count (button->getUniqueId()) > 0, juce::dontSendNotification);
        });
}

void Preview::slicesEnabledChanged()
{
    if (ghostsBeingSwitched)
        return;

    changeButtons (
        [this]
        {
            for (const auto& screen : controller.getScreens())
            {
                for (const auto& slice : screen.slices)
                {
                    const auto found = buttonsById.find (slice.uniqueId);

                    if (found == buttonsById.end())
                        continue;

                    for (auto* button : found->second)
                    {
                        button->setGhost (! slice.enabled);
                        button->setVisible (screen.enabled);
                        button->setShowCentre (showCentres);
                    }
                }
            }
        });
}

//==============================================================================
SliceIds Preview::getCurrentStepSlices() const
{
    return controller.getStepSlices (controller.getCurrentSequence(), controller.getCurrentStep());
}

void Preview::toggle (SliceIds& ids, juce::int64 id)
{
    if (ids.contains (id))
        ids.removeAllInstancesOf (id);
    else
        ids.add (id);
}

bool Preview::isPressed() const
{
    return std::any_of (buttons.begin(), buttons.end(),
                        [] (const SliceButton* button) { return button->isMouseButtonDown(); });
}

void Preview::buttonStateChanged (juce::Button*)
{
    // Looked at again once the release has been handled in full, click included.
    if (rebuildPending)
        triggerAsyncUpdate();
}

void Preview::handleAsyncUpdate()
{
    if (rebuildPending && ! isPressed())
        setupChanged();
}

void Preview::buttonClicked (juce::Button* clicked)
{
    auto* sliceButton = dynamic_cast<SliceButton*> (clicked);

    if (sliceButton == nullptr)
        return;

    // The lit slices a click can switch, in setup order, then the slices of the step it
    // cannot: ghosts, and slices the setup does not hold.
    SliceIds ids;
    std::unordered_set<juce::int64> switchable;

    for (auto* button : buttons)
    {
        if (button->isGhost())
            continue;

        switchable.insert (button->getUniqueId());

        if (button->getToggleState())
            ids.add (button->getUniqueId());
    }

    for (auto id : getCurrentStepSlices())
        if (switchable.count (id) == 0)
            ids.add (id);

    // Telling the views may change the buttons; the slice is kept before that.
    const auto slice = sliceButton->getSlice();
    controller.setCurrentStepSlices (ids);
    controller.noteSliceToggled (slice);
}

void Preview::lassoFinished (juce::Component* source, juce::Rectangle<int> area, juce::ModifierKeys modifiers)
{
    const auto touched = getButtonsTouching (getLocalArea (source, area).toFloat());
    auto ids = getCurrentStepSlices();

    if (modifiers.isAltDown())
    {
        switchGhosts (touched);
    }
    else
    {
        for (auto* button : touched)
        {
            if (button->isGhost())
                continue;

            const auto id = button->getUniqueId();

            if (modifiers.isCtrlDown())
                ids.removeAllInstancesOf (id);
            else if (modifiers.isShiftDown())
                ids.addIfNotAlreadyThere (id);
            else
                toggle (ids, id);
        }
    }

    controller.setCurrentStepSlices (ids);
}

juce::Array<SliceButton*> Preview::getButtonsTouching (juce::Rectangle<float> area) const
{
    juce::Array<SliceButton*> touched;

    // The bounds decide, not the outline; a touch along an edge does not count.
    for (auto* button : buttons)
    {
        const auto overlap = button->getPathBounds().getIntersection (area);

        if (button->isVisible() && overlap.getWidth() > 0.0f && overlap.getHeight() > 0.0f)
            touched.add (button);
    }

    return touched;
}

void Preview::switchGhosts (const juce::Array<SliceButton*>& touched)
{
    {
        // Each slice is switched on its own; the buttons take the new flags once, after the
        // last, instead of reading the whole setup again for every one of them.
        const juce::ScopedValueSetter<bool> deferRefresh (ghostsBeingSwitched, true);

        for (auto* button : touched)
            controller.setSliceEnabled (button->getUniqueId(), button->isGhost(), false);
    }

    slicesEnabledChanged();
}

void Preview::invertStep()
{
    auto ids = getCurrentStepSlices();

    for (auto* button : buttons)
        if (! button->isGhost() && button->isVisible())
            toggle (ids, button->getUniqueId());

    controller.setCurrentStepSlices (ids);
}

void Preview::setShowCentres (bool shouldShow)
{
    showCentres = shouldShow;

    changeButtons (
        [this]
        {
            for (auto* button : buttons)
                button->setShowCentre (showCentres);
        });
}
