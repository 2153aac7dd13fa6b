/*
 * Declares an icon button that paints one of two pre-parsed SVG outlines in one of four state
 * colours and reports drags through a callback.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A monochrome icon button drawn from the outline of SVG path data. */
class SvgButton : public juce::Button
{
public:
    SvgButton (const char* svg, size_t size);
    SvgButton (const char* svg, size_t size, const char* toggledOnSvg, size_t toggledOnSize);

    void setColours (juce::Colour normal, juce::Colour highlighted, juce::Colour downOrOn, juce::Colour disabled);

    /* When set, it receives each drag over the button. */
    std::function<void (const juce::MouseEvent&)> onDrag;

    void mouseDrag (const juce::MouseEvent&) override;

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    struct Icon
    {
        juce::Path path;
        /* The bounds of the path, cached so the path can be fitted to the button. */
        juce::Rectangle<float> bounds;
    };

    static Icon parse (const char* svg, size_t size);
    juce::Colour getCurrentColour (bool isHighlighted, bool isDown) const;
    juce::AffineTransform getIconTransform (const Icon&) const;

    /* Until setColours is called, all four colours are juce::Colour's default, transparent black. */
    Icon icon, toggledOnIcon;
    juce::Colour normalColour, highlightedColour, downColour, disabledColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SvgButton)
};
