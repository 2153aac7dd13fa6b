#pragma once

#include "factory/IdLists.h"
#include "support/SyntheticMouse.h"
#include "ui/factory/FactoryView.h"
#include "ui/factory/ResizableGridComponent.h"
#include "ui/preview/PreviewScene.h"

/** The preview scene with the factory beside it as the main window holds it: the grid overlay
    hidden on the canvas above the preview, and the folded factory panel whose fold callback
    shows the overlay and the slice centres and tells the controller.

    The slices lie on one screen; points are in composition pixels.
*/
class FactoryScene
{
public:
    explicit FactoryScene (const juce::Array<Slice>& slices) : scene (makeScreens (slices))
    {
        grid = new ResizableGridComponent (controller);
        scene.preview->getParentComponent()->addChildComponent (grid);

        factory.onFoldChanged = [this] (bool shown)
        {
            grid->setVisible (shown);
            scene.preview->setShowCentres (shown);
            controller.getFactory().setFactoryShown (shown);
        };
    }

    /** A click on the panel's header: opens a folded panel, folds an open one. */
    void clickHeader()
    {
        const juce::Point<float> inHeader { 60.0f, 10.0f };
        factory.mouseUp (SyntheticMouse::event (factory, inHeader, inHeader));
    }

    /** Every step of the current sequence. */
    IdLists steps()
    {
        juce::Array<SliceIds> all;

        for (int i = 0; i <= controller.getLastStepIndex(); ++i)
            all.add (controller.getStepSlices (controller.getCurrentSequence(), i));

        return toIdLists (all);
    }

    /** The borders where the overlay's lines stand, in canvas coordinates and creation order. */
    std::vector<int> lineCentres (bool isX) const
    {
        std::vector<int> centres;

        for (auto* line : isX ? grid->getXLines() : grid->getYLines())
            centres.push_back ((isX ? grid->getX() : grid->getY()) + line->getCentreOnAxis());

        return centres;
    }

    PreviewScene scene;
    ProjectController& controller = scene.controller;
    ResizableGridComponent* grid = nullptr; // owned by the canvas
    FactoryView factory { controller };

private:
    static juce::Array<Screen> makeScreens (const juce::Array<Slice>& slices)
    {
        Screen screen;
        screen.uniqueId = 100;
        screen.name = "Screen";
        screen.slices = slices;
        return { screen };
    }
};
