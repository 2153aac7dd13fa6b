#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A translucent rounded frame around one component, which follows the component's size. */
class OutlineComponent : public juce::Component
{
public:
    explicit OutlineComponent (int marginAroundContent = 10);
    ~OutlineComponent() override;

    /** Deletes the old content and shows the new one at the margin, keeping its size. */
    void setContent (std::unique_ptr<juce::Component> newContent);
    juce::Component* getContent() const noexcept { return content.get(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void childBoundsChanged (juce::Component*) override;

private:
    void fitToContent();

    const int margin;
    std::unique_ptr<juce::Component> content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutlineComponent)
};
