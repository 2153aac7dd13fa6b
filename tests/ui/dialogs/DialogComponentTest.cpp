/*
 * Tests DialogComponent's layout, painting and modal result, and DialogPresenter together with
 * ScriptedModalRunner. ScriptedModalRunner answers each dialog from a queue without a modal loop
 * and records what was shown. VersionSelectorComponent is checked both alone and through the
 * presenter.
 */
#include "ui/dialogs/DialogComponent.h"
#include "ScriptedModalRunner.h"
#include "style/Palette.h"
#include "support/JucePrinters.h"
#include "ui/dialogs/DialogPresenter.h"
#include "ui/dialogs/VersionSelectorComponent.h"

#include <gtest/gtest.h>

using Rect = juce::Rectangle<int>;

namespace
{
    /** Runs the dialog modally without a nested loop, clicks, and returns the modal result. */
    int clickAndReadResult (juce::Component& dialog, juce::Button& button)
    {
        // -2 differs from every button index and from the -1 of a dismissal, so an unset result is
        // visible.
        int result = -2;
        dialog.enterModalState (false, juce::ModalCallbackFunction::create ([&] (int r) { result = r; }));
        button.triggerClick();
        // The modal callback is delivered asynchronously, so the message loop is run briefly
        // before the result is read.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        return result;
    }
}

TEST (DialogComponentTest, laysOutTitleMessageAndButtonsRightToLeft)
{
    // Layout: 800 wide with 25-pixel margins (25 + 750 + 25). The title takes y 0 to 100 and the
    // message y 100 to 292. Buttons sit at y 370 with height 60, placed from x 775 leftwards.
    DialogComponent dialog ("Title", "Message", { "A", "B" });

    EXPECT_EQ (dialog.getBounds().getWidth(), 800);
    EXPECT_EQ (dialog.getTitleLabel().getBounds(), Rect (25, 0, 750, 100));
    EXPECT_EQ (dialog.getMessageViewport().getBounds(), Rect (25, 100, 750, 192));

    const auto a = dialog.getButton (0)->getBounds();
    const auto b = dialog.getButton (1)->getBounds();
    EXPECT_EQ (a.getRight(), 775) << "the first button is the rightmost";
    EXPECT_EQ (b.getRight(), a.getX());
    EXPECT_EQ (a.getY(), 370);
    EXPECT_EQ (a.getHeight(), 60);
    EXPECT_GT (a.getWidth(), 60);

    EXPECT_FALSE (dialog.getButton (0)->isConnectedOnRight());
    // B touches A, so it is flagged as connected on its right; A, at the edge, is not.
    EXPECT_TRUE (dialog.getButton (1)->isConnectedOnRight()) << "separator line at B's right edge";
}

TEST (DialogComponentTest, aButtonEndsTheModalStateWithItsIndex)
{
    DialogComponent dialog ("Title", "Message", { "A", "B" });
    EXPECT_EQ (clickAndReadResult (dialog, *dialog.getButton (1)), 1);
}

TEST (DialogComponentTest, longMessagesScrollInsideTheViewport)
{
    // 200 repetitions are taller than the viewport, while the label keeps the viewport's width, so
    // only vertical scrolling is needed.
    DialogComponent dialog ("Title", juce::String::repeatedString ("A long line of text. ", 200), { "Ok" });

    EXPECT_GT (dialog.getMessageLabel().getHeight(), dialog.getMessageViewport().getHeight());
    EXPECT_EQ (dialog.getMessageLabel().getWidth(), dialog.getMessageViewport().getWidth());
}

TEST (DialogComponentTest, paintsTheAccentBackgroundAndTheButtonRowLine)
{
    DialogComponent dialog ("Title", "Message", {});
    dialog.setColours (Palette::dialogAccent, Palette::dialogTitle, Palette::dialogText);

    const auto image = dialog.createComponentSnapshot (dialog.getLocalBounds(), true, 1.0f);
    // The background is the accent colour at brightness 0.5 and saturation 0.95; row 330 lies
    // above the button row line and row 350 does not show the background.
    const auto background = Palette::dialogAccent.withBrightness (0.5f).withSaturation (0.95f);
    EXPECT_EQ (image.getPixelAt (400, 330), background);
    EXPECT_NE (image.getPixelAt (400, 350), background);
    EXPECT_EQ (dialog.getTitleLabel().findColour (juce::Label::textColourId),
               Palette::dialogTitle.withSaturation (0.75f));
}

TEST (DialogPresenterTest, returnsThePressedButtonAndNeverStacksTheSameMessage)
{
    // runModal takes its answer before calling onShow, so the outer dialog takes 1. Inside it, a
    // repeat of "First" returns -1 without reaching the runner, "Second" takes 0, and the later
    // "First" takes the last 0.
    ScriptedModalRunner runner ({ 1, 0, 0 });
    DialogPresenter presenter (runner);
    int nestedSame = -2, nestedOther = -2;

    runner.onShow = [&] (DialogComponent& dialog)
    {
        // onShow also fires for the nested "Second" dialog; this guard keeps it from opening
        // further dialogs.
        if (dialog.getMessageLabel().getText() != "First")
            return;

        nestedSame = presenter.showDialog ("Again", "First", { "Ok" });
        nestedOther = presenter.showDialog ("Other", "Second", { "Ok" });
    };

    EXPECT_EQ (presenter.showDialog ("Title", "First", { "Yes", "No" }), 1);
    EXPECT_EQ (nestedSame, -1);
    EXPECT_EQ (nestedOther, 0);

    ASSERT_EQ (runner.shown.size(), 2u);
    EXPECT_EQ (runner.shown[0].title, "Title");
    EXPECT_EQ (runner.shown[0].buttons, juce::StringArray ({ "Yes", "No" }));
    EXPECT_EQ (runner.shown[1].message, "Second");

    EXPECT_EQ (presenter.showDialog ("Title", "First", { "Ok" }), 0) << "once closed, the message can be shown again";
}

TEST (VersionSelectorComponentTest, offersTheStageShowOnlyWhenAskedAndReturnsTheChoice)
{
    // The stage-show choice appears only when true is passed, giving 3 choices instead of 2.
    EXPECT_EQ (VersionSelectorComponent (false).getNumChoices(), 2);

    VersionSelectorComponent selector (true);
    ASSERT_EQ (selector.getNumChoices(), 3);
    EXPECT_EQ (selector.getTitleLabel().getText(), "Choose your flavor...");

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (Rect (25, 150, 750, 100).contains (selector.getChoice (i)->getBounds())) << i;

    EXPECT_LT (selector.getChoice (0)->getRight(), selector.getChoice (1)->getX());
    EXPECT_EQ (clickAndReadResult (selector, *selector.getChoice (2)), 2);
}

TEST (VersionSelectorComponentTest, thePresenterRunsItWithItsColours)
{
    // Answer 1, with the stage show left out, maps to SetupSource::hostVersion7.
    ScriptedModalRunner runner ({ 1 });
    DialogPresenter presenter (runner);
    juce::Colour titleColour;
    runner.onShow = [&] (DialogComponent& dialog)
    { titleColour = dialog.getTitleLabel().findColour (juce::Label::textColourId); };

    EXPECT_EQ (presenter.showVersionSelector (false), SetupSource::hostVersion7);
    // The presenter gives the selector the same title colour as a plain dialog: dialogTitle at
    // saturation 0.75.
    EXPECT_EQ (titleColour, Palette::dialogTitle.withSaturation (0.75f));
}
