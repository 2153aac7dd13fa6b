#pragma once

#include "Achievement.h"

#include <optional>

/** The twenty-four achievement templates. Reporting code passes one of them to
    AchievementTracker::get and counts on the live record it returns.
*/
namespace Achievements
{
    extern const Achievement itsNotTheSizeOfTheBoat;
    extern const Achievement maybeYesMaybeNo;
    extern const Achievement doubleDigits;
    extern const Achievement tripleDigits;
    extern const Achievement screenJunkie;
    extern const Achievement sliceJunkie;
    extern const Achievement tweaker;
    extern const Achievement waitTheresMore;
    extern const Achievement fourToTheFloor;
    extern const Achievement fullHouse;
    extern const Achievement blinkyBlink;
    extern const Achievement inYourFace;
    extern const Achievement repetitiveStrain;
    extern const Achievement marathon;
    extern const Achievement pixelHunter;
    extern const Achievement waltzingMathilda;
    extern const Achievement minimalist;
    extern const Achievement overAndOver;
    extern const Achievement trustTheProcess;
    extern const Achievement showingOff;
    extern const Achievement puttingInTheWork;
    extern const Achievement ghostbuster;
    extern const Achievement theDorvan;
    extern const Achievement looper;

    /** All templates, in the order in which findTemplate searches them. */
    const juce::Array<const Achievement*>& getAll();

    /** A fresh copy of the first template with this id, or nothing. */
    std::optional<Achievement> findTemplate (int id);
}
