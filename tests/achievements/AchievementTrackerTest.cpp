/*
 * Checks the achievement tracker against a scripted environment and a store file under the
 * temporary home. The tests cover how ids come from titles, when an achievement unlocks and
 * announces itself, what a store file restores, and how the store is rewritten. A test that needs
 * a store writes it before building a tracker, because the tracker reads the store when it is
 * constructed. Banners are counted from the environment's announced list.
 */
#include "achievements/AchievementTracker.h"
#include "support/ScriptedEnvironment.h"

#include <gtest/gtest.h>

namespace
{
    // The store lives in the temporary home's application data folder, which TestMain replaces for
    // each test.
    juce::File storeFile()
    {
        return TemporaryHome::getCurrent().getUserFolders().applicationData.getChildFile ("Torvek/achievements.xml");
    }

    void writeStore (const juce::String& text)
    {
        // Creates the file and any missing parent folders first, so that the write has somewhere
        // to go.
        storeFile().create();
        storeFile().replaceWithText (text, false, false, nullptr);
    }

    // Builds one stored element. The triggered text goes in verbatim, so tests can store spellings
    // other than 0 and 1.
    juce::String entry (const Achievement& achievement, int count, const juce::String& triggered)
    {
        return "<achievement id=\"" + juce::String (achievement.id) + "\" count=\"" + juce::String (count)
               + "\" triggered=\"" + triggered + "\"/>";
    }

}

class AchievementTrackerTest : public testing::Test
{
protected:
    // Unlocking needs an active window, as the inactive-window test shows, so every test starts
    // with one.
    AchievementTrackerTest() { environment.windowActive = true; }

    int countBanners() const { return (int) environment.announced.size(); }

    ScriptedEnvironment environment;
};

TEST_F (AchievementTrackerTest, idsAreTheTitlesHashes)
{
    EXPECT_EQ (Achievement::hashTitle ("Marathon"), 302817462);
    EXPECT_EQ (Achievement::hashTitle ("It's not the size of the boat..."), -408169392); // wraps around
    EXPECT_EQ (Achievements::showingOff.id, 1567846099);

    std::set<int> ids;

    for (const auto* achievement : Achievements::getAll())
    {
        EXPECT_EQ (achievement->id, achievement->title.hashCode()) << achievement->title;
        ids.insert (achievement->id);
    }

    // Every template's id must equal its title's string hash, and the test expects 24 distinct
    // ids, so no two templates share a hash.
    EXPECT_EQ (ids.size(), 24u);
    EXPECT_EQ (Achievements::findTemplate (Achievements::looper.id)->title, "Looper");
    // An id with no template gives an empty optional.
    EXPECT_FALSE (Achievements::findTemplate (12345).has_value());
}

TEST_F (AchievementTrackerTest, thresholdZeroUnlocksOnTheFirstEventAndNinetyNineOnTheHundredth)
{
    AchievementTracker tracker (environment);

    auto& sequence = tracker.get (Achievements::waitTheresMore);
    // With a threshold of zero, the very first event unlocks the achievement and announces it.
    tracker.progress (sequence);
    EXPECT_TRUE (sequence.triggered);
    EXPECT_EQ (countBanners(), 1);

    auto& files = tracker.get (Achievements::doubleDigits);

    // Each call asks get for the record again. The 99 events leave doubleDigits locked at a count
    // of 99; the 100th event, below, unlocks it.
    for (int i = 1; i < 100; ++i)
        tracker.progress (tracker.get (Achievements::doubleDigits));

    EXPECT_FALSE (files.triggered);
    EXPECT_EQ (files.count, 99);
    EXPECT_EQ (countBanners(), 1);

    tracker.progress (files);
    EXPECT_TRUE (files.triggered);
    EXPECT_EQ (&tracker.get (Achievements::doubleDigits), &files); // one live record
    EXPECT_EQ (countBanners(), 2);
}

TEST_F (AchievementTrackerTest, aTriggeredAchievementIsNeverAnnouncedNorWrittenAgain)
{
    // A stored triggered flag of 1 makes fullHouse load as unlocked. A further event then neither
    // announces it nor changes a byte of the file.
    writeStore ("<achievements>" + entry (Achievements::fullHouse, 0, "1") + "</achievements>");
    const auto storeBefore = storeFile().loadFileAsString();

    AchievementTracker tracker (environment);
    auto& fullHouse = tracker.get (Achievements::fullHouse);
    ASSERT_TRUE (fullHouse.triggered);

    tracker.progress (fullHouse);

    EXPECT_EQ (countBanners(), 0);
    EXPECT_EQ (storeFile().loadFileAsString(), storeBefore);
}

TEST_F (AchievementTrackerTest, withoutAnActiveWindowItStaysLockedAndTheNextEventTriesAgain)
{
    AchievementTracker tracker (environment);
    auto& blinky = tracker.get (Achievements::blinkyBlink);
    // Read after construction, because constructing the tracker already creates the store.
    const auto storeBefore = storeFile().loadFileAsString();

    environment.windowActive = false;
    // With the window inactive, the event neither unlocks nor writes, so the record stays locked
    // and the later event, with the window active, unlocks it.
    tracker.progress (blinky);

    EXPECT_FALSE (blinky.triggered);
    EXPECT_EQ (storeFile().loadFileAsString(), storeBefore);

    environment.windowActive = true;
    tracker.progress (blinky);

    EXPECT_TRUE (blinky.triggered);
    EXPECT_EQ (countBanners(), 1);
}

TEST_F (AchievementTrackerTest, loadingRestoresCountsAndFlagsButNotPerSessionCounts)
{
    // The entries mix counts and flag spellings. " true" and the odd tag with "Y" load as
    // unlocked; "0" and "no" load as locked. Marathon is found by its id even though its element
    // is not named achievement.
    writeStore ("<achievements>" + entry (Achievements::doubleDigits, 50, "0") + entry (Achievements::tweaker, 5, "0")
                + entry (Achievements::theDorvan, 50, "1") + entry (Achievements::ghostbuster, 3, " true")
                + entry (Achievements::looper, 7, "no") + "<other id=\"" + juce::String (Achievements::marathon.id)
                + "\" triggered=\"Y\"/>" + "</achievements>");

    AchievementTracker tracker (environment);

    // Tweaker and theDorvan come back with a count of 0 although 5 and 50 were stored, since
    // per-session counts are not restored. The other stored counts survive.
    const std::tuple<const Achievement*, int, bool> expected[] = {
        { &Achievements::doubleDigits, 50, false }, { &Achievements::tweaker, 0, false },
        { &Achievements::theDorvan, 0, true },      { &Achievements::ghostbuster, 3, true },
        { &Achievements::looper, 7, false },        { &Achievements::marathon, 0, true },
    };

    for (const auto& [achievement, count, triggered] : expected)
    {
        EXPECT_EQ (tracker.get (*achievement).count, count) << achievement->title;
        EXPECT_EQ (tracker.get (*achievement).triggered, triggered) << achievement->title;
    }
}

TEST_F (AchievementTrackerTest, theStoreKeepsUnknownEntriesAndAppendsNewOnesInOrderOfFirstReport)
{
    // An entry whose id has no template, carrying extra attributes, must survive the rewrite
    // unchanged and stay in first place.
    const auto unknown =
        "<achievement id=\"12345\" count=\"3\" triggered=\"0\" title=\"From the future\" extra=\"x\"/>";
    writeStore ("<achievements>" + juce::String (unknown) + entry (Achievements::looper, 4, "0") + "</achievements>");

    AchievementTracker tracker (environment);
    tracker.progress (tracker.get (Achievements::trustTheProcess));
    tracker.progress (tracker.get (Achievements::looper));
    tracker.progress (tracker.get (Achievements::marathon));

    const auto text = storeFile().loadFileAsString();
    // The file starts with an XML declaration and uses only CRLF line ends: once every CRLF pair
    // is removed, no newline is left.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_EQ (text.replace ("\r\n", "").indexOfChar ('\n'), -1);

    const auto store = juce::parseXML (text);
    ASSERT_NE (store, nullptr);
    EXPECT_EQ (store->getTagName(), "achievements");
    ASSERT_EQ (store->getNumChildElements(), 4);

    // Passing false makes the order of the attributes count as well.
    EXPECT_TRUE (store->getChildElement (0)->isEquivalentTo (juce::parseXML (unknown).get(), false));

    // Looper keeps its place and goes from 4 to 5. The two new entries follow in the order they
    // were first reported, with marathon unlocking at once at a count of 0.
    const std::tuple<const Achievement*, const char*, const char*> expected[] = {
        { &Achievements::looper, "5", "0" },
        { &Achievements::trustTheProcess, "1", "0" },
        { &Achievements::marathon, "0", "1" },
    };

    for (int i = 0; i < 3; ++i)
    {
        const auto& [achievement, count, triggered] = expected[i];
        const auto* written = store->getChildElement (i + 1);

        EXPECT_EQ (written->getTagName(), "achievement");
        // Each written entry carries exactly these four attributes, in this order.
        ASSERT_EQ (written->getNumAttributes(), 4);
        EXPECT_EQ (written->getAttributeName (0), "id");
        EXPECT_EQ (written->getAttributeValue (0), juce::String (achievement->id));
        EXPECT_EQ (written->getAttributeName (1), "count");
        EXPECT_EQ (written->getAttributeValue (1), count);
        EXPECT_EQ (written->getAttributeName (2), "triggered");
        EXPECT_EQ (written->getAttributeValue (2), triggered);
        EXPECT_EQ (written->getAttributeName (3), "title");
        EXPECT_EQ (written->getAttributeValue (3), achievement->title);
    }
}

TEST_F (AchievementTrackerTest, aMissingStoreIsCreatedAndABrokenOneReadsAsEmpty)
{
    {
        // Without a store file, building a tracker creates an empty one.
        AchievementTracker tracker (environment);
        EXPECT_TRUE (storeFile().existsAsFile());
        EXPECT_EQ (storeFile().getSize(), 0);
    }

    // The element is never closed, so the file does not parse. It reads as an empty store, and
    // fullHouse stays locked.
    writeStore ("<achievements><achievement id=\"" + juce::String (Achievements::fullHouse.id) + "\" triggered=\"1\"");

    AchievementTracker tracker (environment);
    EXPECT_FALSE (tracker.get (Achievements::fullHouse).triggered);

    tracker.progress (tracker.get (Achievements::ghostbuster));

    // The rewrite after the next event holds only ghostbuster; the unreadable contents are gone.
    const auto store = juce::parseXML (storeFile());
    ASSERT_NE (store, nullptr);
    EXPECT_EQ (store->getNumChildElements(), 1);
    EXPECT_EQ (store->getChildElement (0)->getIntAttribute ("id"), Achievements::ghostbuster.id);
}
