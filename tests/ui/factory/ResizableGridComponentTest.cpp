#include "FactoryScene.h"
#include "factory/SliceLayouts.h"
#include "support/DocumentEdits.h"

#include "support/JucePrinters.h"

#include <gtest/gtest.h>

namespace
{
    using Point = juce::Point<float>;
    using Centres = std::vector<int>;

    struct Notifications : public ProjectController::Listener
    {
        void stepChanged() override { ++steps; }
        int steps = 0;
    };

    // Slices 1 2 3 over 4 5 6, centres 100 px apart from (100, 100): automatic borders at
    // x 50 150 250 350 and y 50 150 250.
    class ResizableGridTest : public testing::Test
    {
    protected:
        ResizableGridTest()
        {
            factory.clickHeader();
            controller.addListener (&notifications);
        }

        juce::Array<int> storedXBorders() { return controller.getFactory().getFactoryGrid().x; }

        bool pressKey (int code, juce::ModifierKeys modifiers = {})
        {
            return grid.keyPressed (juce::KeyPress (code, modifiers, 0), nullptr);
        }

        FactoryScene factory { SliceLayouts::threeByTwo() };
        PreviewScene& scene = factory.scene;
        ProjectController& controller = factory.controller;
        ResizableGridComponent& grid = *factory.grid;
        Notifications notifications;

        // Points on a single line each: on the vertical line at x 150, on the horizontal ones
        // at y 150 and y 50.
        const Point onX150 { 150, 100 }, onY150 { 100, 150 }, onY50 { 100, 50 };
    };
}

TEST_F (ResizableGridTest, showsALinePerBorderSpanningTheOutermostLinesOfTheOtherAxis)
{
    EXPECT_TRUE (grid.isVisible());
    EXPECT_EQ (factory.lineCentres (true), Centres ({ 50, 150, 250, 350 }));
    EXPECT_EQ (factory.lineCentres (false), Centres ({ 50, 150, 250 }));
    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (34, 34, 332, 232));

    for (auto* line : grid.getXLines())
        EXPECT_EQ (line->getBounds().withX (0), juce::Rectangle<int> (0, 0, 32, 232));

    for (auto* line : grid.getYLines())
        EXPECT_EQ (line->getBounds().withY (0), juce::Rectangle<int> (0, 0, 332, 32));

    // A sequence whose stored grid has no borders leaves the lines as they were.
    auto sequence = DocumentEdits::sequence (controller, 1);
    sequence.appendChild (juce::ValueTree (IDs::grid), nullptr);
    controller.selectSequence (1);

    EXPECT_EQ (factory.lineCentres (true), Centres ({ 50, 150, 250, 350 }));
    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (34, 34, 332, 232));
}

TEST_F (ResizableGridTest, draggingALineRegeneratesOnEveryStepAndStoresTheSortedCentres)
{
    scene.gesture ({ onX150, { 160, 100 }, { 170, 110 }, { 180, 90 }, { 190, 100 }, { 200, 100 } });

    EXPECT_EQ (notifications.steps, 5) << "one generation per drag step";
    EXPECT_EQ (storedXBorders(), juce::Array<int> ({ 50, 200, 250, 350 }));
    EXPECT_EQ (factory.lineCentres (false), Centres ({ 50, 150, 250 })) << "the lines of the other axis stay";

    // Slice 2, centred on the border, now belongs to the first column.
    EXPECT_EQ (factory.steps(), IdLists ({ { 1, 2 }, { 3 }, { 4, 5 }, { 6 } }));

    // Past its neighbour the line simply makes the borders come in another order.
    scene.gesture ({ { 200, 100 }, { 300, 100 } });

    EXPECT_EQ (storedXBorders(), juce::Array<int> ({ 50, 250, 300, 350 }));
    EXPECT_EQ (factory.lineCentres (true), Centres ({ 50, 300, 250, 350 }));
    EXPECT_EQ (factory.steps(), IdLists ({ { 1, 2 }, { 3 }, { 4, 5 }, { 6 } }));

    // Dragging an outer line outwards grows the overlay with it.
    scene.gesture ({ { 350, 100 }, { 380, 100 } });

    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (34, 34, 362, 232));
    EXPECT_EQ (storedXBorders(), juce::Array<int> ({ 50, 250, 300, 380 }));
}

TEST_F (ResizableGridTest, altDragLeavesACopyOfTheLineWhereItWas)
{
    scene.gesture ({ onX150, { 170, 100 }, { 200, 100 } }, juce::ModifierKeys::altModifier);

    EXPECT_EQ (storedXBorders(), juce::Array<int> ({ 50, 150, 200, 250, 350 }));
    EXPECT_EQ (grid.getXLines().size(), 5) << "one copy per drag";

    // The copy is a line like any other.
    scene.gesture ({ onX150, { 100, 100 } });

    EXPECT_EQ (storedXBorders(), juce::Array<int> ({ 50, 100, 200, 250, 350 }));
}

TEST_F (ResizableGridTest, deleteRemovesTheHoveredLineWhileItsAxisKeepsTwo)
{
    EXPECT_FALSE (pressKey (juce::KeyPress::deleteKey)) << "no line selected";
    EXPECT_EQ (notifications.steps, 0);

    scene.hover (onX150);
    ASSERT_EQ (grid.getSelectedLine(), grid.getXLines()[1]);
    EXPECT_TRUE (grid.getSelectedLine()->isHighlighted());

    for (auto modifier :
         { juce::ModifierKeys::shiftModifier, juce::ModifierKeys::ctrlModifier, juce::ModifierKeys::altModifier })
        pressKey (juce::KeyPress::deleteKey, modifier);

    EXPECT_EQ (grid.getXLines().size(), 4) << "not with a modifier";

    EXPECT_FALSE (pressKey (juce::KeyPress::deleteKey)) << "other listeners still see the key";
    EXPECT_EQ (storedXBorders(), juce::Array<int> ({ 50, 250, 350 }));
    EXPECT_EQ (factory.steps(), IdLists ({ { 1, 2 }, { 3 }, { 4, 5 }, { 6 } }));
    EXPECT_EQ (grid.getSelectedLine(), nullptr);

    // Backspace does the same, down to the last two lines of an axis.
    scene.hover (onY150);
    pressKey (juce::KeyPress::backspaceKey);
    EXPECT_EQ (controller.getFactory().getFactoryGrid().y, juce::Array<int> ({ 50, 250 }));

    const auto generations = notifications.steps;
    scene.hover (onY50);
    pressKey (juce::KeyPress::deleteKey);

    EXPECT_EQ (controller.getFactory().getFactoryGrid().y, juce::Array<int> ({ 50, 250 }));
    EXPECT_EQ (notifications.steps, generations + 1) << "the lines are still committed";
}

TEST_F (ResizableGridTest, pressesOnTheOverlayItselfActLikePressesOnTheEmptyCanvas)
{
    ASSERT_EQ (scene.currentStep(), SliceIds ({ 1 }));

    // A lasso from above slice 1 to within slice 2, in the overlay's coordinates.
    const auto origin = grid.getPosition().toFloat();
    SyntheticMouse::drag (grid, Point (90, 40) - origin, { Point (150, 80) - origin, Point (210, 110) - origin });

    EXPECT_EQ (scene.currentStep(), SliceIds ({ 2 })) << "both slices toggled";
    EXPECT_FALSE (scene.zoomport.getLasso().isVisible());
}
