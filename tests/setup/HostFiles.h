#pragma once

#include "setup/HostFolders.h"
#include "setup/StageShowReader.h"
#include "support/TemporaryHome.h"

#include <vector>

/** Writes host folders, setup files and stage shows into the test's home, and moves their
    modification times, for the tests of linking and watching. */
namespace HostFiles
{
    /** The user's documents of the test's home. */
    inline juce::File documents()
    {
        return TemporaryHome::getCurrent().getDocuments();
    }

    /** The host folders in the test's home. */
    inline HostFolders hosts()
    {
        return HostFolders (documents());
    }

    struct ScreenSpec
    {
        juce::int64 id;
        std::vector<juce::int64> sliceIds;
        bool hidden = false;
    };

    /** A setup file's text: the screens with a small rectangle slice per id. */
    inline juce::String setup (const std::vector<ScreenSpec>& screens, int width = 1920, int height = 1080)
    {
        juce::XmlElement root ("XmlState");
        auto* screenSetup = root.createNewChildElement ("ScreenSetup");
        auto* size = screenSetup->createNewChildElement ("CurrentCompositionTextureSize");
        size->setAttribute ("width", width);
        size->setAttribute ("height", height);
        auto* list = screenSetup->createNewChildElement ("screens");

        for (const auto& wanted : screens)
        {
            auto* screen = list->createNewChildElement ("Screen");
            screen->setAttribute ("name", "Screen " + juce::String (wanted.id));
            screen->setAttribute ("uniqueId", juce::String (wanted.id));

            auto* hidden = screen->createNewChildElement ("Params")->createNewChildElement ("Param");
            hidden->setAttribute ("name", "Hidden");
            hidden->setAttribute ("value", wanted.hidden ? 1 : 0);

            auto* layers = screen->createNewChildElement ("layers");

            for (auto id : wanted.sliceIds)
            {
                auto* slice = layers->createNewChildElement ("Slice");
                slice->setAttribute ("uniqueId", juce::String (id));
                auto* rect = slice->createNewChildElement ("InputRect");

                for (auto [x, y] : { std::pair { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } })
                {
                    auto* v = rect->createNewChildElement ("v");
                    v->setAttribute ("x", x + (int) (id % 100) * 10);
                    v->setAttribute ("y", y);
                }
            }
        }

        return root.toString();
    }

    inline juce::File write (const juce::File& file, const juce::String& text)
    {
        file.getParentDirectory().createDirectory();
        file.replaceWithText (text);
        return file;
    }

    /** The host's preferences file holding the setup itself. */
    inline juce::File writePreferences (int version, const juce::String& setupText)
    {
        return write (HostFolders::getPreferencesFile (hosts().getHostFolder (version)), setupText);
    }

    /** The host's preferences file naming a preset as the setup in use. */
    inline juce::File writePreferencesNaming (int version, const juce::String& presetName)
    {
        return write (HostFolders::getPreferencesFile (hosts().getHostFolder (version)),
                      "<XmlState name=\"AdvancedOutput\" presetFile=\"" + presetName + "\"/>");
    }

    inline juce::File getPreset (int version, const juce::String& name)
    {
        return hosts().getHostFolder (version).getChildFile ("Presets/Advanced Output/" + name + ".xml");
    }

    inline juce::File writePreset (int version, const juce::String& name, const juce::String& setupText)
    {
        return write (getPreset (version, name), setupText);
    }

    /** A stage show with one asset of this id. */
    inline juce::File writeStageShow (juce::int64 assetId)
    {
        return write (StageShowReader::getStageShowFile (documents()),
                      "<Show><assets><ControllableAsset><displayName>Spot</displayName><uid>" + juce::String (assetId)
                          + "</uid><position><x>1</x><z>2</z></position></ControllableAsset></assets></Show>");
    }

    /** Sets the file's modification time this many seconds after a fixed moment, so that tests
        decide what counts as a change without waiting. */
    inline void setTime (const juce::File& file, int seconds)
    {
        file.setLastModificationTime (juce::Time (2024, 0, 1, 12, 0) + juce::RelativeTime::seconds (seconds));
    }
}
