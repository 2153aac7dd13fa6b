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
            dialog.setVisible (true);
            return dialog.runModalLoop();
        }
    };

    NestedLoopRunner nestedLoopRunner;
}

DialogPresenter& DialogPresenter::getInstance()
{
    static DialogPresenter instance;
    return instance;
}

DialogPresenter::DialogPresenter()
    : accentColour (Palette::dialogAccent), titleColour (Palette::dialogTitle), textColour (Palette::dialogText),
      modalRunner (&nestedLoopRunner)
{
}

void DialogPresenter::setModalRunner (ModalRunner* runner)
{
    modalRunner = runner != nullptr ? runner : &nestedLoopRunner;
}

int DialogPresenter::run (DialogComponent& dialog)
{
    dialog.setColours (accentColour, titleColour, textColour);
    return modalRunner->runModal (dialog);
}

int DialogPresenter::showDialog (const juce::String& title, const juce::String& message,
                                 const juce::StringArray& buttonTexts)
{
    if (message.isNotEmpty() && message == messageOnScreen)
        return -1;

    messageOnScreen = message;
    const auto result = [&]
    {
        DialogComponent dialog (title, message, buttonTexts);
        return run (dialog);
    }();
    messageOnScreen.clear();

    return result;
}

int DialogPresenter::showVersionSelector (bool offerStageShow)
{
    VersionSelectorComponent selector (offerStageShow);
    return run (selector);
}
