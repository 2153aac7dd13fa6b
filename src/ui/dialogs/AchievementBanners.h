#pragma once

#include "AchievementComponent.h"

/** Owns the achievement banners on screen, each until it has ended. */
class AchievementBanners
{
public:
    /** Banners read the time from the environment. */
    explicit AchievementBanners (Environment& environment);

    /** Shows a banner in the window; false, showing nothing, without a window. */
    bool show (const juce::String& title, const juce::String& description, juce::Component* window);

    int getNumShown() const noexcept { return banners.size(); }

private:
    Environment& environment;
    juce::OwnedArray<AchievementComponent> banners;

    JUCE_DECLARE_NON_COPYABLE (AchievementBanners)
};
