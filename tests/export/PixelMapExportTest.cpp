/*
 * Checks pixel-map export: how PixelMap colours slices on the input map, and how PixelMapExport
 * asks for files, names them, writes PNGs and reports problems. ScriptedExport bundles a
 * ScriptedEnvironment, whose chosenFiles queue answers the choosers in turn and whose
 * chooserRequests record what was asked. Each export starts a job and finishes it at once, so
 * results can be checked straight after. Slices are placed at known rectangles by place(), and
 * showsChecks counts pixels of the expected colours inside two cells of each slice.
 */
#include "export/PixelMapExport.h"

#include "MapFixtures.h"
#include "support/ImagePixels.h"
#include "support/JucePrinters.h"
#include "support/ScriptedEnvironment.h"

#include <gtest/gtest.h>

using namespace MapFixtures;

namespace
{
    // Composition and output are the same size, so a slice with equal input and output rectangles
    // covers the same pixels on both maps.
    constexpr CompositionSize composition { 480, 320 };
    constexpr Screen::Resolution outputSize { 480, 320 };

    /** Four places of 240 x 120 in the top two thirds of the composition, clear of the caption. */
    juce::Rectangle<float> place (int index)
    {
        // Two columns and two rows: for example, index 3 gives x = 3 % 2 * 240 = 240 and y = 3 / 2
        // * 120 = 120.
        return { (float) (index % 2) * 240.0f, (float) (index / 2) * 120.0f, 240.0f, 120.0f };
    }

    /** The two checker cells of 120 of a slice at a place, each without the slice's corners. */
    struct Cells
    {
        juce::Rectangle<int> first, second;
    };

    Cells cellsOf (juce::Rectangle<float> placed)
    {
        const auto area = placed.toNearestInt();
        // Each cell is a 120-wide half of the slice inset by 10 px on each side, so edge pixels
        // never count. For place (1), at (240, 0), the cells are (250, 10) and (370, 10), each 100
        // x 100.
        return { { area.getX() + 10, area.getY() + 10, 100, 100 }, { area.getX() + 130, area.getY() + 10, 100, 100 } };
    }

    /** Most of the first cell shows the first colour and most of the second the second colour. */
    ::testing::AssertionResult showsChecks (const juce::Image& image, juce::Rectangle<float> placed, juce::Colour first,
                                            juce::Colour second)
    {
        const auto cells = cellsOf (placed);
        const auto inFirst = countPixels (image, first, cells.first);
        const auto inSecond = countPixels (image, second, cells.second);

        // More than half of the 10000 pixels in each cell must match its colour.
        if (inFirst > 5000 && inSecond > 5000)
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << inFirst << " and " << inSecond << " of 10000 pixels";
    }

    juce::Image drawInputMap (const juce::Array<Screen>& screens, CompositionSize size)
    {
        PixelMapPainter painter ({});
        return PixelMap::ofInput (screens, size).draw (painter);
    }

    /** The desktop folder of the temporary home, made if it is missing. */
    juce::File getDesktop()
    {
        const auto desktop = TemporaryHome::getCurrent().getUserFolders().desktop;
        desktop.createDirectory();
        return desktop;
    }

    juce::File makeFolder (const juce::String& name)
    {
        auto folder = TemporaryHome::getCurrent().getFolder().getChildFile (name);
        folder.createDirectory();
        return folder;
    }

    /** An export whose choosers give the files in turn, in a home with a desktop folder. */
    struct ScriptedExport
    {
        // Makes the desktop so that the choosers start there, as they do once it exists.
        explicit ScriptedExport (std::deque<std::optional<juce::File>> chosen = {})
        {
            getDesktop();
            environment.chosenFiles = std::move (chosen);
        }

        /** Each export asks, then writes in its job until the job has ended. */
        void exportInputMap (const juce::String& setupName, const juce::Array<Screen>& screens, CompositionSize size)
        {
            finish (exporter.startInputMap (setupName, screens, size));
        }

        void exportOutputMaps (const juce::Array<Screen>& screens) { finish (exporter.startOutputMaps (screens)); }

        // A null job means nothing is to be written (for example, no file was chosen, or the size
        // was impossible), so there is nothing to finish.
        static void finish (std::unique_ptr<PixelMapJob> job)
        {
            if (job != nullptr)
                job->finishNow();
        }

        ScriptedEnvironment environment;
        PixelMapExport exporter { environment };
        std::vector<ScriptedEnvironment::ChooserRequest>& requests = environment.chooserRequests;
    };

    juce::StringArray listFileNames (const juce::File& folder)
    {
        juce::StringArray names;

        for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
            names.add (file.getFileName());

        // Sorted so that comparisons against an expected list do not depend on the order the file
        // system lists names in.
        names.sort (false);
        return names;
    }
}

TEST (PixelMapExportTest, inputMapColoursEveryEnabledSliceByItsPlaceAmongThem)
{
    // Each slice's checker pairs a colour with its darker shade. With four enabled slices the
    // third takes cyan, but with two the second does, so the hue follows a slice's place relative
    // to the number of enabled slices, not its id.
    const juce::Colour red { 0xffff0000 }, darkRed { 0xffb60000 };
    const juce::Colour violet { 0xff8000ff }, darkViolet { 0xff5b00b6 };
    const juce::Colour cyan { 0xff00ffff }, darkCyan { 0xff00b6b6 };
    const juce::Colour lime { 0xff80ff00 }, darkLime { 0xff5bb600 };

    // Four enabled slices on two screens take four hues in order.
    {
        const auto image = drawInputMap ({ screen ("A", { slice (1, place (0)), slice (2, place (1)) }),
                                           screen ("B", { slice (3, place (2)), slice (4, place (3)) }) },
                                         composition);

        EXPECT_TRUE (showsChecks (image, place (0), red, darkRed));
        EXPECT_TRUE (showsChecks (image, place (1), violet, darkViolet));
        EXPECT_TRUE (showsChecks (image, place (2), cyan, darkCyan));
        EXPECT_TRUE (showsChecks (image, place (3), lime, darkLime));
    }

    // A disabled slice and the slices of a disabled screen are neither drawn nor counted:
    // the last slice is the second of two.
    {
        // Slice 2 is disabled and screen B is disabled, so only slices 1 and 4 are counted.
        const auto image =
            drawInputMap ({ screen ("A", { slice (1, place (0)), slice (2, place (1), false) }),
                            screen ("B", { slice (3, place (2)) }, {}, false), screen ("C", { slice (4, place (3)) }) },
                          composition);

        EXPECT_TRUE (showsChecks (image, place (0), red, darkRed));
        EXPECT_TRUE (isTransparent (image, place (1).toNearestInt()));
        EXPECT_TRUE (isTransparent (image, place (2).toNearestInt()));
        EXPECT_TRUE (showsChecks (image, place (3), cyan, darkCyan));
    }

    // Without enabled slices only the caption is drawn.
    {
        const auto image = drawInputMap ({ screen ("A", { slice (1, place (0), false) }) }, composition);
        EXPECT_TRUE (isTransparent (image, { 0, 0, 480, 240 }));
        // The upper 240 rows stay transparent, and the caption is checked by one opaque black
        // pixel near the bottom-right corner.
        EXPECT_EQ (image.getPixelAt (469, 309), juce::Colour (0xff000000));
    }
}

TEST (PixelMapExportTest, inputMapIsWrittenAsPngInPlaceOfAnyFileThere)
{
    const auto folder = makeFolder ("maps");
    const auto screens = juce::Array<Screen> { screen ("A", { slice (1, place (0)) }) };

    struct Case
    {
        const char* chosen;
        const char* written;
    };

    // A name without an extension gets .png, a .jpg name is changed to .png, and an upper-case
    // .PNG is kept as written.
    for (const auto& c : { Case { "map", "map.png" }, Case { "map.jpg", "map.png" }, Case { "Map.PNG", "Map.PNG" } })
    {
        SCOPED_TRACE (c.chosen);
        folder.deleteRecursively();
        folder.createDirectory();

        // A longer file at the path must be replaced, not written over or appended to.
        const auto written = folder.getChildFile (c.written);
        // Far larger than the map, so a write that reused the file without truncating it would
        // leave text behind.
        written.replaceWithText (juce::String::repeatedString ("not a picture ", 10000));

        ScriptedExport run ({ folder.getChildFile (c.chosen) });
        run.exportInputMap ("Setup", screens, composition);

        ASSERT_EQ (run.requests.size(), 1u);
        const auto& request = run.requests[0];
        EXPECT_TRUE (request.save);
        EXPECT_EQ (request.title, "Export Pixelmap as...");
        // The save chooser proposes the setup's name with .png on the desktop.
        EXPECT_EQ (request.folder, getDesktop().getChildFile ("Setup.png"));
        EXPECT_EQ (request.patterns, "*.png");

        // The start folder now follows the folder of the chosen file.
        EXPECT_EQ (run.exporter.getStartFolder(), folder);
        // Exactly one file is left, with no temporary or side file next to it.
        EXPECT_EQ (listFileNames (folder), juce::StringArray (c.written));

        const auto image = juce::ImageFileFormat::loadFrom (written);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (480, 320));
        // (20, 20) lies in the first cell of place (0), so it shows the first slice's red.
        EXPECT_EQ (image.getPixelAt (20, 20), juce::Colour (0xffff0000));
    }
}

TEST (PixelMapExportTest, cancelledOrImpossibleExportsWriteNothing)
{
    const auto screens = juce::Array<Screen> { screen ("A", { slice (1, place (0)) }, outputSize) };

    {
        // No files are queued, so every chooser comes back with nothing and neither export writes.
        ScriptedExport run;
        run.exportInputMap ("Setup", screens, composition);
        run.exportOutputMaps (screens);

        ASSERT_EQ (run.requests.size(), 2u);
        // The input chooser proposes a file inside the start folder, while the output chooser
        // proposes the folder itself.
        EXPECT_TRUE (run.requests[0].folder.isAChildOf (run.exporter.getStartFolder()));
        EXPECT_EQ (run.requests[1].folder, run.exporter.getStartFolder());
    }

    // A composition of no size, or larger than a map can be, is not drawn, asks for no file
    // and says why.
    for (auto size :
         { CompositionSize { 0, 0 }, CompositionSize { -1, 100 }, CompositionSize { PixelMap::largestSide + 1, 100 } })
    {
        ScriptedExport run ({ makeFolder ("maps").getChildFile ("map.png") });
        run.exportInputMap ("Setup", screens, size);

        // These sizes are refused before any chooser opens, and the single message names the size
        // as "width x height".
        EXPECT_TRUE (run.requests.empty()) << size.width << " x " << size.height;
        ASSERT_EQ (run.environment.questions.size(), 1u);
        EXPECT_TRUE (run.environment.questions[0].message.contains (juce::String (size.width) + " x "
                                                                    + juce::String (size.height)));
    }
}

TEST (PixelMapExportTest, mapsThatCannotBeMadeOrWrittenAreNamedWithTheReason)
{
    const auto folder = makeFolder ("outputs");
    // Answers for two choosers: the output folder first, then an input map file in that same
    // folder.
    ScriptedExport run ({ folder, folder.getChildFile ("input.png") });
    run.environment.disk.setReadOnly (folder, true);

    run.exportOutputMaps (
        { screen ("Unsized", { slice (1, place (0)) }), screen ("Main", { slice (2, place (1)) }, outputSize) });

    // Both output problems, the unsized screen and the failed write, are reported in a single
    // message.
    ASSERT_EQ (run.environment.questions.size(), 1u);
    const auto& message = run.environment.questions[0].message;
    EXPECT_TRUE (message.contains ("\"Unsized\" has an output of 0 x 0 pixels"));
    EXPECT_TRUE (message.contains ("Main.png could not be written: Read-only file system"));

    // The input map goes to the read-only folder as well and fails in a second message, leaving
    // the folder empty.
    run.exportInputMap ("Setup", { screen ("Main", { slice (2, place (1)) }) }, composition);
    ASSERT_EQ (run.environment.questions.size(), 2u);
    EXPECT_TRUE (run.environment.questions[1].message.contains ("input.png could not be written"));
    EXPECT_EQ (listFileNames (folder), juce::StringArray());
}

TEST (PixelMapExportTest, outputMapsGoToTheChosenFolderOnePerDrawableScreen)
{
    const auto folder = makeFolder ("outputs");
    const juce::Rectangle<float> onOutput (0, 0, 240, 120);

    // Slices 1 to 4 are exported, so slice 4 takes the fourth hue, on its screen's output.
    const juce::Array<Screen> screens {
        screen ("Left", { slice (1, place (0)), slice (2, place (1)) }, outputSize),
        screen ("Unsized", { slice (3, place (2)) }),
        screen ("Hidden", { slice (9, place (3)) }, outputSize, false),
        screen ("Right", { slice (4, place (3), true, onOutput) }, outputSize),
    };

    // Only the folder is used, since only one chooser is asked for below.
    ScriptedExport run ({ folder, std::nullopt });
    run.exportOutputMaps (screens);

    ASSERT_EQ (run.requests.size(), 1u);
    EXPECT_TRUE (run.requests[0].forFolder);
    EXPECT_EQ (run.requests[0].title, "Export Pixelmap as...");
    // A folder chooser starts at the desktop itself, with no file name proposed.
    EXPECT_EQ (run.requests[0].folder, getDesktop());
    EXPECT_EQ (run.exporter.getStartFolder(), folder);

    // One file per screen that is enabled and has an output size: Unsized and Hidden get none.
    EXPECT_EQ (listFileNames (folder), juce::StringArray ("Left.png", "Right.png"));

    const auto right = juce::ImageFileFormat::loadFrom (folder.getChildFile ("Right.png"));
    ASSERT_EQ (right.getBounds(), juce::Rectangle<int> (480, 320));
    // Slice 4 is drawn at its output rectangle, onOutput, in lime and dark lime, the fourth hue of
    // the first test, while place (3), its input rectangle, stays empty.
    EXPECT_TRUE (showsChecks (right, onOutput, juce::Colour (0xff80ff00), juce::Colour (0xff5bb600)));
    EXPECT_TRUE (isTransparent (right, place (3).toNearestInt()));

    // The next input map starts in the folder chosen here.
    run.exportInputMap ("Setup", screens, composition);
    ASSERT_EQ (run.requests.size(), 2u);
    EXPECT_EQ (run.requests[1].folder, folder.getChildFile ("Setup.png"));
}

TEST (PixelMapExportTest, screensOfTheSameNameLeaveTheLastOnesMap)
{
    const auto folder = makeFolder ("outputs");
    ScriptedExport run ({ folder });
    // Screens without slices still get a map of their output size, and the second screen's map
    // overwrites the first's file.
    run.exportOutputMaps ({ screen ("Same", {}, { 300, 200 }), screen ("Same", {}, { 200, 100 }) });

    EXPECT_EQ (listFileNames (folder), juce::StringArray ("Same.png"));
    EXPECT_EQ (juce::ImageFileFormat::loadFrom (folder.getChildFile ("Same.png")).getBounds(),
               juce::Rectangle<int> (200, 100));
}

TEST (PixelMapExportTest, outputMapNamesAreLegalFileNamesInsideTheFolder)
{
    const auto folder = makeFolder ("outputs");

    struct Case
    {
        juce::String screenName, fileName;
    };

    // Separators, reserved characters and tabs become _, and ".." only gains .png. An empty name
    // becomes Screen, reserved device names get a leading _ even with an extension while "Console"
    // does not, and 200 characters are cut to 128 before .png.
    const Case cases[] = {
        { "Main", "Main.png" },
        { "LED #1, left; @stage ~2", "LED #1, left; @stage ~2.png" }, // legal already
        { "..", "...png" },
        { "~root", "~root.png" },
        { "../escape", ".._escape.png" },
        { "..\\escape", ".._escape.png" },
        { "/etc/passwd", "_etc_passwd.png" },
        { "C:\\Temp\\map", "C__Temp_map.png" },
        { "a<b>c\"d|e?f*g", "a_b_c_d_e_f_g.png" },
        { "tab\there", "tab_here.png" },
        { "", "Screen.png" },
        { "con", "_con.png" },
        { "LPT1.old", "_LPT1.old.png" },
        { "Console", "Console.png" },
        { juce::String::repeatedString ("a", 200), juce::String::repeatedString ("a", 128) + ".png" },
    };

    for (const auto& c : cases)
    {
        const auto file = PixelMapExport::getOutputMapFile (folder, c.screenName);
        EXPECT_EQ (file.getFileName(), c.fileName) << c.screenName;
        EXPECT_EQ (file.getParentDirectory(), folder) << c.screenName;
    }

    // Written for real, the map of a screen named to climb out stays in the folder.
    ScriptedExport run ({ folder });
    // Written for real, the map ends up at the sanitised name inside the folder.
    run.exportOutputMaps ({ screen ("../escape", {}, { 100, 50 }) });

    EXPECT_EQ (listFileNames (folder), juce::StringArray (".._escape.png"));
    EXPECT_FALSE (folder.getSiblingFile ("escape.png").exists());
}

TEST (PixelMapExportTest, failedWritesAreToldWithTheReasonAndLeaveTheOldFile)
{
    const auto folder = makeFolder ("maps");
    const auto screens = juce::Array<Screen> { screen ("A", { slice (1, place (0)) }) };
    const auto old = folder.getChildFile ("old.png");
    const auto inTheWay = folder.getChildFile ("taken.png");
    // A folder named taken.png with a file inside, so writing a map at that path must fail without
    // removing it.
    inTheWay.getChildFile ("kept.txt").create();

    struct Case
    {
        const char* description;
        juce::File chosen;
        std::optional<juce::int64> freeBytes;
        bool readOnly;
        const char* reason;
    };

    // Each case gives the chosen file, a free-space limit, whether the folder is read-only, and
    // the reason the message must contain.
    const Case cases[] = {
        { "no space at all", old, 0, false, "No space left on device" },
        { "space for part of the map", old, 1000, false, "No space left on device" },
        { "a read-only folder", old, {}, true, "Read-only file system" },
        { "a folder in the way", inTheWay, {}, false, "a folder of that name is in the way" },
        { "a missing folder", folder.getChildFile ("missing/map.png"), {}, false, "could not be created" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        // Restored before each case, so every case starts from the same old content.
        old.replaceWithText ("the old map");

        ScriptedExport run ({ c.chosen });
        run.environment.disk.setFreeBytes (c.freeBytes);
        run.environment.disk.setReadOnly (folder, c.readOnly);
        run.exportInputMap ("Setup", screens, composition);

        ASSERT_EQ (run.environment.questions.size(), 1u);
        const auto& message = run.environment.questions[0].message;
        // The message starts with the file name and goes on to give the reason.
        EXPECT_TRUE (message.startsWith (c.chosen.getFileName() + " could not be written: ")) << message;
        EXPECT_TRUE (message.contains (c.reason)) << message;

        EXPECT_EQ (old.loadFileAsString(), "the old map");
        EXPECT_TRUE (inTheWay.getChildFile ("kept.txt").existsAsFile());
        // After each failure only the two original entries remain, with no partial or temporary
        // file beside them.
        EXPECT_EQ (listFileNames (folder), juce::StringArray ("old.png", "taken.png"));
    }

    // With space again, the map takes the old file's place.
    ScriptedExport run ({ old });
    // A new run with the disk left unrestricted, which succeeds and replaces the old file with the
    // 480 x 320 map.
    run.exportInputMap ("Setup", screens, composition);

    EXPECT_TRUE (run.environment.questions.empty());
    EXPECT_EQ (juce::ImageFileFormat::loadFrom (old).getBounds(), juce::Rectangle<int> (480, 320));
}

TEST (PixelMapExportTest, choosersStartInTheDocumentsFolderWhenTheirFolderIsMissing)
{
    const auto folders = TemporaryHome::getCurrent().getUserFolders();
    const auto screens = juce::Array<Screen> { screen ("A", { slice (1, place (0)) }, outputSize) };

    {
        ScriptedEnvironment environment;
        PixelMapExport exporter (environment);
        ASSERT_FALSE (folders.desktop.exists());

        // No files are queued, so both starts return no job after asking.
        EXPECT_EQ (exporter.startInputMap ("Setup", screens, composition), nullptr);
        EXPECT_EQ (exporter.startOutputMaps (screens), nullptr);

        ASSERT_EQ (environment.chooserRequests.size(), 2u);
        // With no desktop, the input chooser falls back to Setup.png in the documents folder, and
        // the output chooser to that folder itself.
        EXPECT_EQ (environment.chooserRequests[0].folder, folders.documents.getChildFile ("Setup.png"));
        EXPECT_EQ (environment.chooserRequests[1].folder, folders.documents);
    }

    // The desktop once it exists, and the folder chosen last while that exists.
    const auto chosen = makeFolder ("maps");
    ScriptedExport run ({ chosen });
    // ScriptedExport made the desktop, so that is now where choosers start.
    EXPECT_EQ (run.exporter.getStartFolder(), folders.desktop);

    run.exportOutputMaps (screens);
    // After an output export, the chosen folder becomes the start folder while it exists; below,
    // deleting it and then the desktop steps back through the fallbacks.
    EXPECT_EQ (run.exporter.getStartFolder(), chosen);

    chosen.deleteRecursively();
    EXPECT_EQ (run.exporter.getStartFolder(), folders.desktop);

    folders.desktop.deleteRecursively();
    EXPECT_EQ (run.exporter.getStartFolder(), folders.documents);
}

TEST (PixelMapExportTest, theNoteNamesTheFileOrTheFolderAndHowManyMaps)
{
    const auto folder = makeFolder ("maps");
    const auto map = folder.getChildFile ("map.png");

    struct Case
    {
        juce::Array<juce::File> written;
        bool cancelled;
        juce::String note;
    };

    // One file is named by its full path and several by their count and folder. No files and no
    // cancel give an empty note, and a cancel is said first, followed by whatever was still
    // written.
    const Case cases[] = {
        { { map }, false, "Exported " + map.getFullPathName() },
        { { map, folder.getChildFile ("b.png"), folder.getChildFile ("c.png") },
          false,
          "Exported 3 pixel maps to " + folder.getFullPathName() },
        { {}, false, {} },
        { {}, true, "Export cancelled. No pixel map was written." },
        { { map }, true, "Export cancelled. Exported " + map.getFullPathName() },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PixelMapExport::describe ({ c.written, {}, c.cancelled }), c.note);
}
