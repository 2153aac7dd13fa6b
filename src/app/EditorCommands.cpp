/*
 * Keeps the editor's commands in a juce::ApplicationCommandManager, with this object as their only
 * target. getAllCommands and getCommandInfo describe the commands, and perform carries them out
 * against the controller, the preview and the sequencer. Menus read each command's text and state
 * through getMenuText and isActive, and both keys and menu items end in run, which goes through
 * the manager. Whether a command is active is worked out again on each call, so paste follows the
 * clipboard and undo and redo follow the controller's history.
 */
#include "EditorCommands.h"

namespace
{
    constexpr auto command = juce::ModifierKeys::commandModifier;
    constexpr auto shift = juce::ModifierKeys::shiftModifier;
}

EditorCommands::EditorCommands (ProjectController& controllerToUse, Preview& previewToUse, Sequencer& sequencerToUse)
    : controller (controllerToUse), preview (previewToUse), sequencer (sequencerToUse)
{
    // Registration calls getAllCommands and getCommandInfo, so the manager keeps the names and
    // default keys given here. Being the first target, this object receives every invocation.
    manager.registerAllCommandsForTarget (this);
    manager.setFirstCommandTarget (this);
}

void EditorCommands::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    commands.addArray ({ newDocument, loadDocument, saveDocumentAs, exportInputMap, exportOutputMaps, copyStep,
                         pasteStep, clearStep, invertStep, previousStep, nextStep, toggleExperimentalMenu, undo,
                         redo });
}

void EditorCommands::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    // The name serves as both the short name and the description, with no flags.
    const auto set = [&info] (const char* name, const char* category) { info.setInfo (name, name, category, 0); };

    switch (id)
    {
        case newDocument:
            set ("New", "File");
            break;
        case loadDocument:
            set ("Load", "File");
            break;
        case saveDocumentAs:
            set ("Save as...", "File");
            break;
        case exportInputMap:
            set ("Export Inputmap", "File");
            break;
        case exportOutputMaps:
            set ("Export Outputmap", "File");
            break;
        case copyStep:
            set ("Copy Step", "Edit");
            info.addDefaultKeypress ('c', command);
            break;
        case pasteStep:
            set ("Paste Step", "Edit");
            info.addDefaultKeypress ('v', command);
            // Paste stays inactive until a step has been copied.
            info.setActive (! clipboard.isEmpty());
            break;
        case clearStep:
            set ("Clear Step", "Edit");
            break;
        case invertStep:
            set ("Invert Step", "Edit");
            break;
        case previousStep:
            set ("Previous Step", "Steps");
            info.addDefaultKeypress (juce::KeyPress::leftKey, 0);
            break;
        case nextStep:
            set ("Next Step", "Steps");
            info.addDefaultKeypress (juce::KeyPress::rightKey, 0);
            break;
        case toggleExperimentalMenu:
            set ("Experimental Menu", "View");
            info.addDefaultKeypress ('x', command | shift);
            break;
        case undo:
            set ("Undo", "Edit");
            info.addDefaultKeypress ('z', command);
            // Undo is inactive while the controller has no undo description, and redo below
            // follows the same rule with the redo description.
            info.setActive (controller.getUndoDescription().isNotEmpty());
            break;
        case redo:
            set ("Redo", "Edit");
            info.addDefaultKeypress ('z', command | shift);
            // The menu text shows only the first of these two shortcuts.
            info.addDefaultKeypress ('y', command);
            info.setActive (controller.getRedoDescription().isNotEmpty());
            break;
        default:
            break;
    }
}

bool EditorCommands::perform (const InvocationInfo& info)
{
    switch (info.commandID)
    {
        case newDocument:
            controller.newDocument();
            return true;
        case loadDocument:
            controller.loadDocument();
            return true;
        case saveDocumentAs:
            controller.saveDocumentAs();
            return true;
        case exportInputMap:
            controller.exportInputMap();
            return true;
        case exportOutputMaps:
            controller.exportOutputMaps();
            return true;
        case copyStep:
            // Takes the slices of the controller's current step in its current sequence. Paste
            // later sets them on whichever step is current at that time.
            clipboard = controller.getStepSlices (controller.getCurrentSequence(), controller.getCurrentStep());
            return true;
        case pasteStep:
            controller.setCurrentStepSlices (SliceIds (clipboard));
            return true;
        case clearStep:
            controller.setCurrentStepSlices ({});
            return true;
        case invertStep:
            preview.invertStep();
            return true;
        case previousStep:
            controller.previousStep();
            return true;
        case nextStep:
            sequencer.stepForward();
            return true;
        case toggleExperimentalMenu:
            if (onToggleExperimentalMenu != nullptr)
                onToggleExperimentalMenu();
            return true;
        case undo:
            controller.undo();
            return true;
        case redo:
            controller.redo();
            return true;
        default:
            // False tells the manager that this target does not handle the id.
            return false;
    }
}

//==============================================================================
juce::String EditorCommands::getMenuText (juce::CommandID id)
{
    const auto* info = manager.getCommandForID (id);

    if (info == nullptr)
        return {};

    const auto keys = manager.getKeyMappings()->getKeyPressesAssignedToCommand (id);
    // trimEnd drops the space left when describeEdit returns nothing, so "Undo" with no edit stays
    // "Undo" before its shortcut is appended.
    const auto name = (info->shortName + " " + describeEdit (id)).trimEnd();
    return keys.isEmpty() ? name : name + " " + keys.getFirst().getTextDescription();
}

// Undo and redo name the edit they would take back or make again.
juce::String EditorCommands::describeEdit (juce::CommandID id) const
{
    if (id == undo)
        return controller.getUndoDescription();

    if (id == redo)
        return controller.getRedoDescription();

    return {};
}

bool EditorCommands::isActive (juce::CommandID id)
{
    // isCommandActive asks getCommandInfo again, so the answer reflects the clipboard and edit
    // history at this moment.
    return isCommandActive (id);
}

bool EditorCommands::runKey (const juce::KeyPress& key)
{
    const auto id = manager.getKeyMappings()->findCommandForKeyPress (key);

    // Command ids start at 1, so 0 means the key maps to no command.
    if (id == 0)
        return false;

    // Returns true once the key is mapped, even if the command is inactive and does not run.
    run (id);
    return true;
}

void EditorCommands::run (juce::CommandID id)
{
    // The invocation is synchronous, and the manager checks that the command is active before
    // calling perform.
    manager.invokeDirectly (id, false);
}
