/*
 * Colours the program's dialogs with the dialog palette, runs them through a ModalRunner and turns
 * their modal results into answers. The default constructor uses a nested modal loop. showDialog
 * suppresses a repeat of the message already on screen, and showVersionSelector maps the
 * selector's choice onto a SetupSource.
 */
#include "DialogPresenter.h"

#include "DialogComponent.h"
#include "VersionSelectorComponent.h"
#include "style/Palette.h"

namespace
{
    struct NestedLoopRunner : public ModalRunner
    {
        int runModal (DialogComponent& dialog) override
        {
            // The dialog is shown first, then runModalLoop blocks until the dialog calls
            // exitModalState, whose argument becomes the return value.
            dialog.setVisible (true);
            return dialog.runModalLoop();
        }
    };

    NestedLoopRunner nestedLoopRunner;
}

DialogPresenter::DialogPresenter() : DialogPresenter (nestedLoopRunner) {}

DialogPresenter::DialogPresenter (ModalRunner& runner) : modalRunner (runner) {}

int DialogPresenter::run (DialogComponent& dialog)
{
    dialog.setColours (Palette::dialogAccent, Palette::dialogTitle, Palette::dialogText);
    return modalRunner.runModal (dialog);
}

int DialogPresenter::showDialog (const juce::String& title, const juce::String& message,
                                 const juce::StringArray& buttonTexts)
{
    // An empty message is never treated as a repeat.
    if (message.isNotEmpty() && message == messageOnScreen)
        return -1;

    messageOnScreen = message;
    const auto result = [&]
    {
        // The lambda scopes the dialog so it is destroyed before messageOnScreen is cleared.
        DialogComponent dialog (title, message, buttonTexts);
        return run (dialog);
    }();
    messageOnScreen.clear();

    return result;
}

SetupSource DialogPresenter::showVersionSelector (bool offerStageShow)
{
    VersionSelectorComponent selector (offerStageShow);

    switch (run (selector))
    {
        case VersionSelectorComponent::version6:
            return SetupSource::hostVersion6;
        case VersionSelectorComponent::version7:
            return SetupSource::hostVersion7;
        case VersionSelectorComponent::stageShow:
            return SetupSource::stageShow;
        // Any other modal result gives none, including one that a test runner returns outside 0 to
        // 2.
        default:
            return SetupSource::none;
    }
}
