#pragma once

#include "ScriptedDisk.h"
#include "TemporaryHome.h"
#include "core/Environment.h"

#include <deque>
#include <vector>

/** An environment that answers at once with what the test sets, and records what the program
    asked and announced. Its user folders are those of the current temporary home, its clock
    stands still until moved, and no window is active until the test says so.
*/
class ScriptedEnvironment : public Environment
{
public:
    struct Question
    {
        juce::String title, message;
        juce::StringArray buttons;
    };

    struct ChooserRequest
    {
        bool save;
        juce::String title;
        juce::File folder;
        juce::String patterns;
        bool forFolder = false;
    };

    struct Announcement
    {
        juce::String title, description;
    };

    ScriptedEnvironment() : folders (TemporaryHome::getCurrent().getUserFolders()) {}

    void advance (juce::int64 milliseconds) { now += milliseconds; }

    //==============================================================================
    UserFolders getUserFolders() override { return folders; }
    Disk& getDisk() override { return disk; }
    juce::int64 getMillisecondsNow() override { return now; }
    juce::Point<float> getMousePosition() override { return mousePosition; }
    bool isSpaceBarDown() override { return spaceBarDown; }
    void showBusy() override { ++timesShownBusy; }

    bool announceAchievement (const juce::String& title, const juce::String& description) override
    {
        if (! windowActive)
            return false;

        announced.push_back ({ title, description });
        return true;
    }

    /** The next scripted answer, -1 (as if dismissed) when none is left. */
    int askUser (const juce::String& title, const juce::String& message, const juce::StringArray& buttons) override
    {
        questions.push_back ({ title, message, buttons });

        if (onAsk != nullptr)
            onAsk (questions.back());

        return takeNext (answers, -1);
    }

    SetupSource askSetupSource (bool offerStageShow) override
    {
        setupSourceOffers.push_back (offerStageShow);

        if (onAskSetupSource != nullptr)
            onAskSetupSource();

        return takeNext (setupSources, SetupSource::none);
    }

    std::optional<juce::File> chooseFileToOpen (const juce::String& title, const juce::File& folder,
                                                const juce::String& patterns) override
    {
        return choose ({ false, title, folder, patterns });
    }

    std::optional<juce::File> chooseFileToSave (const juce::String& title, const juce::File& folder,
                                                const juce::String& patterns) override
    {
        return choose ({ true, title, folder, patterns });
    }

    std::optional<juce::File> chooseFolder (const juce::String& title, const juce::File& folder) override
    {
        return choose ({ false, title, folder, {}, true });
    }

    //==============================================================================
    UserFolders folders;
    ScriptedDisk disk;
    juce::int64 now = 1600000000000;
    juce::Point<float> mousePosition;
    bool spaceBarDown = false;
    int timesShownBusy = 0;

    bool windowActive = false;
    std::vector<Announcement> announced;

    std::deque<int> answers;
    std::vector<Question> questions;
    std::function<void (const Question&)> onAsk;

    std::deque<SetupSource> setupSources;
    std::vector<bool> setupSourceOffers;

    /** Called while the question is open, as things happening behind a dialog. */
    std::function<void()> onAskSetupSource;

    /** Files given to the choosers in turn; nothing (as if cancelled) when none is left. */
    std::deque<std::optional<juce::File>> chosenFiles;
    std::vector<ChooserRequest> chooserRequests;

private:
    template <typename Value>
    static Value takeNext (std::deque<Value>& queue, Value fallback)
    {
        if (queue.empty())
            return fallback;

        auto value = queue.front();
        queue.pop_front();
        return value;
    }

    std::optional<juce::File> choose (ChooserRequest request)
    {
        chooserRequests.push_back (std::move (request));
        return takeNext (chosenFiles, std::optional<juce::File>());
    }
};
