#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where the main window's panels go for a given size of its content.

    Every panel floats over the canvas, which fills the whole content. The stage browser and
    the factory view are foldable: they are given the content size to ask for and the
    top-left corner to move to, keeping whatever size they then take.
*/
struct PanelLayout
{
    static PanelLayout compute (int width, int height, int menuBarHeight);

    juce::Rectangle<int> menuBar;
    juce::Rectangle<int> sequencer;
    juce::Point<int> browserContentSize;
    juce::Point<int> browserTopLeft;
    juce::Rectangle<int> zoomControl;
    juce::Point<int> factoryContentSize;
    juce::Point<int> factoryTopLeft;
    juce::Rectangle<int> notice;
    juce::Rectangle<int> setupNotice;
    juce::Rectangle<int> zoomport;
};
