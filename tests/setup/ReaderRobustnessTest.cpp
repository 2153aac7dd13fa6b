/*
 * Checks that SetupReader and StageShowReader cope with damaged input: truncated files, random
 * bytes, spliced-in bad values, absurd numbers, stray text, very deep nesting and an oversized
 * file. The helpers write the bytes to temporary XML files and read the screens and the
 * composition size together. For a setup the expected result is either the defaults or records
 * whose points are all finite. For a stage show it is no screen at all.
 */
#include "core/XmlReader.h"
#include "setup/SetupReader.h"
#include "setup/StageShowReader.h"

#include "support/HostSetupWriter.h"
#include "support/TemporaryHome.h"
#include "support/TemporaryXmlFile.h"

#include <gtest/gtest.h>

// Files from outside the program may be anything: whatever they hold, the readers return
// records or their defaults, never crash and never hang.
namespace
{
    // Resolves under the documents folder of the current TemporaryHome, so it must only be called
    // while one is alive.
    juce::File showFile()
    {
        return StageShowReader::getStageShowFile (TemporaryHome::getCurrent().getDocuments());
    }

    struct SetupResult
    {
        juce::Array<Screen> screens;
        CompositionSize size;
    };

    // Both readers read the same file, so isDefault can require that both gave their defaults.
    SetupResult readSetup (const juce::File& file)
    {
        return { SetupReader::readScreenSetup (file), SetupReader::readCompositionSize (file) };
    }

    // The temporary file holds exactly size bytes, so truncated or binary data reaches the reader
    // unchanged.
    SetupResult readSetup (const void* data, size_t size)
    {
        TemporaryXmlFile file (data, size);
        return readSetup (file.getFile());
    }

    bool isDefault (const SetupResult& result)
    {
        return result.screens.isEmpty() && result.size == SetupReader::defaultCompositionSize;
    }

    // Walks every point of the four point lists of every slice and stops at the first NaN or
    // infinity.
    bool allFinite (const juce::Array<Screen>& screens)
    {
        for (const auto& screen : screens)
            for (const auto& slice : screen.slices)
                for (const auto* list : { &slice.inputRect, &slice.mask, &slice.outputRect, &slice.outputContour })
                    for (const auto& p : *list)
                        if (! std::isfinite (p.x) || ! std::isfinite (p.y))
                            return false;

        return true;
    }

    // Builds six assets whose uid is 100 + i and whose position is x = i * 0.5, z = -i. For
    // example, asset 3 has uid 103, x 1.5 and z -3. Read whole, the show gives one screen with six
    // slices.
    juce::String stageShow()
    {
        juce::String show ("<?xml version=\"1.0\"?>\r\n<Show>\r\n  <assets>\r\n");

        for (int i = 0; i < 6; ++i)
            show << "    <ControllableAsset><displayName>Par " << i << "</displayName><uid>" << 100 + i
                 << "</uid><position><x>" << i * 0.5 << "</x><y>0</y><z>" << -i << "</z></position>"
                 << "</ControllableAsset>\r\n";

        return show + "  </assets>\r\n</Show>";
    }
}

TEST (ReaderRobustnessTest, everyTruncationOfASetupGivesTheDefaults)
{
    const auto text = HostSetupWriter::createSetup (2, 4).toStdString();
    // Reading the whole text first shows that the defaults below come from the truncation alone.
    ASSERT_EQ (readSetup (text.data(), text.size()).screens.size(), 2);

    // Lengths 0, 7, 14 and so on stay below the full size, so every sample is cut short, starting
    // with an empty file.
    for (size_t length = 0; length < text.size(); length += 7)
        EXPECT_TRUE (isDefault (readSetup (text.data(), length))) << "truncated at " << length;
}

TEST (ReaderRobustnessTest, everyTruncationOfAStageShowGivesNoScreen)
{
    TemporaryHome home;
    const auto file = showFile();
    ASSERT_TRUE (file.getParentDirectory().createDirectory());

    const auto text = stageShow().toStdString();
    ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));
    ASSERT_EQ (StageShowReader::readStageShow (showFile())[0].slices.size(), 6);

    // Every cut must give an empty list, even one that keeps all six assets and loses only the
    // closing tag. A partial list of screens would fail.
    for (size_t length = 0; length < text.size(); length += 3)
    {
        ASSERT_TRUE (file.replaceWithData (text.data(), length));
        EXPECT_TRUE (StageShowReader::readStageShow (showFile()).isEmpty()) << "truncated at " << length;
    }
}

TEST (ReaderRobustnessTest, randomBytesGiveTheDefaults)
{
    // A fixed seed makes the samples repeatable, so a failure can be reproduced from its sample
    // number.
    juce::Random random (20240613);

    for (int i = 0; i < 200; ++i)
    {
        juce::MemoryBlock bytes ((size_t) random.nextInt (5000));
        random.fillBitsRandomly (bytes.getData(), bytes.getSize());

        // Odd samples begin with '<', so they at least start like markup.
        if (i % 2 == 1 && bytes.getSize() > 0)
            bytes[0] = '<';

        EXPECT_TRUE (isDefault (readSetup (bytes.getData(), bytes.getSize()))) << "sample " << i;
    }
}

TEST (ReaderRobustnessTest, damagedSetupsGiveFiniteRecords)
{
    const auto original = HostSetupWriter::createSetup (2, 6);
    // The last entry has strlen 0, and the jmax below still writes one byte for it, so a NUL byte
    // is inserted.
    const char* damage[] = { "\"1e999\"", "\"-inf\"", "\"nan\"", "\"99999999999999999999999\"",
                             "\"\"",      "<v/>",     "<",       "\0" };
    juce::Random random (42);

    for (int i = 0; i < 300; ++i)
    {
        auto text = original.toStdString();

        // Each sample gets one to five splices, because i % 5 runs from 0 to 4. Each splice
        // removes 0 to 11 characters at a random position.
        for (int n = 0; n < 1 + i % 5; ++n)
        {
            const auto position = (size_t) random.nextInt ((int) text.size());
            const auto* replacement = damage[random.nextInt (juce::numElementsInArray (damage))];
            text.replace (position, (size_t) random.nextInt (12), replacement,
                          juce::jmax ((size_t) 1, std::strlen (replacement)));
        }

        const auto result = readSetup (text.data(), text.size());
        // Only finiteness is checked, since damaged text may still yield some records.
        EXPECT_TRUE (allFinite (result.screens)) << "sample " << i;
    }
}

TEST (ReaderRobustnessTest, absurdNumbersGiveZeroes)
{
    // Holds values outside the integer and float ranges, infinities, NaN, a negative zero and an
    // overlong id. Each of these is expected to read as zero.
    TemporaryXmlFile file ("<ScreenSetup><CurrentCompositionTextureSize width=\"4294967297\" height=\"-0\"/>"
                           "<screens><Screen uniqueId=\"99999999999999999999\"><layers><Slice>"
                           "<InputRect orientation=\"1e999\"><v x=\"-inf\" y=\"1e-99999999999\"/>"
                           "<v x=\"NaN\" y=\"3.5e38\"/></InputRect></Slice></layers><OutputDevice>"
                           "<D width=\"-99999999999\" height=\"4294967296\"/></OutputDevice></Screen>"
                           "</screens></ScreenSetup>");
    const auto result = readSetup (file.getFile());

    EXPECT_EQ (result.size, CompositionSize {});
    ASSERT_EQ (result.screens.size(), 1);
    EXPECT_EQ (result.screens[0].uniqueId, 0);
    EXPECT_EQ (result.screens[0].outputRes, Screen::Resolution {});
    ASSERT_EQ (result.screens[0].slices.size(), 1);

    const auto slice = result.screens[0].slices[0];
    EXPECT_EQ (slice.inputOrientation, 0.0f);
    // Both bad vertices become origin points, but the vertex count of two is kept.
    EXPECT_EQ (slice.inputRect, Slice::Points ({ juce::Point<float>(), juce::Point<float>() }));
}

TEST (ReaderRobustnessTest, textWhereElementsBelongIsSkipped)
{
    // Single letters sit between the elements. The elements are still read, while the text inside
    // OutputDevice and SliceMask leaves a zero resolution and an empty mask.
    TemporaryXmlFile file (
        "<ScreenSetup>a<screens>b<Screen>c<Params>d</Params><layers>e<Slice>f<Params name=\"Common\">g"
        "</Params><InputRect>h<v x=\"1\" y=\"2\">i</v></InputRect><SliceMask>j</SliceMask></Slice>"
        "</layers><OutputDevice>k</OutputDevice></Screen></screens></ScreenSetup>");
    const auto screens = SetupReader::readScreenSetup (file.getFile());

    ASSERT_EQ (screens.size(), 1);
    EXPECT_EQ (screens[0].outputRes, Screen::Resolution {});
    ASSERT_EQ (screens[0].slices.size(), 1);
    EXPECT_EQ (screens[0].slices[0].inputRect, Slice::Points ({ juce::Point<float> (1, 2) }));
    EXPECT_TRUE (screens[0].slices[0].mask.isEmpty());
}

TEST (ReaderRobustnessTest, nestingDeeperThanAnyRealFileIsRefused)
{
    const auto nested = [] (int depth, const juce::String& inner)
    { return juce::String::repeatedString ("<a>", depth) + inner + juce::String::repeatedString ("</a>", depth); };

    // 100000 levels inside a Slice make the reader refuse the whole file, not just that slice.
    const auto deep = "<ScreenSetup><screens><Screen><layers><Slice>" + nested (100000, "x")
                      + "</Slice></layers></Screen></screens></ScreenSetup>";
    TemporaryXmlFile deepFile (deep);
    EXPECT_TRUE (isDefault (readSetup (deepFile.getFile())));

    // 100000 opening tags with none ever closed.
    const auto unclosed = "<ScreenSetup>" + juce::String::repeatedString ("<screens>", 100000);
    TemporaryXmlFile unclosedFile (unclosed);
    EXPECT_TRUE (isDefault (readSetup (unclosedFile.getFile())));

    // A name nested as deep as the parser allows is still read in full.
    TemporaryHome home;
    const auto show = showFile();
    show.getParentDirectory().createDirectory();
    // 150 levels inside displayName are still accepted, and the name is read as the innermost
    // text.
    show.replaceWithText ("<Show><assets><ControllableAsset><displayName>" + nested (150, "Par")
                          + "</displayName></ControllableAsset></assets></Show>");

    const auto screens = StageShowReader::readStageShow (showFile());
    ASSERT_EQ (screens.size(), 1);
    EXPECT_EQ (screens[0].slices[0].name, "Par");
}

TEST (ReaderRobustnessTest, fileLargerThanAnySetupIsNotRead)
{
    juce::TemporaryFile huge (".xml");

    {
        // The inner scope closes the stream before its size is checked.
        juce::FileOutputStream out (huge.getFile());
        ASSERT_TRUE (out.openedOk());
        out << "<ScreenSetup><CurrentCompositionTextureSize width=\"1\" height=\"1\"/><screens><Screen/></screens>";
        // Moving to maxFileSize before the closing tag puts that tag past the limit.
        out.setPosition (XmlReader::maxFileSize);
        out << "</ScreenSetup>";
    }

    ASSERT_GT (huge.getFile().getSize(), XmlReader::maxFileSize);
    EXPECT_TRUE (isDefault (readSetup (huge.getFile())));
}
