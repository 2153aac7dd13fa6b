#pragma once

#include "controller/ProjectController.h"
#include "ui/browser/StageBrowserComponent.h"
#include "ui/canvas/CanvasContainer.h"
#include "ui/canvas/ZoomControlComponent.h"
#include "ui/canvas/ZoomportComponent.h"
#include "ui/factory/FactoryView.h"
#include "ui/factory/ResizableGridComponent.h"
#include "ui/look/FlatLookAndFeel.h"
#include "ui/preview/Preview.h"
#include "ui/sequencer/Sequencer.h"
#include "ui/widgets/OutlineComponent.h"

/** Fills the main window: owns the project controller and every panel, lays the panels out
    over the canvas, is the menu bar's model and handles the keys no panel takes.
*/
class MainContentComponent : public juce::Component,
                             public juce::MenuBarModel,
                             private juce::Timer
{
public:
    MainContentComponent();
    ~MainContentComponent() override;

    ProjectController& getController() noexcept { return controller; }
    const SliceIds& getStepClipboard() const noexcept { return stepClipboard; }
    ZoomportComponent& getZoomport() noexcept { return *zoomport; }
    CanvasContainer& getCanvas() noexcept { return *canvas; }
    Preview& getPreview() noexcept { return *preview; }
    ResizableGridComponent& getGrid() noexcept { return *grid; }
    FactoryView& getFactoryView() noexcept { return factoryView; }
    ZoomControlComponent& getZoomControl() noexcept { return *zoomControl; }
    StageBrowserComponent& getStageBrowser() noexcept { return *stageBrowser; }
    OutlineComponent& getOutline() noexcept { return *outline; }
    Sequencer& getSequencer() noexcept { return *sequencer; }

    void copyStep();
    void pasteStep();

    //==============================================================================
    void paint (juce::Graphics&) override {}
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected (int menuItemID, int topLevelMenuIndex) override;

private:
    enum MenuIndex
    {
        fileMenu,
        editMenu,
        experimentalMenu
    };

    enum FileItem
    {
        newDocument = 1,
        loadDocument,
        saveDocumentAs,
        exportInputMap,
        exportOutputMaps,
        version // shown disabled, runs nothing
    };

    enum EditItem
    {
        copyStepItem = 1,
        pasteStepItem,
        clearStep,
        invertStep
    };

    juce::PopupMenu createFileMenu() const;
    juce::PopupMenu createEditMenu() const;
    void runFileCommand (int item);
    void runEditCommand (int item);
    void showNewDocument();
    void showFactory (bool shown);
    void takeKeyboardFocus();

    void timerCallback() override;
    void toggleExperimentalMenu();
    void setStartUpSize();

    // Members are destroyed in reverse order: the controller outlives every panel.
    ProjectController controller;
    SliceIds stepClipboard;
    juce::MenuBarComponent menuBar;
    std::unique_ptr<ZoomportComponent> zoomport;
    CanvasContainer* canvas = nullptr;             // owned by the zoomport
    Preview* preview = nullptr;                    // owned by the canvas
    ResizableGridComponent* grid = nullptr;        // owned by the canvas
    StageBrowserComponent* stageBrowser = nullptr; // owned by the outline
    std::unique_ptr<OutlineComponent> outline;
    std::unique_ptr<ZoomControlComponent> zoomControl;
    std::unique_ptr<Sequencer> sequencer;
    juce::File lastExportFolder; // shared by both exports, for this run only
    FactoryView factoryView;
    bool experimentalMenuShown = false;
    FlatLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};
