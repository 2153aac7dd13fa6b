#pragma once

#include "ZoomValueComponent.h"
#include "ZoomportComponent.h"

/** The small floating panel over the canvas: the zoom as an editable percentage, a button
    that fits the canvas into the view and a hand that switches pan mode.
*/
class ZoomControlComponent : public juce::Component
{
public:
    /** Takes over the zoomport's zoom and pan mode callbacks for as long as it exists. */
    explicit ZoomControlComponent (ZoomportComponent& zoomportToControl);
    ~ZoomControlComponent() override;

    ZoomValueComponent& getValueField() noexcept { return valueField; }
    juce::Button& getFitButton() noexcept { return fitButton; }
    juce::Button& getHandButton() noexcept { return handButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    ZoomportComponent& zoomport;
    ZoomValueComponent valueField;
    SvgButton fitButton, handButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoomControlComponent)
};
