#pragma once

#include "ui/dialogs/DialogComponent.h"
#include "ui/dialogs/DialogPresenter.h"

#include <deque>

/** Answers the program's dialogs without a modal loop while it exists: each dialog is
    recorded and gets the next scripted answer (-1, as if dismissed, when none is left).
*/
class ScriptedModalRunner : public ModalRunner
{
public:
    struct Shown
    {
        juce::String title, message;
        juce::StringArray buttons;
    };

    explicit ScriptedModalRunner (std::deque<int> answersToGive = {}) : answers (std::move (answersToGive))
    {
        DialogPresenter::getInstance().setModalRunner (this);
    }

    ~ScriptedModalRunner() override { DialogPresenter::getInstance().setModalRunner (nullptr); }

    int runModal (DialogComponent& dialog) override
    {
        Shown record { dialog.getTitleLabel().getText(), dialog.getMessageLabel().getText(), {} };

        for (int i = 0; i < dialog.getNumButtons(); ++i)
            record.buttons.add (dialog.getButton (i)->getButtonText());

        shown.push_back (record);

        auto answer = -1;

        if (! answers.empty())
        {
            answer = answers.front();
            answers.pop_front();
        }

        if (onShow != nullptr)
            onShow (dialog);

        return answer;
    }

    /** Called with every dialog while it is up, for checks of its layout and contents. */
    std::function<void (DialogComponent&)> onShow;

    std::deque<int> answers;
    std::vector<Shown> shown;
};
