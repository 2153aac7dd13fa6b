#include "MainContentComponent.h"

#include "PanelLayout.h"

#include <ProductInfo.h>

namespace
{
    enum MenuIndex
    {
        fileMenu,
        editMenu,
        experimentalMenu
    };

    /** A menu item: its number in its menu and the command it runs; 0 for a separator. */
    struct MenuEntry
    {
        int item;
        juce::CommandID command;
    };

    const MenuEntry fileEntries[] = {
        { 1, EditorCommands::newDocument },      {}, { 2, EditorCommands::loadDocument },
        { 3, EditorCommands::saveDocumentAs },   {}, { 4, EditorCommands::exportInputMap },
        { 5, EditorCommands::exportOutputMaps }, {},
    };

    const MenuEntry editEntries[] = {
        { 5, EditorCommands::undo },       { 6, EditorCommands::redo },      {},
        { 1, EditorCommands::copyStep },   { 2, EditorCommands::pasteStep }, { 3, EditorCommands::clearStep },
        { 4, EditorCommands::invertStep },
    };

    // The program's version closes the File menu, shown disabled: it runs nothing.
    constexpr int versionItem = 6;

    template <size_t size>
    juce::CommandID findCommand (const MenuEntry (&entries)[size], int item)
    {
        for (const auto& entry : entries)
            if (entry.item == item)
                return entry.command;

        return 0;
    }
}

MainContentComponent::MainContentComponent (ProjectController& controllerToShow, Environment& environment)
    : controller (controllerToShow)
{
    setLookAndFeel (&lookAndFeel);

    buildCanvas (environment);

    zoomControl = std::make_unique<ZoomControlComponent> (*zoomport);
    addAndMakeVisible (*zoomControl);

    sequencer = std::make_unique<Sequencer> (controller);
    addAndMakeVisible (*sequencer);

    outline = std::make_unique<OutlineComponent> (10);
    addAndMakeVisible (*outline);
    auto browser = std::make_unique<StageBrowserComponent> (controller);
    stageBrowser = browser.get();
    outline->setContent (std::move (browser));

    factoryView = std::make_unique<FactoryView> (controller);
    addAndMakeVisible (*factoryView);
    factoryView->onFoldChanged = [this] (bool shown) { showFactory (shown); };

    saveWarning = std::make_unique<SaveWarningBar> (controller);
    addChildComponent (*saveWarning);

    setupRefusal = std::make_unique<SetupRefusalBar> (controller);
    addChildComponent (*setupRefusal);

    // Over the save warning: an export shows for a few seconds only, the warning comes back.
    exportBar = std::make_unique<ExportBar> (controller);
    addChildComponent (*exportBar);

    commands = std::make_unique<EditorCommands> (controller, *preview, *sequencer);
    commands->onToggleExperimentalMenu = [this] { toggleExperimentalMenu(); };

    menuBar.setModel (this);
    addAndMakeVisible (menuBar);

    setStartUpSize();

    // Linking tells every view of the loaded document, but only when there is a setup to link:
    // the sequencer reads the document first. The canvas then fits the window it has by now.
    sequencer->stepChanged();
    controller.linkOutputSetup();
    zoomport->fitToView (1.0f);

    setWantsKeyboardFocus (true);
    startTimer (1000);
}

MainContentComponent::~MainContentComponent()
{
    removeKeyListener (zoomport.get());
    removeKeyListener (grid);
    menuBar.setModel (nullptr);
    stopTimer();
    setLookAndFeel (nullptr);
}

void MainContentComponent::buildCanvas (Environment& environment)
{
    auto slicePreview = std::make_unique<Preview> (controller);
    preview = slicePreview.get();

    auto overlay = std::make_unique<ResizableGridComponent> (controller);
    grid = overlay.get();
    addKeyListener (grid);

    // The grid shows only while the factory is open.
    auto canvasContainer = std::make_unique<CanvasContainer>();
    canvas = canvasContainer.get();
    canvas->addAndMakeVisible (slicePreview.release());
    canvas->addChildComponent (overlay.release());

    // The zoomport goes in first so that every other panel floats over the canvas. It is the last
    // key listener added, so it sees the keys first.
    zoomport = std::make_unique<ZoomportComponent> (environment);
    addAndMakeVisible (*zoomport);
    zoomport->setContent (std::move (canvasContainer));
    zoomport->addFollower (preview);
    addKeyListener (zoomport.get());
}

void MainContentComponent::setStartUpSize()
{
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
    {
        const auto area = (display->userArea.toFloat() * 0.75f).getSmallestIntegerContainer();
        setSize (area.getWidth(), area.getHeight());
    }
}

//==============================================================================
void MainContentComponent::resized()
{
    const auto layout = PanelLayout::compute (getWidth(), getHeight(),
                                              juce::LookAndFeel::getDefaultLookAndFeel().getDefaultMenuBarHeight());
    menuBar.setBounds (layout.menuBar);
    stageBrowser->setContentSize (layout.browserContentSize.x, layout.browserContentSize.y);
    outline->setTopLeftPosition (layout.browserTopLeft);
    zoomControl->setBounds (layout.zoomControl);
    factoryView->setContentSize (layout.factoryContentSize.x, layout.factoryContentSize.y);
    factoryView->setTopLeftPosition (layout.factoryTopLeft);
    sequencer->setBounds (layout.sequencer);
    saveWarning->setBounds (layout.notice);
    setupRefusal->setBounds (layout.setupNotice);
    exportBar->setBounds (layout.notice);
    zoomport->setBounds (layout.zoomport);

    takeKeyboardFocus();
}

void MainContentComponent::takeKeyboardFocus()
{
    // A dialog or file chooser that is open keeps the keys: the user may be typing into it.
    if (isShowing() && ! isCurrentlyBlockedByAnotherModalComponent())
        grabKeyboardFocus();
}

void MainContentComponent::showFactory (bool shown)
{
    grid->setVisible (shown);
    preview->setShowCentres (shown);
    controller.getFactory().setFactoryShown (shown);
}

void MainContentComponent::timerCallback()
{
    // A one-shot: by now the window is on screen and can take the focus.
    takeKeyboardFocus();

    stopTimer();
}

bool MainContentComponent::keyPressed (const juce::KeyPress& key)
{
    // The system's close shortcut goes on to the window, which closes as from its button.
    if (key == juce::KeyPress (juce::KeyPress::F4Key, juce::ModifierKeys::altModifier, 0))
        return false;

    commands->runKey (key);

    // Keys stop here, and the focus comes back, so the arrows keep working after a click on a panel.
    grabKeyboardFocus();
    return true;
}

void MainContentComponent::toggleExperimentalMenu()
{
    experimentalMenuShown = ! experimentalMenuShown;
    menuBar.menuBarItemsChanged (this);
}

//==============================================================================
juce::StringArray MainContentComponent::getMenuBarNames()
{
    juce::StringArray names { "File", "Edit" };

    if (experimentalMenuShown)
        names.add ("Experimental");

    return names;
}

juce::PopupMenu MainContentComponent::getMenuForIndex (int topLevelMenuIndex, const juce::String&)
{
    juce::PopupMenu menu;

    const auto addEntries = [this, &menu] (const auto& entries)
    {
        for (const auto& entry : entries)
        {
            if (entry.command == 0)
                menu.addSeparator();
            else
                menu.addItem (entry.item, commands->getMenuText (entry.command), commands->isActive (entry.command));
        }
    };

    if (topLevelMenuIndex == fileMenu)
    {
        addEntries (fileEntries);
        menu.addItem (versionItem, "v" + juce::String (ProductInfo::version), false);
    }
    else if (topLevelMenuIndex == editMenu)
    {
        addEntries (editEntries);
    }
    else if (topLevelMenuIndex == experimentalMenu && experimentalMenuShown)
    {
        menu.addItem (1, "I'm sorry Mario, but our princess is in another castle", false);
    }

    return menu;
}

void MainContentComponent::menuItemSelected (int menuItemID, int topLevelMenuIndex)
{
    const auto command = topLevelMenuIndex == fileMenu   ? findCommand (fileEntries, menuItemID)
                         : topLevelMenuIndex == editMenu ? findCommand (editEntries, menuItemID)
                                                         : 0;

    if (command != 0)
        commands->run (command);
}
