#pragma once

#include "Disk.h"
#include "SetupSource.h"
#include "UserFolders.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

/** Everything the program's logic needs from the world around it: the user's folders, the time,
    the state of the mouse and keyboard, the announcing of achievements, and the messages,
    questions and file choosers through which it talks to the user.

    The objects that need it are given one at construction. The program runs on the desktop's
    own implementation; tests give one that answers at once.

    Calls whose names begin with "ask" or "choose" wait until the user has answered; all others
    return at once.
*/
class Environment
{
public:
    virtual ~Environment() = default;

    //==============================================================================
    virtual UserFolders getUserFolders() = 0;

    /** Where files are written. Safe to use from any thread. */
    virtual Disk& getDisk() = 0;

    /** Milliseconds since 1970-01-01 UTC. */
    virtual juce::int64 getMillisecondsNow() = 0;

    /** The mouse pointer's position in desktop coordinates. */
    virtual juce::Point<float> getMousePosition() = 0;

    virtual bool isSpaceBarDown() = 0;

    /** Shows the banner of an unlocked achievement in the program's active window. False when
        none of its windows is active, so that nobody would see it. */
    virtual bool announceAchievement (const juce::String& title, const juce::String& description) = 0;

    /** Shows that the program is busy with what it does next, until the message loop runs
        again: for work that may keep the window still for longer than a moment. */
    virtual void showBusy() = 0;

    //==============================================================================
    /** Shows a message with a row of buttons and returns the index of the pressed one, in the
        order the texts were given; -1 when the message was dismissed or is already on screen. */
    virtual int askUser (const juce::String& title, const juce::String& message,
                         const juce::StringArray& buttonTexts) = 0;

    /** Asks which host version to link, offering the stage show too when asked to. */
    virtual SetupSource askSetupSource (bool offerStageShow) = 0;

    /** Each returns nothing when the user cancels. */
    virtual std::optional<juce::File> chooseFileToOpen (const juce::String& title, const juce::File& folder,
                                                        const juce::String& patterns) = 0;

    /** The chooser itself asks before an existing file is overwritten. The start may also be a
        file, whose name the chooser then offers. */
    virtual std::optional<juce::File> chooseFileToSave (const juce::String& title, const juce::File& folder,
                                                        const juce::String& patterns) = 0;

    virtual std::optional<juce::File> chooseFolder (const juce::String& title, const juce::File& folder) = 0;
};
