#pragma once

#include "ui/dialogs/DialogComponent.h"
#include "ui/dialogs/ModalRunner.h"

#include <deque>

/** Answers dialogs without a modal loop: each dialog is recorded and gets the next scripted
    answer (-1, as if dismissed, when none is left).
*/
class ScriptedModalRunner : public ModalRunner
{
public:
    struct Shown
    {
        juce::String title, message;
        juce::StringArray buttons;
    };

    explicit ScriptedModalRunner (std::deque<int> answersToGive = {}) : answers (std::move (answersToGive)) {}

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
