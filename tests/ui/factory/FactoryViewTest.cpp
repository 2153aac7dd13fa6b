/*
 * Tests the factory panel that sits beside a three-by-two slice layout. Each test gets a fresh
 * Panel with its own home, scene, controller and view, and finds controls by type and name among
 * the view's content children. Controls are driven with synchronous notifications, or with clicks
 * followed by a short message loop. The tests then check the generated step lists, the pattern
 * stored under sequence 0, the grid overlay and the preview's centres. While folded, the controls
 * only change their labels; opening loads or generates, and each later change regenerates; the
 * last test checks the drawn layout and colours.
 */
#include "FactoryScene.h"
#include "factory/SliceLayouts.h"

#include "style/Palette.h"
#include "support/ImagePixels.h"
#include "support/JucePrinters.h"
#include "support/TemporaryHome.h"
#include "ui/widgets/FoldAnimation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
    using Centres = std::vector<int>;

    void deliverMessages()
    {
        // Runs the message loop for up to 20 ms, so that messages posted by controls reach their
        // listeners before a check reads the state.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    void click (juce::Button& button)
    {
        // triggerClick only posts the click, so the loop has to run before the click's effect can
        // be seen.
        button.triggerClick();
        deliverMessages();
    }

    /** The factory panel beside slices 1 2 3 over 4 5 6, centres 100 px apart from (100, 100),
        with its controls found by name. */
    struct Panel
    {
        // The combo box's first selection arrives as a message, as it does at start-up.
        Panel() { deliverMessages(); }

        template <typename ControlType>
        ControlType& control (const juce::String& name)
        {
            // Searches only the direct children of the content. If two children share a type and a
            // name, the first one wins.
            for (auto* child : view.getContent()->getChildren())
                if (auto* found = dynamic_cast<ControlType*> (child); found != nullptr && found->getName() == name)
                    return *found;

            // Reported by the test framework as a failure of the test that asked.
            throw std::runtime_error ("no control " + name.toStdString());
        }

        // Controls are named by convention: a button by its text, a slider as "<name> slider" and
        // its value label as "<name> value".
        juce::ComboBox& grain() { return control<juce::ComboBox> ("Grain"); }
        juce::TextButton& button (const juce::String& text) { return control<juce::TextButton> (text); }
        juce::Slider& slider (const juce::String& name) { return control<juce::Slider> (name + " slider"); }
        juce::String valueLabel (const juce::String& name) { return control<juce::Label> (name + " value").getText(); }

        // Stays an invalid tree until something is written into sequence 0, which the folded test
        // relies on.
        juce::ValueTree sequenceNode() { return controller.getDataManager().getSequence (0); }

        TemporaryHome home; // a document of its own: the last one is saved as it closes
        FactoryScene factory { SliceLayouts::threeByTwo() };
        // Declared after factory, so these references bind to members that already exist.
        ProjectController& controller = factory.controller;
        FactoryView& view = factory.factory;
    };

    // Each TEST_F builds a new fixture, so every test starts folded on an empty document.
    class FactoryViewTest : public testing::Test,
                            protected Panel
    {
    };

    // The default horizontal pattern with block 1 and no repeat: one slice per step, with the top
    // row walked left to right first.
    const IdLists sixSteps { { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 } };
}

TEST_F (FactoryViewTest, whileFoldedTheControlsOnlyUpdateTheirValueLabels)
{
    // The panel starts folded, so nothing below may write steps or show the overlay.
    ASSERT_TRUE (view.isFolded());
    const auto before = factory.steps();

    EXPECT_EQ (grain().getText(), "Horizontal");
    EXPECT_EQ (valueLabel ("Block"), "1");
    EXPECT_EQ (valueLabel ("Repeat"), "OFF");

    // The grain, Flip X, Block and Repeat changes all act while folded.
    grain().setSelectedId (Pattern::column, juce::sendNotificationSync);
    click (button ("Flip X"));
    slider ("Block").setValue (4, juce::sendNotificationSync);
    slider ("Repeat").setValue (3, juce::sendNotificationSync);

    EXPECT_EQ (valueLabel ("Block"), "4");
    EXPECT_EQ (valueLabel ("Repeat"), "3");
    EXPECT_EQ (factory.steps(), before);
    EXPECT_FALSE (sequenceNode().isValid()) << "nothing was written";
    EXPECT_FALSE (factory.grid->isVisible());

    // A repeat of 1 reads "OFF", the same as the starting value.
    slider ("Repeat").setValue (1, juce::sendNotificationSync);
    EXPECT_EQ (valueLabel ("Repeat"), "OFF");
}

TEST_F (FactoryViewTest, openingOnASequenceWithoutStepsGeneratesTheDefaultPatternAtOnce)
{
    // Opening on a sequence with no steps generates steps at once.
    factory.clickHeader();

    EXPECT_FALSE (view.isFolded());
    EXPECT_EQ (factory.steps(), sixSteps);
    EXPECT_TRUE (factory.grid->isVisible());
    EXPECT_TRUE (factory.scene.preview->isShowingCentres());
    // Slice centres at 100, 200 and 300 give borders halfway between them at 150 and 250, plus
    // outer borders half a spacing beyond, at 50 and 350.
    EXPECT_EQ (factory.lineCentres (true), Centres ({ 50, 150, 250, 350 }));
    EXPECT_EQ (grain().getSelectedId(), Pattern::horizontal);

    // Closed again, the overlay and the centres go, and the controls apply nothing.
    factory.clickHeader();
    // This selection is made with the panel closed again.
    grain().setSelectedId (Pattern::row, juce::sendNotificationSync);

    EXPECT_FALSE (factory.grid->isVisible());
    EXPECT_FALSE (factory.scene.preview->isShowingCentres());
    EXPECT_EQ (factory.steps(), sixSteps);
}

TEST_F (FactoryViewTest, openingOnASequenceWithStepsOnlyLoadsItsGridAndPattern)
{
    // Giving the sequence a step, here {9}, makes the next opening load rather than generate.
    controller.setCurrentStepSlices ({ 9 });
    const auto before = factory.steps();

    Pattern stored;
    stored.grain = Pattern::row;
    stored.block = 2;
    stored.repeat = 5;
    sequenceNode().appendChild (stored.toValueTree(), nullptr);

    FactoryGrid grid;
    grid.xBorders = { 50, 200, 350 };
    grid.yBorders = { 50, 250 };
    sequenceNode().appendChild (grid.toValueTree(), nullptr);

    factory.clickHeader();

    // Opening leaves the existing step untouched.
    EXPECT_EQ (factory.steps(), before);
    EXPECT_EQ (grain().getText(), "Row");
    EXPECT_EQ (slider ("Block").getValue(), 2.0);
    EXPECT_EQ (valueLabel ("Block"), "2");
    EXPECT_EQ (valueLabel ("Repeat"), "5");
    EXPECT_EQ (factory.lineCentres (true), Centres ({ 50, 200, 350 }));

    // The next change builds on the loaded controls. With one row, the two columns walked
    // right to left make one step, and the block of two finds nothing to merge it with; the
    // fold into five steps leaves four of them empty.
    click (button ("Flip X"));

    // Borders 50, 200 and 350 put slices 1, 2, 4 and 5 in the left column and slices 3 and 6 in
    // the right one. Flipped, the right column comes first, giving 3 6 1 2 4 5.
    EXPECT_EQ (factory.steps(), IdLists ({ { 3, 6, 1, 2, 4, 5 }, {}, {}, {}, {} }));
    // The loaded row, block and repeat settings are kept, and the flip is added to them.
    EXPECT_TRUE (controller.getFactory().getPattern().flipX);
}

TEST_F (FactoryViewTest, everyControlRegeneratesTheStepsWhileOpen)
{
    // Each case pairs a control change with the steps it must produce from the six default steps.
    struct Case
    {
        const char* name;
        std::function<void (Panel&)> change;
        IdLists steps;
    };

    const auto toggle = [] (const char* text) { return [text] (Panel& t) { click (t.button (text)); }; };
    // Captures by copy, since the returned lambda outlives the name and value passed in.
    const auto setSlider = [] (const char* name, int value)
    { return [=] (Panel& t) { t.slider (name).setValue (value, juce::sendNotificationSync); }; };

    // With block 2, consecutive steps pair up as 1 2, 3 4 and 5 6. With repeat 3, step i joins
    // step i + 3. With Mirror X, each column pairs with its mirror, and the middle column pairs
    // with itself as {2, 2}.
    const Case cases[] = {
        { "Vertical",
          [] (Panel& t) { t.grain().setSelectedId (Pattern::vertical, juce::sendNotificationSync); },
          { { 1 }, { 4 }, { 2 }, { 5 }, { 3 }, { 6 } } },
        { "Flip X", toggle ("Flip X"), { { 3 }, { 2 }, { 1 }, { 6 }, { 5 }, { 4 } } },
        { "Flip Y", toggle ("Flip Y"), { { 4 }, { 5 }, { 6 }, { 1 }, { 2 }, { 3 } } },
        { "Block", setSlider ("Block", 2), { { 1, 2 }, { 3, 4 }, { 5, 6 } } },
        { "Repeat", setSlider ("Repeat", 3), { { 1, 4 }, { 2, 5 }, { 3, 6 } } },
        { "Mirror X", toggle ("Mirror X"), { { 1, 3 }, { 2, 2 }, { 4, 6 }, { 5, 5 } } },
        { "Mirror Y", toggle ("Mirror Y"), { { 1, 4 }, { 2, 5 }, { 3, 6 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh panel per case, so no case starts from an earlier case's pattern.
        Panel test;
        test.factory.clickHeader();
        // An ASSERT failure here returns from the whole test, which skips the remaining cases and
        // the Random check.
        ASSERT_EQ (test.factory.steps(), sixSteps);

        c.change (test);

        EXPECT_EQ (test.factory.steps(), c.steps);
        // The controller's pattern must equal the one written into the document, so every control
        // change is also stored.
        EXPECT_EQ (test.controller.getFactory().getPattern(),
                   Pattern::fromValueTree (test.sequenceNode().getChildWithName (IDs::Pattern)));
    }

    // The fixture's own panel is still untouched at this point, so Random starts from repeat 3 on
    // the default steps.
    factory.clickHeader();
    slider ("Repeat").setValue (3, juce::sendNotificationSync);
    EXPECT_EQ (valueLabel ("Repeat"), "3");

    // Random shuffles the steps of the current settings.
    click (button ("Random"));

    auto shuffled = factory.steps();
    // Random may reorder the steps, so they are sorted before comparing. Equal sorted lists show
    // that whole steps moved while the contents of each step stayed the same.
    std::sort (shuffled.begin(), shuffled.end());
    EXPECT_EQ (shuffled, IdLists ({ { 1, 4 }, { 2, 5 }, { 3, 6 } }));
    EXPECT_TRUE (controller.getFactory().getPattern().random);
    EXPECT_EQ (controller.getFactory().getPattern().repeat, 3);
}

TEST_F (FactoryViewTest, resetGridBringsBackTheAutomaticBorders)
{
    factory.clickHeader();
    // Two columns and one row gather the slices into two steps.
    controller.getFactory().setFactoryGrid ({ 50, 200, 350 }, { 50, 250 });
    ASSERT_EQ (factory.steps(), IdLists ({ { 1, 2, 4, 5 }, { 3, 6 } }));

    click (button ("Reset Grid"));

    // The reset restores borders 100 px apart from 50, the automatic ones for centres at 100, 200
    // and 300.
    EXPECT_EQ (controller.getFactory().getFactoryGrid().x, juce::Array<int> ({ 50, 150, 250, 350 }));
    EXPECT_EQ (controller.getFactory().getFactoryGrid().y, juce::Array<int> ({ 50, 150, 250 }));
    EXPECT_EQ (factory.lineCentres (true), Centres ({ 50, 150, 250, 350 }));
    EXPECT_EQ (factory.steps(), sixSteps);
}

TEST_F (FactoryViewTest, drawsAFloatingPanelWithABlueHeaderAndStacksTheControls)
{
    view.setContentSize (130, 430);
    factory.clickHeader();
    waitForFoldAnimation (view);
    // The position is ignored; only the size of the open panel is checked.
    ASSERT_EQ (view.getBounds().withPosition (0, 0), juce::Rectangle<int> (0, 0, 130, 430));

    struct Expected
    {
        juce::Component& control;
        juce::Rectangle<int> bounds;
    };

    // Rows are 35 px high inside a 10 px margin, with 10 px gaps between groups. Block's label,
    // value label and slider share one row.
    for (const auto& e :
         { Expected { grain(), { 10, 10, 110, 35 } }, Expected { button ("Flip X"), { 10, 55, 110, 35 } },
           Expected { button ("Flip Y"), { 10, 90, 110, 35 } },
           Expected { control<juce::Label> ("Block"), { 18, 135, 52, 35 } },
           Expected { control<juce::Label> ("Block value"), { 70, 135, 28, 35 } },
           Expected { slider ("Block"), { 100, 135, 20, 35 } }, Expected { slider ("Repeat"), { 100, 170, 20, 35 } },
           Expected { button ("Mirror X"), { 10, 215, 110, 35 } },
           Expected { button ("Mirror Y"), { 10, 250, 110, 35 } }, Expected { button ("Random"), { 10, 295, 110, 35 } },
           Expected { button ("Reset Grid"), { 10, 350, 110, 35 } } })
        EXPECT_EQ (e.control.getBounds(), e.bounds) << e.control.getName();

    const auto image = view.createComponentSnapshot (view.getLocalBounds());
    // The header is the top 30 px of the panel.
    const juce::Rectangle<int> header (0, 0, 130, 30);

    EXPECT_EQ (image.getPixelAt (5, 15), Palette::blue);
    // The title is taken to be navy pixels to the right of x 35, and the arrow to be navy pixels
    // in the left 30 px.
    EXPECT_GT (countPixels (image, Palette::navy, header.withTrimmedLeft (35)), 20) << "the title";
    EXPECT_GT (countPixels (image, Palette::navy, header.withWidth (30)), 5) << "the fold arrow";

    // A point low in the body, below the header. The tolerance of 1 allows for rounding in the
    // blended colour.
    const auto body = image.getPixelAt (5, 200);
    EXPECT_EQ (body.getAlpha(), Palette::floatingPanelAlpha);
    EXPECT_NEAR (body.getRed(), Palette::slateDark.getRed(), 1);
    EXPECT_NEAR (body.getBlue(), Palette::slateDark.getBlue(), 1);
}
