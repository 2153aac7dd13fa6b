/*
 * Keeps each banner alive in an owned array; the banner's onFinished callback removes it from the
 * array, which deletes it.
 */
#include "AchievementBanners.h"

AchievementBanners::AchievementBanners (Environment& environmentToUse) : environment (environmentToUse) {}

bool AchievementBanners::show (const juce::String& title, const juce::String& description, juce::Component* window)
{
    if (window == nullptr)
        return false;

    auto* banner = banners.add (new AchievementComponent (title, description, *window, environment));
    banner->onFinished = [this, banner] { banners.removeObject (banner); };
    return true;
}
