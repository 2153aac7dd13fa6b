#pragma once

#include "DialogComponent.h"

/** The dialog in which the user picks the host version, or the stage show, to link.
    Its modal result is 0 for version 6, 1 for version 7 and 2 for the stage show.
*/
class VersionSelectorComponent : public DialogComponent
{
public:
    explicit VersionSelectorComponent (bool offerStageShow);

    /** The modal results of the choices. */
    enum Choice
    {
        version6,
        version7,
        stageShow
    };

    int getNumChoices() const noexcept { return choices.size(); }
    juce::ImageButton* getChoice (int index) const noexcept { return choices[index]; }

    void resized() override;

private:
    void addChoice (const char* imageData, int imageSize);

    juce::OwnedArray<juce::ImageButton> choices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VersionSelectorComponent)
};
