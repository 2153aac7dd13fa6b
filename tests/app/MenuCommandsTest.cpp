/*
 * Drives the File, Edit and Experimental menus of the main content through a scene linked to one
 * screen with slices 31, 32 and 33. Each test reads the menus' items or selects items by menu
 * index and item id, then checks the controller, clipboard and achievement counts. A scripted
 * environment answers the file choosers: when its chosenFiles list is empty, the chooser counts as
 * cancelled. A listener counts step and setup notifications so a test can tell whether a command
 * reached the views.
 */
#include "ContentScene.h"
#include "setup/HostFiles.h"

#include "support/JucePrinters.h"

#include <gtest/gtest.h>

namespace
{
    // A flattened menu entry. Equality covers id, text and enabled state, so EXPECT_EQ on whole
    // vectors shows which entry differs.
    struct MenuItem
    {
        int id;
        juce::String text;
        bool enabled;

        bool operator== (const MenuItem& other) const
        {
            return id == other.id && text == other.text && enabled == other.enabled;
        }
    };

    // Google Test finds this printer by argument-dependent lookup in the same namespace and uses
    // it to print failing MenuItems readably.
    void PrintTo (const MenuItem& item, std::ostream* os)
    {
        *os << "{ " << item.id << ", \"" << item.text << "\", " << (item.enabled ? "enabled" : "disabled") << " }";
    }

    /** The items of a menu in order; a separator reads as id -1. */
    std::vector<MenuItem> itemsOf (const juce::PopupMenu& menu)
    {
        std::vector<MenuItem> items;

        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            // The comparison ignores tick marks, so this check makes sure no entry carries one.
            EXPECT_FALSE (item.isTicked);
            // A separator becomes { -1, {}, true }, which matches the separator rows written into
            // the expected lists.
            items.push_back (item.isSeparator ? MenuItem { -1, {}, true }
                                              : MenuItem { item.itemID, item.text, item.isEnabled });
        }

        return items;
    }

    // Counts the controller's stepChanged and setupChanged callbacks, so a test can compare the
    // counts before and after a command.
    struct ViewCounter : public ProjectController::Listener
    {
        void stepChanged() override { ++steps; }
        void setupChanged() override { ++setups; }
        int steps = 0, setups = 0;
    };

    struct MenuCommandsTest : public ::testing::Test
    {
        // The constructor body runs after every member is built, so the controller and the counter
        // both exist here. The destructor body runs before any member is destroyed, so the
        // listener is removed while the controller still lives.
        MenuCommandsTest() { controller.addListener (&views); }
        ~MenuCommandsTest() override { controller.removeListener (&views); }

        // The preferences must be written before the scene is made, because the scene links the
        // host setup as it is created.
        static std::unique_ptr<ContentScene> createLinkedScene()
        {
            HostFiles::writePreferences (7, HostFiles::setup ({ { 3, { 31, 32, 33 } } }));
            return std::make_unique<ContentScene>();
        }

        // menuItemSelected takes the item id first and the menu index second, the reverse of this
        // helper's order.
        void select (int menu, int item) { content->menuItemSelected (item, menu); }
        int count (const Achievement& achievement) { return scene->project.countOf (achievement); }

        // Menu indexes: file is 0 and edit is 1. The Experimental menu is index 2 and is passed as
        // a plain number.
        enum
        {
            file,
            edit
        };

        // Declared first, because content, controller and environment below are references into
        // the scene and are initialised in declaration order.
        std::unique_ptr<ContentScene> scene = createLinkedScene();
        MainContentComponent* content = &scene->content;
        ProjectController& controller = scene->controller;
        ScriptedEnvironment& environment = scene->project.environment;
        ViewCounter views;
    };
}

TEST_F (MenuCommandsTest, theMenusHoldTheirItemsInOrderAndPasteOnlyWithSomethingCopied)
{
    const std::vector<MenuItem> fileItems {
        { 1, "New", true },
        { -1, {}, true },
        { 2, "Load", true },
        { 3, "Save as...", true },
        { -1, {}, true },
        { 4, "Export Inputmap", true },
        { 5, "Export Outputmap", true },
        { -1, {}, true },
        { 6, "v3.2.3", false },
    };
    EXPECT_EQ (itemsOf (content->getMenuForIndex (file, "File")), fileItems);

    // Gives the shortcut text that the menu appends to an item, for a command key plus any extra
    // modifiers.
    const auto ctrl = [] (char key, int extra = 0)
    { return juce::KeyPress (key, juce::ModifierKeys::commandModifier | extra, 0).getTextDescription(); };

    // Undo is enabled only when an undo description is given, and its text then carries that
    // description. Redo stays disabled in every state these tests reach.
    const auto editItems = [&] (bool pasteEnabled, const juce::String& undo = {})
    {
        return std::vector<MenuItem> {
            { 5, (undo.isEmpty() ? "Undo " : "Undo " + undo + " ") + ctrl ('z'), undo.isNotEmpty() },
            { 6, "Redo " + ctrl ('z', juce::ModifierKeys::shiftModifier), false },
            { -1, {}, true },
            { 1, "Copy Step " + juce::KeyPress ('c', juce::ModifierKeys::commandModifier, 0).getTextDescription(),
              true },
            { 2, "Paste Step " + juce::KeyPress ('v', juce::ModifierKeys::commandModifier, 0).getTextDescription(),
              pasteEnabled },
            { 3, "Clear Step", true },
            { 4, "Invert Step", true },
        };
    };
    EXPECT_EQ (itemsOf (content->getMenuForIndex (edit, "Edit")), editItems (false));

    // Setting the slices leaves "Set Step" as the undo description. Copying a step with a slice in
    // it enables Paste.
    controller.setCurrentStepSlices ({ 31 });
    select (edit, 1);
    EXPECT_EQ (itemsOf (content->getMenuForIndex (edit, "Edit")), editItems (true, "Set Step"));

    // Step 5 is empty, and copying it disables Paste again. So Paste depends on whether the
    // clipboard holds slices, not on whether a copy happened.
    controller.selectStep (5);
    select (edit, 1);
    EXPECT_EQ (itemsOf (content->getMenuForIndex (edit, "Edit")), editItems (false, "Set Step"))
        << "an empty step was copied";

    EXPECT_TRUE (itemsOf (content->getMenuForIndex (2, "Experimental")).empty()) << "hidden without the flag";
    // Command+Shift+X reveals the Experimental menu, which then holds one disabled item.
    content->keyPressed (
        juce::KeyPress ('x', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0));
    EXPECT_EQ (itemsOf (content->getMenuForIndex (2, "Experimental")),
               std::vector<MenuItem> ({ { 1, "I'm sorry Mario, but our princess is in another castle", false } }));
}

TEST_F (MenuCommandsTest, editCommandsCopyPasteClearAndInvertTheCurrentStep)
{
    // Copies {32, 31} from step 0 and pastes it into step 2. The order of the slices is kept.
    controller.setCurrentStepSlices ({ 32, 31 });
    select (edit, 1);
    controller.selectStep (2);
    select (edit, 2);
    EXPECT_EQ (controller.getStepSlices (0, 2), SliceIds ({ 32, 31 }));

    // Invert takes the complement within the setup's three slices: {31, 32, 33} minus {32, 31}
    // leaves {33}.
    select (edit, 4);
    EXPECT_EQ (controller.getStepSlices (0, 2), SliceIds ({ 33 }));

    select (edit, 3);
    EXPECT_TRUE (controller.getStepSlices (0, 2).isEmpty());
    EXPECT_EQ (content->getStepClipboard(), SliceIds ({ 32, 31 })) << "clearing leaves the clipboard";

    // Item 9 exists in neither menu, so selecting it must send no step notification.
    const auto before = views.steps;
    select (edit, 9);
    select (file, 9);
    EXPECT_EQ (views.steps, before) << "unknown items do nothing";
}

TEST_F (MenuCommandsTest, undoAndRedoRunFromTheMenuAndTheirKeys)
{
    const auto key = [this] (char c, int extra = 0)
    { content->keyPressed (juce::KeyPress (c, juce::ModifierKeys::commandModifier | extra, 0)); };

    // Two undoable edits are made. Undo reverses the later one (the rename) first, and redo then
    // brings them back in their original order.
    controller.setCurrentStepSlices ({ 31 });
    controller.renameSequence ("Intro");

    key ('z');
    EXPECT_EQ (controller.getSequenceName(), "Sequence 1");
    select (edit, 5);
    EXPECT_TRUE (controller.getStepSlices (0, 0).isEmpty());

    // Command+Shift+Z and Command+Y both redo: the first restores the slices, the second the name.
    key ('z', juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (controller.getStepSlices (0, 0), SliceIds ({ 31 }));
    key ('y');
    EXPECT_EQ (controller.getSequenceName(), "Intro");

    // Undoing the rename and redoing it from the menu ends with the rename in place and nothing
    // left to redo.
    select (edit, 5);
    select (edit, 6);
    EXPECT_EQ (controller.getSequenceName(), "Intro");
    EXPECT_TRUE (controller.getRedoDescription().isEmpty());
}

TEST_F (MenuCommandsTest, newTwiceUsesTheSameFileAndCountsBothTimes)
{
    controller.setCurrentStepSlices ({ 31 });
    select (edit, 1);

    // Runs New twice. The test expects the same document file, both achievements counted twice,
    // the setup linked again (one screen), and the clipboard kept.
    select (file, 1);
    const auto first = controller.getDataManager().getDocumentFile();
    select (file, 1);

    EXPECT_EQ (controller.getDataManager().getDocumentFile(), first);
    EXPECT_EQ (count (Achievements::doubleDigits), 2);
    EXPECT_EQ (count (Achievements::tripleDigits), 2);
    EXPECT_EQ (controller.getScreens().size(), 1) << "the new document is linked";
    EXPECT_EQ (content->getStepClipboard(), SliceIds ({ 31 })) << "the clipboard survives New";
}

TEST_F (MenuCommandsTest, aCancelledLoadKeepsTheDocumentButLinksAgain)
{
    // The chooser gets no answer: cancelled.
    controller.setCurrentStepSlices ({ 31 });
    // Moves off step 0 first, so the test can see that linking again returns to the first step.
    controller.selectStep (3);
    const auto documentFile = controller.getDataManager().getDocumentFile();
    const auto setups = views.setups;

    // Load with no chosen file: one chooser request, the same document and slices, and one more
    // setupChanged notification from linking again.
    select (file, 2);

    EXPECT_EQ (environment.chooserRequests.size(), 1u);
    EXPECT_EQ (controller.getDataManager().getDocumentFile(), documentFile);
    EXPECT_EQ (controller.getStepSlices (0, 0), SliceIds ({ 31 }));
    EXPECT_EQ (controller.getCurrentStep(), 0) << "linking goes back to the first step";
    EXPECT_EQ (views.setups, setups + 1);
}

TEST_F (MenuCommandsTest, saveAsCountsBeforeTheChooserOpensEvenWhenCancelled)
{
    // The first Save As is cancelled, yet the achievement is already counted. The second is given
    // a file and becomes the document's file.
    select (file, 3);
    EXPECT_EQ (environment.chooserRequests.size(), 1u);
    EXPECT_EQ (count (Achievements::trustTheProcess), 1);

    const auto target = HostFiles::documents().getChildFile ("show.xml");
    environment.chosenFiles.push_back (target);
    select (file, 3);
    EXPECT_EQ (controller.getDataManager().getDocumentFile(), target);
    EXPECT_EQ (count (Achievements::trustTheProcess), 2);
}

// No preferences are written here, so there is no setup to link. The listener is added after the
// edits, so only the notifications from New are counted.
TEST (MenuCommandsWithoutSetupTest, aNewDocumentIsShownEvenWithNoSetupToLink)
{
    ContentScene scene;
    auto& content = scene.content;
    auto& controller = scene.controller;
    controller.selectSequence (4);
    controller.renameSequence ("Chorus");
    controller.selectStep (7);
    ViewCounter views;
    controller.addListener (&views);

    // New resets the sequence and step to 0 and refreshes the sequencer's name field, even with
    // nothing to link.
    content.menuItemSelected (1, 0);
    controller.removeListener (&views);

    EXPECT_EQ (controller.getCurrentSequence(), 0);
    EXPECT_EQ (controller.getCurrentStep(), 0);
    EXPECT_EQ (views.setups, 1);
    EXPECT_EQ (content.getSequencer().getNameField().getText(), "Sequence 1") << "the sequencer shows the new document";
}

TEST (MenuExportTest, bothExportsWriteThroughTheirChoosersAndShareTheFolder)
{
    // The composition is 400 x 300, and the exported input map must have exactly these bounds.
    HostFiles::writePreferences (7, HostFiles::setup ({ { 3, { 31, 32 } } }, 400, 300));
    ContentScene scene;
    auto& content = scene.content;
    auto& environment = scene.project.environment;

    const auto folder = TemporaryHome::getCurrent().getFolder().getChildFile ("maps");
    folder.createDirectory();
    environment.chosenFiles.push_back (folder.getChildFile ("input.png"));
    // The input map's chooser opens on the desktop with the default file name, and the image is
    // written to the file that was chosen.
    content.menuItemSelected (4, 0);

    ASSERT_EQ (environment.chooserRequests.size(), 1u);
    EXPECT_EQ (environment.chooserRequests[0].folder,
               TemporaryHome::getCurrent().getUserFolders().desktop.getChildFile ("AdvancedOutput.png"));
    const auto image = juce::ImageFileFormat::loadFrom (folder.getChildFile ("input.png"));
    EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (400, 300));

    // The output maps' chooser asks for a folder. It opens where the input map was written, even
    // though this export is cancelled.
    content.menuItemSelected (5, 0); // cancelled
    ASSERT_EQ (environment.chooserRequests.size(), 2u);
    EXPECT_TRUE (environment.chooserRequests[1].forFolder);
    EXPECT_EQ (environment.chooserRequests[1].folder, folder) << "the input map's folder is remembered";
}
