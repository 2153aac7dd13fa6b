/*
 * Checks the factory panel inside the main content over a linked project. The panel starts folded
 * at its layout place. Clicking its header shows the slice grid, shows the centres and fills the
 * chosen sequence; a second click hides them again. The file also checks that the grid leaves
 * Delete to the content.
 */
#include "ContentScene.h"
#include "app/PanelLayout.h"
#include "setup/HostFiles.h"

#include "support/JucePrinters.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
    std::unique_ptr<ContentScene> createLinkedScene()
    {
        // The preferences are written before the scene is built, so that its session reads them.
        // The slices 31, 32 and 33 listed here are the ones expected in the filled steps.
        HostFiles::writePreferences (7, HostFiles::setup ({ { 3, { 31, 32, 33 } } }));
        return std::make_unique<ContentScene>();
    }

    void clickHeader (FactoryView& factory)
    {
        // A point 10 pixels below the top, taken to lie in the header. The click is sent straight
        // to mouseUp, where FoldableComponent reacts to clicks.
        const juce::Point<float> inHeader { 60.0f, 10.0f };
        factory.mouseUp (SyntheticMouse::event (factory, inHeader, inHeader));
    }
}

TEST (MainContentFactoryTest, openingTheFactoryShowsTheGridAndCentresAndFillsAnEmptySequence)
{
    auto scene = createLinkedScene();
    auto* content = &scene->content;
    content->setSize (1200, 900);
    auto& controller = content->getController();
    auto& factory = content->getFactoryView();

    const auto layout =
        PanelLayout::compute (1200, 900, juce::LookAndFeel::getDefaultLookAndFeel().getDefaultMenuBarHeight());
    EXPECT_EQ (factory.getPosition(), layout.factoryTopLeft);
    EXPECT_EQ (factory.getWidth(), layout.factoryContentSize.x);
    EXPECT_TRUE (factory.isFolded());
    EXPECT_FALSE (content->getGrid().isVisible());
    EXPECT_EQ (content->getGrid().getParentComponent(), &content->getCanvas());

    controller.selectSequence (2);
    clickHeader (factory);

    EXPECT_TRUE (content->getGrid().isVisible());
    EXPECT_TRUE (content->getPreview().isShowingCentres());
    // Sequence 2 is filled with one slice per step in cell order: 31 in step 0 and 33 in step 2.
    EXPECT_EQ (controller.getStepSlices (2, 0), SliceIds ({ 31 })) << "one step per cell, left to right";
    EXPECT_EQ (controller.getStepSlices (2, 2), SliceIds ({ 33 }));

    clickHeader (factory);
    EXPECT_FALSE (content->getGrid().isVisible());
    EXPECT_FALSE (content->getPreview().isShowingCentres());
}

TEST (MainContentFactoryTest, theGridHearsDeleteBeforeTheContentTakesEveryKey)
{
    auto scene = createLinkedScene();
    auto* content = &scene->content;
    auto& listeners = content->getGrid();
    EXPECT_FALSE (listeners.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey), content))
        << "the grid lets the key go on";
}
