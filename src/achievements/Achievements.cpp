/*
 * Defines every achievement template as a namespace-scope constant, and offers them as one list
 * and as a lookup by id. Each constant is built once through Achievement::create, so its id is the
 * hash of its title. The tracker reads stored entries back through findTemplate and then works on
 * the copy it returns. Changing a title therefore changes the id, and load no longer finds counts
 * stored under the old id.
 */
#include "Achievements.h"

#include <ProductInfo.h>

namespace Achievements
{
    namespace
    {
        // Defined above the constants in this same file, so it is initialised before the
        // descriptions below that append it.
        const juce::String product (ProductInfo::name);
    }

    // clang-format off
    const Achievement itsNotTheSizeOfTheBoat = Achievement::create ("It's not the size of the boat...", "Use an input map with a resolution bigger than 8192x4096", 0, false);
    // The threshold counts events that only add to the count: events 1 to 15 raise it to 15, and
    // the 16th unlocks. A threshold of 0 unlocks on the first event.
    const Achievement maybeYesMaybeNo = Achievement::create ("Maybe Yes, Maybe No", "Toggle the same slice 16 times in a row", 15, false);
    const Achievement doubleDigits = Achievement::create ("Double Digits!", "Create 100 " + product + " files", 99, false);
    const Achievement tripleDigits = Achievement::create ("Triple Digits!", "Create 1000 " + product + " files", 999, false);
    const Achievement screenJunkie = Achievement::create ("Screen Junkie", "Use an Arena output setup with more than 20 screens", 0, false);
    const Achievement sliceJunkie = Achievement::create ("Slice Junkie", "Use an Arena output setup with more than 2000 slices", 0, false);
    // Per-session: the tracker's load resets the count to 0 each run, so with a threshold of 9 the
    // tenth event within one run unlocks it. The triggered flag still persists across runs.
    const Achievement tweaker = Achievement::create ("Tweaker", "Update the Arena output setup more than 10 times in a single session", 9, true);
    const Achievement waitTheresMore = Achievement::create ("Wait! There's more?", "Add a new sequence", 0, false);
    const Achievement fourToTheFloor = Achievement::create ("Four to the Floor", "Set 4 sequences to 4 beats", 0, false);
    const Achievement fullHouse = Achievement::create ("Full House", "Use all 16 sequences", 0, false);
    const Achievement blinkyBlink = Achievement::create ("BlinkyBlink", "BlinkyBlink", 0, false);
    const Achievement inYourFace = Achievement::create ("In Your Face", "Toggle on all the slices in a single step", 0, false);
    const Achievement repetitiveStrain = Achievement::create ("Repetitive Strain", "Add 100 steps by hand in a single session", 99, true);
    const Achievement marathon = Achievement::create ("Marathon", "Have " + product + " running for more than 24 hours", 0, false);
    const Achievement pixelHunter = Achievement::create ("Pixel Hunter", "Click a 1 pixel slice", 0, false);
    const Achievement waltzingMathilda = Achievement::create ("Waltzing Mathilda", "Multicopy a step to every 3rd step", 0, false);
    const Achievement minimalist = Achievement::create ("Minimalist", "Open an Arena output setup with a single slice", 0, false);
    const Achievement overAndOver = Achievement::create ("Over and over and over again", "Multicopy a step to every other step", 0, false);
    const Achievement trustTheProcess = Achievement::create ("Trust the Process", "Do a Save As... action 10 times in a single session", 9, true);
    const Achievement showingOff = Achievement::create ("Okay, now you're just showing off", "Create a chase with more than 64 steps", 0, false);
    // A threshold of 999 with perSession means 1000 toggles in one run unlock it, and counts do
    // not carry over between runs.
    const Achievement puttingInTheWork = Achievement::create ("Putting in the Work", "Toggle 1000 slices in a single session", 999, true);
    const Achievement ghostbuster = Achievement::create ("Ghostbuster", "Make 25 ghost slices visible again", 24, false);
    const Achievement theDorvan = Achievement::create ("The Dorvan", "Hit play 100 times in a single session", 99, true);
    const Achievement looper = Achievement::create ("Looper", "Play 1000 sequences in loop", 999, false);
    // clang-format on

    const juce::Array<const Achievement*>& getAll()
    {
        // A function-local static, built on the first call after this file's constants exist, so
        // it holds their addresses rather than copies. The order here is the order in which
        // findTemplate searches.
        static const juce::Array<const Achievement*> all { &itsNotTheSizeOfTheBoat,
                                                           &maybeYesMaybeNo,
                                                           &doubleDigits,
                                                           &tripleDigits,
                                                           &screenJunkie,
                                                           &sliceJunkie,
                                                           &tweaker,
                                                           &waitTheresMore,
                                                           &fourToTheFloor,
                                                           &fullHouse,
                                                           &blinkyBlink,
                                                           &inYourFace,
                                                           &repetitiveStrain,
                                                           &marathon,
                                                           &pixelHunter,
                                                           &waltzingMathilda,
                                                           &minimalist,
                                                           &overAndOver,
                                                           &trustTheProcess,
                                                           &showingOff,
                                                           &puttingInTheWork,
                                                           &ghostbuster,
                                                           &theDorvan,
                                                           &looper };

        return all;
    }

    std::optional<Achievement> findTemplate (int id)
    {
        // A linear search over all 24 templates. If two titles ever hashed to the same id, the one
        // earlier in the list would be returned.
        for (const auto* achievement : getAll())
            if (achievement->id == id)
                return *achievement;

        // No template has this id, for example an entry written for an achievement this program
        // does not know. Load then skips that entry.
        return std::nullopt;
    }
}
