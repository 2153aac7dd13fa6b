#include "PixelMapExport.h"

#include "PixelMapPainter.h"
#include "setup/SliceOutline.h"

namespace
{
    constexpr auto chooserTitle = "Export Pixelmap as...";
    constexpr auto pngExtension = ".png";

    // Output map names: a fallback for a screen without a name, and the longest name kept.
    constexpr auto unnamedScreen = "Screen";
    constexpr int longestName = 128;

    juce::String describeSize (int width, int height)
    {
        return juce::String (width) + " x " + juce::String (height) + " pixels";
    }

    bool isDrawable (int width, int height)
    {
        return width > 0 && height > 0 && width <= PixelMapExport::largestSide && height <= PixelMapExport::largestSide;
    }

    float getHueSelector (int index, int numSlices)
    {
        return (float) index / (float) numSlices;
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
    return lastExportFolder != juce::File() ? lastExportFolder : environment.getUserFolders().desktop;
}

juce::File PixelMapExport::getLogoFolder() const
{
    return PixelMapPainter::getLogoFolder (environment.getUserFolders().documents);
}

//==============================================================================
void PixelMapExport::exportInputMap (const juce::String& setupName, const juce::Array<Screen>& screens,
                                     CompositionSize compositionSize)
{
    const auto image = drawInputMap (screens, compositionSize, getLogoFolder());

    if (! image.isValid())
    {
        tellWhyNot ("The composition is " + describeSize (compositionSize.width, compositionSize.height)
                    + ", and a pixel map can only be 1 to " + juce::String (largestSide) + " pixels wide and high.");
        return;
    }

    const auto start = getChild (getStartFolder(), setupName + pngExtension);
    const auto chosen = environment.chooseFileToSave (chooserTitle, start, "*.png");

    if (! chosen.has_value())
        return;

    const auto file = withPngExtension (*chosen);
    lastExportFolder = file.getParentDirectory();

    if (const auto written = writePng (environment.getDisk(), image, file); written.failed())
        tellWhyNot (file.getFileName() + " could not be written: " + written.getErrorMessage());
}

void PixelMapExport::exportOutputMaps (const juce::Array<Screen>& screens)
{
    const auto folder = environment.chooseFolder (chooserTitle, getStartFolder());

    if (! folder.has_value())
        return;

    lastExportFolder = *folder;
    const auto exportedSlices = Screen::getEnabledSlices (screens);
    juce::StringArray problems;

    for (const auto& screen : screens)
    {
        if (! screen.enabled)
            continue;

        const auto image = drawOutputMap (screen, exportedSlices, getLogoFolder());
        const auto file = getOutputMapFile (*folder, screen.name);

        if (! image.isValid())
            problems.add ("\"" + screen.name + "\" has an output of "
                          + describeSize (screen.outputRes.width, screen.outputRes.height) + ".");
        else if (const auto written = writePng (environment.getDisk(), image, file); written.failed())
            problems.add (file.getFileName() + " could not be written: " + written.getErrorMessage());
    }

    if (! problems.isEmpty())
        tellWhyNot ("Some maps were not made. A pixel map can only be 1 to " + juce::String (largestSide)
                    + " pixels wide and high.\n\n" + problems.joinIntoString ("\n"));
}

void PixelMapExport::tellWhyNot (const juce::String& reason)
{
    environment.askUser ("Can't export the pixel map", reason, { "Ok" });
}

//==============================================================================
juce::Image PixelMapExport::drawInputMap (const juce::Array<Screen>& screens, CompositionSize compositionSize,
                                          const juce::File& logoFolder)
{
    if (! isDrawable (compositionSize.width, compositionSize.height))
        return {};

    juce::Image image (juce::Image::ARGB, compositionSize.width, compositionSize.height, true);
    juce::Graphics g (image);
    PixelMapPainter painter (logoFolder);
    const auto slices = Screen::getEnabledSlices (screens);

    // Backwards, so that the first slice ends up on top.
    for (int n = slices.size(); --n >= 0;)
        painter.drawSliceShape (SliceOutline (slices.getReference (n), true), g, getHueSelector (n, slices.size()));

    PixelMapPainter::drawSizeCaption (compositionSize.width, compositionSize.height, g);
    return image;
}

juce::Image PixelMapExport::drawOutputMap (const Screen& screen, const juce::Array<Slice>& exportedSlices,
                                           const juce::File& logoFolder)
{
    const auto size = screen.outputRes;

    if (! isDrawable (size.width, size.height))
        return {};

    juce::Image image (juce::Image::ARGB, size.width, size.height, true);
    juce::Graphics g (image);
    PixelMapPainter painter (logoFolder);

    for (int n = exportedSlices.size(); --n >= 0;)
    {
        const auto& slice = exportedSlices.getReference (n);

        for (const auto& ownSlice : screen.slices)
            if (ownSlice.uniqueId == slice.uniqueId)
                painter.drawSliceShape (SliceOutline (slice, false), g, getHueSelector (n, exportedSlices.size()));
    }

    PixelMapPainter::drawSizeCaption (size.width, size.height, g);
    return image;
}

juce::Result PixelMapExport::writePng (Disk& disk, const juce::Image& image, const juce::File& file)
{
    if (file.isDirectory())
        return juce::Result::fail ("a folder of that name is in the way");

    juce::MemoryOutputStream png;

    if (! juce::PNGImageFormat().writeImageToStream (image, png))
        return juce::Result::fail ("the image could not be encoded");

    return AtomicFile::replace (disk, file, png.getData(), png.getDataSize(), AtomicFile::Durability::waitForDisk);
}

juce::File PixelMapExport::getOutputMapFile (const juce::File& folder, const juce::String& screenName)
{
    return getChild (folder, makeLegalFileName (screenName) + pngExtension);
}
