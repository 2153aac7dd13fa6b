#pragma once

#include "controller/ProjectController.h"
#include "ui/preview/Preview.h"
#include "ui/sequencer/Sequencer.h"

/** Every command of the menus and keys in one table: its text, its shortcut and its action.
    Menus and keys reach them through the command manager.
*/
class EditorCommands : public juce::ApplicationCommandTarget
{
public:
    enum CommandIDs : juce::CommandID
    {
        newDocument = 1,
        loadDocument,
        saveDocumentAs,
        exportInputMap,
        exportOutputMaps,
        copyStep,
        pasteStep,
        clearStep,
        invertStep,
        previousStep,
        nextStep,
        toggleExperimentalMenu,
        undo,
        redo
    };

    EditorCommands (ProjectController& controller, Preview& preview, Sequencer& sequencer);

    /** The text a menu shows for a command: its name, then its shortcut when it has one. */
    juce::String getMenuText (juce::CommandID command);

    bool isActive (juce::CommandID command);

    /** Runs the command the key stands for; false when it stands for none. */
    bool runKey (const juce::KeyPress& key);

    /** Runs a command at once, when it is active. */
    void run (juce::CommandID command);

    /** The slices of the step copied last. */
    const SliceIds& getClipboard() const noexcept { return clipboard; }

    /** Called by the command that shows or hides the experimental menu. */
    std::function<void()> onToggleExperimentalMenu;

    //==============================================================================
    ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID command, juce::ApplicationCommandInfo& info) override;
    bool perform (const InvocationInfo& info) override;

private:
    juce::String describeEdit (juce::CommandID command) const;

    ProjectController& controller;
    Preview& preview;
    Sequencer& sequencer;
    SliceIds clipboard;
    juce::ApplicationCommandManager manager;

    JUCE_DECLARE_NON_COPYABLE (EditorCommands)
};
