#pragma once

#include "ui/widgets/FlatTextEditor.h"
#include "ui/widgets/SvgButton.h"

/** The zoom as an editable percentage in a pill with a magnifier icon. */
class ZoomValueComponent : public juce::Component
{
public:
    ZoomValueComponent();

    /** Shows a scale as a whole percentage, without reporting it. */
    void setZoom (float scale);

    /** Called with the scale the user typed, when it is above 0. */
    std::function<void (float)> onValueEntered;

    FlatTextEditor& getEditor() noexcept { return editor; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void valueTyped (const juce::String& text);

    FlatTextEditor editor;
    SvgButton magnifier;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoomValueComponent)
};
