/*
 * Stands in for the program's file choosers in tests. Constructing it installs it as the current
 * FileDialogs, and destroying it clears that. Each of the three choose calls builds a Request, and
 * answer() appends it to requests before popping the front of answers. Tests fill answers
 * beforehand and read requests afterwards.
 */
#pragma once

#include "ui/dialogs/FileDialogs.h"

#include <deque>

/** Answers the program's file choosers while it exists: each request is recorded and gets the
    next scripted file (nothing, as if cancelled, when none is left).
*/
class ScriptedFileDialogs : public FileDialogs
{
public:
    struct Request
    {
        bool save;
        juce::String title;
        juce::File folder;
        juce::String patterns;
        /* Only chooseFolder sets this, and it also leaves patterns empty and save false. */
        bool forFolder = false;
    };

    explicit ScriptedFileDialogs (std::deque<std::optional<juce::File>> answersToGive = {})
        : answers (std::move (answersToGive))
    {
        FileDialogs::setCurrent (this);
    }

    ~ScriptedFileDialogs() override { FileDialogs::setCurrent (nullptr); }

    std::optional<juce::File> chooseFileToOpen (const juce::String& title, const juce::File& folder,
                                                const juce::String& patterns) override
    {
        return answer ({ false, title, folder, patterns });
    }

    std::optional<juce::File> chooseFileToSave (const juce::String& title, const juce::File& folder,
                                                const juce::String& patterns) override
    {
        return answer ({ true, title, folder, patterns });
    }

    std::optional<juce::File> chooseFolder (const juce::String& title, const juce::File& folder) override
    {
        return answer ({ false, title, folder, {}, true });
    }

    std::deque<std::optional<juce::File>> answers;
    std::vector<Request> requests;

private:
    std::optional<juce::File> answer (Request request)
    {
        /* The request is recorded before an answer is picked, so calls made after the script runs
           out still show up. */
        requests.push_back (std::move (request));

        if (answers.empty())
            return std::nullopt;

        auto result = answers.front();
        answers.pop_front();
        return result;
    }
};
