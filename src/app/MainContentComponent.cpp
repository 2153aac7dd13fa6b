#include "MainContentComponent.h"

#include "PanelLayout.h"
#include "export/PixelMapExport.h"

#include <ProductInfo.h>

MainContentComponent::MainContentComponent()
{
    setLookAndFeel (&lookAndFeel);

    // Views are told of changes in the order they register: the preview first.
    auto slicePreview = std::make_unique<Preview>();
    preview = slicePreview.get();
    controller.registerComponent (preview);

    auto overlay = std::make_unique<ResizableGridComponent>();
    grid = overlay.get();
    controller.registerComponent (grid);
    addKeyListener (grid);

    // The grid shows only while the factory is open.
    auto canvasContainer = std::make_unique<CanvasContainer>();
    canvas = canvasContainer.get();
    canvas->addAndMakeVisible (slicePreview.release());
    canvas->addChildComponent (overlay.release());

    // The zoomport goes in first so that every other panel floats over the canvas. It is the last
    // key listener added, so it sees the keys first.
    zoomport = std::make_unique<ZoomportComponent>();
    addAndMakeVisible (*zoomport);
    zoomport->setContent (std::move (canvasContainer));
    zoomport->addFollower (preview);
    addKeyListener (zoomport.get());

    zoomControl = std::make_unique<ZoomControlComponent> (*zoomport);
    addAndMakeVisible (*zoomControl);

    // The sequencer registers after the preview and the grid.
    sequencer = std::make_unique<Sequencer>();
    addAndMakeVisible (*sequencer);
    controller.registerComponent (sequencer.get());

    outline = std::make_unique<OutlineComponent> (10);
    addAndMakeVisible (*outline);
    auto browser = std::make_unique<StageBrowserComponent>();
    stageBrowser = browser.get();
    controller.registerComponent (stageBrowser);
    outline->setContent (std::move (browser));

    addAndMakeVisible (factoryView);
    controller.registerComponent (&factoryView);
    factoryView.onFoldChanged = [this] (bool shown) { showFactory (shown); };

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
    stepClipboard.clear();
    setLookAndFeel (nullptr);
    removeKeyListener (zoomport.get());
    removeKeyListener (grid);
    menuBar.setModel (nullptr);
    stopTimer();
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
    factoryView.setContentSize (layout.factoryContentSize.x, layout.factoryContentSize.y);
    factoryView.setTopLeftPosition (layout.factoryTopLeft);
    sequencer->setBounds (layout.sequencer);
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
    controller.setFactoryShown (shown);
}

void MainContentComponent::timerCallback()
{
    // A one-shot: by now the window is on screen and can take the focus.
    takeKeyboardFocus();

    stopTimer();
}

bool MainContentComponent::keyPressed (const juce::KeyPress& key)
{
    const auto command = juce::ModifierKeys::commandModifier;

    if (key == juce::KeyPress (juce::KeyPress::leftKey))
        controller.previousStep();
    else if (key == juce::KeyPress (juce::KeyPress::rightKey))
        sequencer->stepForward();
    else if (key == juce::KeyPress ('c', command, 0))
        copyStep();
    else if (key == juce::KeyPress ('v', command, 0))
        pasteStep();
    else if (key == juce::KeyPress ('x', command | juce::ModifierKeys::shiftModifier, 0))
        toggleExperimentalMenu();

    // Keys stop here, and the focus comes back, so the arrows keep working after a click on a panel.
    grabKeyboardFocus();
    return true;
}

void MainContentComponent::copyStep()
{
    stepClipboard = controller.getStepSlices (controller.getCurrentSequence(), controller.getCurrentStep());
}

void MainContentComponent::pasteStep()
{
    if (! stepClipboard.isEmpty())
        controller.setCurrentStepSlices (SliceIds (stepClipboard));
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
    if (topLevelMenuIndex == fileMenu)
        return createFileMenu();

    if (topLevelMenuIndex == editMenu)
        return createEditMenu();

    juce::PopupMenu menu;

    if (topLevelMenuIndex == experimentalMenu && experimentalMenuShown)
        menu.addItem (1, "I'm sorry Mario, but our princess is in another castle", false);

    return menu;
}

juce::PopupMenu MainContentComponent::createFileMenu() const
{
    juce::PopupMenu menu;
    menu.addItem (FileItem::newDocument, "New");
    menu.addSeparator();
    menu.addItem (FileItem::loadDocument, "Load");
    menu.addItem (FileItem::saveDocumentAs, "Save as...");
    menu.addSeparator();
    menu.addItem (FileItem::exportInputMap, "Export Inputmap");
    menu.addItem (FileItem::exportOutputMaps, "Export Outputmap");
    menu.addSeparator();
    menu.addItem (FileItem::version, "v" + juce::String (ProductInfo::version), false);
    return menu;
}

juce::PopupMenu MainContentComponent::createEditMenu() const
{
    const auto command = juce::ModifierKeys::commandModifier;

    juce::PopupMenu menu;
    menu.addItem (EditItem::copyStepItem, "Copy Step " + juce::KeyPress ('c', command, 0).getTextDescription());
    menu.addItem (EditItem::pasteStepItem, "Paste Step " + juce::KeyPress ('v', command, 0).getTextDescription(),
                  ! stepClipboard.isEmpty());
    menu.addItem (EditItem::clearStep, "Clear Step");
    menu.addItem (EditItem::invertStep, "Invert Step");
    return menu;
}

void MainContentComponent::menuItemSelected (int menuItemID, int topLevelMenuIndex)
{
    if (topLevelMenuIndex == fileMenu)
        runFileCommand (menuItemID);
    else if (topLevelMenuIndex == editMenu)
        runEditCommand (menuItemID);
}

void MainContentComponent::runFileCommand (int item)
{
    auto& dataManager = controller.getDataManager();

    switch (item)
    {
        case FileItem::newDocument:
            dataManager.newDocument();
            showNewDocument();
            controller.noteDocumentCreated();
            break;

        case FileItem::loadDocument:
            // A cancelled chooser still relinks, which also picks up a setup that changed meanwhile.
            if (dataManager.loadDocument())
                showNewDocument();
            else
                controller.linkOutputSetup();
            break;

        case FileItem::saveDocumentAs:
            controller.noteSaveAsChosen();
            dataManager.saveDocumentAs();
            break;

        case FileItem::exportInputMap:
            PixelMapExport::exportInputMap (lastExportFolder, controller.getSetupName(), controller.getScreens(),
                                            controller.getCompositionSize());
            break;

        case FileItem::exportOutputMaps:
            PixelMapExport::exportOutputMaps (lastExportFolder, controller.getScreens());
            break;

        default:
            break;
    }
}

void MainContentComponent::runEditCommand (int item)
{
    switch (item)
    {
        case EditItem::copyStepItem:
            copyStep();
            break;
        case EditItem::pasteStepItem:
            pasteStep();
            break;
        case EditItem::clearStep:
            controller.setCurrentStepSlices ({});
            break;
        case EditItem::invertStep:
            preview->invertStep();
            break;
        default:
            break;
    }
}

void MainContentComponent::showNewDocument()
{
    // Without a setup to link, linking tells no view; they must not keep showing the old document.
    controller.showDocument();
    controller.linkOutputSetup();
}
