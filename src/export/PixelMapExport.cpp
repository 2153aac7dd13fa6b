#include "PixelMapExport.h"

namespace
{
    constexpr auto chooserTitle = "Export Pixelmap as...";
    constexpr auto pngExtension = ".png";

    // Output map names: a fallback for a screen without a name, and the longest name kept.
    constexpr auto unnamedScreen = "Screen";
    constexpr int longestName = 128;

    void tellWhyNot (Environment& environment, const juce::String& reason)
    {
        environment.askUser ("Can't export the pixel map", reason, { "Ok" });
    }

    juce::String describeSize (int width, int height)
    {
        return juce::String (width) + " x " + juce::String (height) + " pixels";
    }

    /** The file of this name directly inside the folder. The framework's child lookup reads a
        leading "~" as a home folder, so the path is put together by hand. */
    juce::File getChild (const juce::File& folder, const juce::String& fileName)
    {
        return juce::File (folder.getFullPathName() + juce::File::getSeparatorString() + fileName);
    }

    juce::File withPngExtension (const juce::File& file)
    {
        if (file.hasFileExtension (pngExtension))
            return file;

        return getChild (file.getParentDirectory(), file.getFileNameWithoutExtension() + pngExtension);
    }

    /** Separators, a drive's colon, wildcards, quotes and control characters: what no file
        name may hold on the systems the program runs on. */
    bool isForbiddenInFileNames (juce::juce_wchar c)
    {
        return c < 32 || c == 127 || juce::String ("<>:\"/\\|?*").containsChar (c);
    }

    /** Names that Windows keeps for devices, with any extension. */
    bool isDeviceName (const juce::String& name)
    {
        const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();

        if (juce::StringArray { "CON", "PRN", "AUX", "NUL" }.contains (stem))
            return true;

        return stem.length() == 4 && (stem.startsWith ("COM") || stem.startsWith ("LPT"))
               && juce::CharacterFunctions::isDigit (stem.getLastCharacter()) && stem.getLastCharacter() != '0';
    }

    /** The name with each forbidden character replaced by "_", cut to a length every file
        system takes, and kept clear of device names; a name that is legal already stays as
        it is. */
    juce::String makeLegalFileName (const juce::String& name)
    {
        if (name.isEmpty())
            return unnamedScreen;

        juce::String legal;

        for (auto c = name.getCharPointer(); ! c.isEmpty();)
        {
            const auto character = c.getAndAdvance();
            legal += isForbiddenInFileNames (character) ? juce::String ("_") : juce::String::charToString (character);
        }

        legal = legal.substring (0, longestName);
        return isDeviceName (legal) ? "_" + legal : legal;
    }
}

PixelMapExport::PixelMapExport (Environment& environmentToUse) : environment (environmentToUse) {}

juce::File PixelMapExport::getStartFolder() const
{
    // A chooser that starts in a missing folder may show nothing, or save nowhere.
    const auto folders = environment.getUserFolders();

    for (const auto& folder : { lastExportFolder, folders.desktop })
        if (folder != juce::File() && folder.isDirectory())
            return folder;

    return folders.documents;
}

juce::String PixelMapExport::describe (const PixelMapJob::Outcome& outcome)
{
    const auto& written = outcome.written;
    const auto cancelled = outcome.cancelled ? juce::String ("Export cancelled. ") : juce::String();

    if (written.isEmpty())
        return outcome.cancelled ? cancelled + "No pixel map was written." : juce::String();

    if (written.size() == 1)
        return cancelled + "Exported " + written.getFirst().getFullPathName();

    return cancelled + "Exported " + juce::String (written.size()) + " pixel maps to "
           + written.getFirst().getParentDirectory().getFullPathName();
}

juce::File PixelMapExport::getLogoFolder() const
{
    return PixelMapPainter::getLogoFolder (environment.getUserFolders().documents);
}

//==============================================================================
std::unique_ptr<PixelMapJob> PixelMapExport::startInputMap (const juce::String& setupName,
                                                            const juce::Array<Screen>& screens,
                                                            CompositionSize compositionSize)
{
    auto map = PixelMap::ofInput (screens, compositionSize);

    if (! map.isDrawable())
    {
        tellWhyNot (environment, "The composition is " + describeSize (compositionSize.width, compositionSize.height)
                                     + ", and a pixel map can only be 1 to " + juce::String (PixelMap::largestSide)
                                     + " pixels wide and high.");
        return {};
    }

    const auto start = getChild (getStartFolder(), setupName + pngExtension);
    const auto chosen = environment.chooseFileToSave (chooserTitle, start, "*.png");

    if (! chosen.has_value())
        return {};

    const auto file = withPngExtension (*chosen);
    lastExportFolder = file.getParentDirectory();

    std::vector<PixelMapJob::Task> tasks;
    tasks.push_back ({ std::move (map), file, {} });
    return startJob (std::move (tasks), {});
}

std::unique_ptr<PixelMapJob> PixelMapExport::startOutputMaps (const juce::Array<Screen>& screens)
{
    const auto folder = environment.chooseFolder (chooserTitle, getStartFolder());

    if (! folder.has_value())
        return {};

    lastExportFolder = *folder;
    const auto exportedSlices = Screen::getEnabledSlices (screens);
    std::vector<PixelMapJob::Task> tasks;

    for (const auto& screen : screens)
    {
        if (! screen.enabled)
            continue;

        auto map = PixelMap::ofOutput (screen, exportedSlices);
        const auto problem = map.isDrawable()
                                 ? juce::String()
                                 : "\"" + screen.name + "\" has an output of "
                                       + describeSize (screen.outputRes.width, screen.outputRes.height) + ".";
        tasks.push_back ({ std::move (map), getOutputMapFile (*folder, screen.name), problem });
    }

    return startJob (std::move (tasks), "Some maps were not made. A pixel map can only be 1 to "
                                            + juce::String (PixelMap::largestSide) + " pixels wide and high.\n\n");
}

/** Starts the job, which tells the user of the maps it could not make or write, after the
    headline. The report holds on to the environment only, which outlives every job. */
std::unique_ptr<PixelMapJob> PixelMapExport::startJob (std::vector<PixelMapJob::Task> tasks,
                                                       const juce::String& headline)
{
    auto report = [&environmentToTell = environment, headline] (const PixelMapJob::Outcome& outcome)
    {
        if (! outcome.problems.isEmpty())
            tellWhyNot (environmentToTell, headline + outcome.problems.joinIntoString ("\n"));
    };

    return std::make_unique<PixelMapJob> (std::move (tasks), environment.getDisk(), getLogoFolder(), report);
}

juce::File PixelMapExport::getOutputMapFile (const juce::File& folder, const juce::String& screenName)
{
    return getChild (folder, makeLegalFileName (screenName) + pngExtension);
}
