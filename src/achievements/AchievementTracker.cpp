#include "AchievementTracker.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

#include <ProductInfo.h>

namespace
{
    // Names in the store file.
    const juce::String rootTag ("achievements");
    const juce::String entryTag ("achievement");
    const juce::Identifier idAttribute ("id");
    const juce::Identifier countAttribute ("count");
    const juce::Identifier triggeredAttribute ("triggered");
    const juce::Identifier titleAttribute ("title");
}

AchievementTracker::AchievementTracker (Environment& environmentToUse) : environment (environmentToUse)
{
    AtomicFile::removeLeftovers (getStoreFile());
    load();
}

juce::File AchievementTracker::getStoreFile() const
{
    const auto file =
        environment.getUserFolders().applicationData.getChildFile (ProductInfo::name).getChildFile ("achievements.xml");

    if (! file.exists())
        file.create();

    return file;
}

void AchievementTracker::load()
{
    const auto store = XmlReader::parse (getStoreFile());

    if (store == nullptr)
        return;

    for (const auto* entry : store->getChildIterator())
    {
        if (auto achievement = Achievements::findTemplate (entry->getIntAttribute (idAttribute)))
        {
            achievement->triggered = entry->getBoolAttribute (triggeredAttribute);
            achievement->count = achievement->perSession ? 0 : entry->getIntAttribute (countAttribute);
            achievements.add (new Achievement (*achievement));
        }
    }
}

Achievement& AchievementTracker::get (const Achievement& achievementTemplate)
{
    for (auto* achievement : achievements)
        if (achievement->id == achievementTemplate.id)
            return *achievement;

    return *achievements.add (new Achievement (achievementTemplate));
}

void AchievementTracker::progress (Achievement& achievement)
{
    if (achievement.triggered)
        return;

    if (achievement.count < achievement.threshold)
        ++achievement.count;
    else if (environment.announceAchievement (achievement.title, achievement.description))
        achievement.triggered = true;
    else
        return; // no window to show the banner in: the next event tries again

    save (achievement);
}

void AchievementTracker::save (const Achievement& achievement)
{
    const auto file = getStoreFile();
    auto store = XmlReader::parse (file);

    if (store == nullptr)
        store = std::make_unique<juce::XmlElement> (rootTag);

    // Entries of achievements this version doesn't know stay as they are.
    juce::XmlElement* entry = nullptr;

    for (auto* child : store->getChildIterator())
        if (child->getIntAttribute (idAttribute) == achievement.id)
            entry = child;

    if (entry == nullptr)
    {
        entry = store->createNewChildElement (entryTag);
        entry->setAttribute (idAttribute, juce::String (achievement.id));
    }

    entry->setAttribute (countAttribute, achievement.count);
    entry->setAttribute (triggeredAttribute, achievement.triggered ? "1" : "0");
    entry->setAttribute (titleAttribute, achievement.title);

    // Rewritten at every counted event, which may be every click: not worth waiting for the disk.
    // A store that cannot be written keeps what it had; the counts live on until the next try.
    XmlWriter::write (environment.getDisk(), *store, file, AtomicFile::Durability::leaveToSystem);
}
