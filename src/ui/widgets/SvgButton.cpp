/*
 * Turns SVG data into a filled path once, at construction. It paints that path scaled to fit,
 * centred in the button, in a colour chosen from the button's state.
 */
#include "SvgButton.h"

SvgButton::SvgButton (const char* svg, size_t size) : juce::Button ({}), icon (parse (svg, size)) {}

SvgButton::SvgButton (const char* svg, size_t size, const char* toggledOnSvg, size_t toggledOnSize)
    : juce::Button ({}), icon (parse (svg, size)), toggledOnIcon (parse (toggledOnSvg, toggledOnSize))
{
}

SvgButton::Icon SvgButton::parse (const char* svg, size_t size)
{
    Icon result;

    // Data that cannot be parsed leaves an empty path, which paintButton then skips.
    if (auto drawable = juce::Drawable::createFromImageData (svg, size))
    {
        result.path = drawable->getOutlineAsPath();
        result.bounds = result.path.getBounds();
    }

    return result;
}

void SvgButton::setColours (juce::Colour normal, juce::Colour highlighted, juce::Colour downOrOn, juce::Colour disabled)
{
    normalColour = normal;
    highlightedColour = highlighted;
    downColour = downOrOn;
    disabledColour = disabled;
    repaint();
}

void SvgButton::mouseDrag (const juce::MouseEvent& event)
{
    if (onDrag != nullptr)
        onDrag (event);
}

juce::Colour SvgButton::getCurrentColour (bool isHighlighted, bool isDown) const
{
    const auto* parent = getParentComponent();

    // Disabled takes precedence over pressed or toggled on, and those take precedence over hover.
    if (! isEnabled() || (parent != nullptr && ! parent->isEnabled()))
        return disabledColour;

    if (isDown || getToggleState())
        return downColour;

    return isHighlighted ? highlightedColour : normalColour;
}

juce::AffineTransform SvgButton::getIconTransform (const Icon& shown) const
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();

    // An empty button or a flat icon would divide by zero, so the identity transform is used.
    if (width == 0.0f || height == 0.0f || shown.bounds.getWidth() == 0.0f || shown.bounds.getHeight() == 0.0f)
        return {};

    // The icon is scaled uniformly to fit the tighter side, then centred. For example, a 10 by 10
    // icon at (5, 5) in a 40 by 20 button scales by 2 to 20 by 20 at (10, 10). It then moves by
    // (0, -10), covering x 10 to 30 and the full height.
    const auto scale = juce::jmin (width / shown.bounds.getWidth(), height / shown.bounds.getHeight());
    const auto scaled = shown.bounds * scale;

    return juce::AffineTransform::scale (scale).translated ((width - scaled.getWidth()) * 0.5f - scaled.getX(),
                                                            (height - scaled.getHeight()) * 0.5f - scaled.getY());
}

void SvgButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    // The toggled-on icon is shown only when it parsed; otherwise the normal icon stays.
    const auto& shown = getToggleState() && ! toggledOnIcon.path.isEmpty() ? toggledOnIcon : icon;

    if (shown.path.isEmpty())
        return;

    g.setColour (getCurrentColour (isHighlighted, isDown));
    g.fillPath (shown.path, getIconTransform (shown));
}
