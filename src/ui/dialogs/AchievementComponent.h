#pragma once

#include "core/Environment.h"
#include "ui/widgets/SvgButton.h"

/** The banner that announces an unlocked achievement.

    It slides into its window from beyond the window's left edge, stays for ten seconds, fades
    out and ends after twelve, by the environment's clock; a click on it ends it at once.
*/
class AchievementComponent : public juce::Component,
                             private juce::Timer
{
public:
    AchievementComponent (const juce::String& title, const juce::String& description, juce::Component& window,
                          Environment& environment);
    ~AchievementComponent() override;

    /** True once the banner has started fading out. */
    bool hasFaded() const noexcept { return faded; }

    /** Called when the banner has ended, by time or by a click; the owner then deletes it. */
    std::function<void()> onFinished;

    /** Runs every 16 ms: starts the fade after ten seconds and ends the banner after twelve. */
    void timerCallback() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void finish();

    Environment& environment;
    SvgButton trophy;
    const juce::String title, description;
    juce::int64 creationTime = 0;
    bool faded = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AchievementComponent)
};
