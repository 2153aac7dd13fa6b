/*
 * Keeps the STAGE panel in step with the controller. setupChanged rebuilds a list of screen rows,
 * each holding a list of slice rows. slicesEnabledChanged copies the document's enabled states
 * onto the slice rows that already exist. Row callbacks report folds and toggles back to the
 * controller by id. sliceRows keeps raw pointers to rows handed over to those lists.
 */
#include "StageBrowserComponent.h"

#include "ScreenBrowserComponent.h"
#include "style/Palette.h"
#include "style/Typefaces.h"
#include "ui/widgets/ListComponent.h"

#include <algorithm>
#include <vector>

StageBrowserComponent::StageBrowserComponent (ProjectController& controllerToShow)
    : FoldableComponent (false), controller (controllerToShow)
{
    getViewport().getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, Palette::blueDark);

    // Until a setup is linked the panel shows its header over an empty list.
    setContent (std::make_unique<ListComponent>());
    controller.addListener (this);
}

StageBrowserComponent::~StageBrowserComponent()
{
    controller.removeListener (this);
}

void StageBrowserComponent::setupChanged()
{
    // Cleared first, since its pointers belong to the rows this rebuild replaces.
    sliceRows.clear();
    std::vector<std::unique_ptr<juce::Component>> screenRows;

    for (const auto& screen : controller.getScreens())
        screenRows.push_back (createScreenRow (screen));

    auto list = std::make_unique<ListComponent>();
    list->setItems (std::move (screenRows));
    setContent (std::move (list));
}

std::unique_ptr<juce::Component> StageBrowserComponent::createScreenRow (const Screen& screen)
{
    // A screen that is off starts folded, since an open row means the screen is on.
    auto row = std::make_unique<ScreenBrowserComponent> (screen.name, ! screen.enabled);
    row->setBounds (row->getX(), row->getY(), getWidth(), ScreenBrowserComponent::rowHeaderHeight);
    row->onFoldChanged = [this, id = screen.uniqueId] (bool unfolded) { controller.setScreenEnabled (id, unfolded); };

    std::vector<std::unique_ptr<juce::Component>> items;
    items.reserve ((size_t) screen.slices.size());

    for (const auto& slice : screen.slices)
    {
        auto sliceRow = std::make_unique<SliceBrowserComponent> (slice.name, slice.enabled, slice.uniqueId);
        sliceRow->setBounds (sliceRow->getX(), sliceRow->getY(), getWidth(), sliceRowHeight);
        // The callback captures the slice's id, not the slice, so it does not depend on the Screen
        // passed in here.
        sliceRow->onToggle = [this, id = slice.uniqueId] (bool enabled)
        { controller.setSliceEnabled (id, enabled, true); };
        sliceRows.add (sliceRow.get());
        items.push_back (std::move (sliceRow));
    }

    auto list = std::make_unique<ListComponent>();
    list->setItems (std::move (items));
    row->setContent (std::move (list));
    return row;
}

void StageBrowserComponent::slicesEnabledChanged()
{
    // Where slices share an id, the last one in setup order decides, as it would when each
    // slice in turn set every row of its id. One sorted list is far cheaper to build than a
    // map of thousands of nodes, and this runs at every switch of a slice or screen.
    std::vector<std::pair<juce::int64, bool>> enabledById;
    enabledById.reserve ((size_t) controller.getSliceCount());

    for (const auto& screen : controller.getScreens())
        for (const auto& slice : screen.slices)
            enabledById.emplace_back (slice.uniqueId, slice.enabled);

    const auto byId = [] (const auto& a, const auto& b) { return a.first < b.first; };
    // stable_sort keeps setup order among equal ids, so the last entry of each id is the last such
    // slice in setup order.
    std::stable_sort (enabledById.begin(), enabledById.end(), byId);

    for (auto* row : sliceRows)
    {
        // upper_bound finds the first entry past the row's id. For entries (3,on), (5,off), (5,on)
        // and id 5, after is the end and prev gives (5,on).
        const auto after =
            std::upper_bound (enabledById.begin(), enabledById.end(), std::make_pair (row->getUniqueId(), false), byId);

        // A row whose id is absent keeps its state, and only rows that differ are set, which
        // spares needless repaints.
        if (after != enabledById.begin() && std::prev (after)->first == row->getUniqueId())
            if (const auto enabled = std::prev (after)->second; row->isSliceEnabled() != enabled)
                row->setSliceEnabled (enabled);
    }
}

void StageBrowserComponent::paint (juce::Graphics& g)
{
    g.setColour (Palette::blue);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 10.0f);

    const auto header = juce::jmin (getHeight(), getHeaderHeight());
    const auto arrowSize = 0.1f * (float) header;

    g.setColour (Palette::navy);
    g.setFont (Typefaces::getFont (18.0f, juce::Font::bold));
    g.drawText ("STAGE", 35, 0, juce::jmax (0, getWidth() - 35), header, juce::Justification::centredLeft, true);
    drawFoldArrow (g, { 20.0f, (float) header / 2.0f }, { arrowSize, arrowSize }, 3.0f);
}
