#pragma once

#include "EditorCommands.h"
#include "ui/browser/StageBrowserComponent.h"
#include "ui/canvas/CanvasContainer.h"
#include "ui/canvas/ZoomControlComponent.h"
#include "ui/canvas/ZoomportComponent.h"
#include "ui/factory/FactoryView.h"
#include "ui/factory/ResizableGridComponent.h"
#include "ui/look/FlatLookAndFeel.h"
#include "ui/notices/ExportBar.h"
#include "ui/notices/SaveWarningBar.h"
#include "ui/notices/SetupRefusalBar.h"
#include "ui/widgets/OutlineComponent.h"

/** Fills the main window: owns every panel over the controller's document, lays the panels out
    over the canvas, is the menu bar's model and hands the keys no panel takes to the commands.
*/
class MainContentComponent : public juce::Component,
                             public juce::MenuBarModel,
                             private juce::Timer
{
public:
    /** Builds the panels over the controller's document and links the document to its setup. */
    MainContentComponent (ProjectController& controller, Environment& environment);
    ~MainContentComponent() override;

    ProjectController& getController() noexcept { return controller; }
    EditorCommands& getCommands() noexcept { return *commands; }
    const SliceIds& getStepClipboard() const noexcept { return commands->getClipboard(); }
    ZoomportComponent& getZoomport() noexcept { return *zoomport; }
    CanvasContainer& getCanvas() noexcept { return *canvas; }
    Preview& getPreview() noexcept { return *preview; }
    ResizableGridComponent& getGrid() noexcept { return *grid; }
    FactoryView& getFactoryView() noexcept { return *factoryView; }
    ZoomControlComponent& getZoomControl() noexcept { return *zoomControl; }
    StageBrowserComponent& getStageBrowser() noexcept { return *stageBrowser; }
    OutlineComponent& getOutline() noexcept { return *outline; }
    SaveWarningBar& getSaveWarning() noexcept { return *saveWarning; }
    SetupRefusalBar& getSetupRefusal() noexcept { return *setupRefusal; }
    ExportBar& getExportBar() noexcept { return *exportBar; }
    Sequencer& getSequencer() noexcept { return *sequencer; }

    //==============================================================================
    void paint (juce::Graphics&) override {}
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected (int menuItemID, int topLevelMenuIndex) override;

private:
    void buildCanvas (Environment& environment);
    void showFactory (bool shown);
    void takeKeyboardFocus();
    void timerCallback() override;
    void toggleExperimentalMenu();
    void setStartUpSize();

    ProjectController& controller;
    FlatLookAndFeel lookAndFeel; // outlives every panel
    juce::MenuBarComponent menuBar;
    std::unique_ptr<ZoomportComponent> zoomport;
    CanvasContainer* canvas = nullptr;             // owned by the zoomport
    Preview* preview = nullptr;                    // owned by the canvas
    ResizableGridComponent* grid = nullptr;        // owned by the canvas
    StageBrowserComponent* stageBrowser = nullptr; // owned by the outline
    std::unique_ptr<OutlineComponent> outline;
    std::unique_ptr<ZoomControlComponent> zoomControl;
    std::unique_ptr<Sequencer> sequencer;
    std::unique_ptr<FactoryView> factoryView;
    std::unique_ptr<SaveWarningBar> saveWarning;
    std::unique_ptr<SetupRefusalBar> setupRefusal;
    std::unique_ptr<ExportBar> exportBar;
    std::unique_ptr<EditorCommands> commands;
    bool experimentalMenuShown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};
