/*
 * Tests StageShowReader. It covers where the show file lives, how each ControllableAsset becomes a
 * square slice on one screen, which elements and letter cases are read, and what missing or broken
 * files give. It also covers how normaliseStageShow moves the slices to start at the origin and
 * returns the composition size. readShow writes text to the show path and reads it back; showFile
 * finds the path through TemporaryHome::getCurrent, so it needs the fixture's home to exist.
 */
#include "setup/StageShowReader.h"

#include "PointLists.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace
{
    juce::File showFile()
    {
        return StageShowReader::getStageShowFile (TemporaryHome::getCurrent().getDocuments());
    }

    // y is fixed at 7 and the expected rectangles never depend on it; only x and z place a slice.
    juce::String asset (const juce::String& name, const juce::String& uid, const juce::String& x, const juce::String& z)
    {
        return "<ControllableAsset><displayName>" + name + "</displayName><uid>" + uid + "</uid>" + "<position><x>" + x
               + "</x><y>7</y><z>" + z + "</z></position></ControllableAsset>";
    }

    juce::String showWith (const juce::String& assets)
    {
        return "<Show><assets>" + assets + "</assets></Show>";
    }

    class StageShowReaderTest : public testing::Test
    {
    protected:
        // Overwrites the show file with the text, creating its folder first, and returns what
        // readStageShow makes of it.
        juce::Array<Screen> readShow (const juce::String& text)
        {
            const auto file = showFile();
            file.getParentDirectory().createDirectory();
            file.replaceWithText (text);
            return StageShowReader::readStageShow (showFile());
        }

        TemporaryHome home;
    };
}

TEST_F (StageShowReaderTest, showFileIsInTheDocumentsFolder)
{
    EXPECT_EQ (showFile(), home.getDocuments().getChildFile ("Kestova").getChildFile ("show.xml"));
}

TEST_F (StageShowReaderTest, eachAssetBecomesASquareOnOneScreen)
{
    // Two assets at the same z of 2, one stage unit apart in x.
    auto screens = readShow (showWith (asset ("Par 1", "17", "1", "2") + asset ("Par 2", "-4", "0", "2")));

    ASSERT_EQ (screens.size(), 1);
    const auto& screen = screens.getReference (0);
    // The single screen gets fixed values: id -1, name Unity, enabled and a default output
    // resolution.
    EXPECT_EQ (screen.uniqueId, -1);
    EXPECT_EQ (screen.name, "Unity");
    EXPECT_TRUE (screen.enabled);
    EXPECT_EQ (screen.outputRes, Screen::Resolution {});
    ASSERT_EQ (screen.slices.size(), 2);

    const auto& first = screen.slices.getReference (0);
    EXPECT_EQ (first.name, "Par 1");
    EXPECT_EQ (first.uniqueId, 17);
    EXPECT_TRUE (first.enabled);
    // A 50-unit square around (-100, 200): x 1 maps to -100 and z 2 to 200, and each side lies 25
    // from the centre.
    EXPECT_EQ (first.inputRect, toPoints ({ { -125, 175 }, { -75, 175 }, { -75, 225 }, { -125, 225 } }));
    EXPECT_TRUE (first.mask.isEmpty() && first.outputRect.isEmpty() && first.outputContour.isEmpty());
    EXPECT_EQ (screen.slices[1].uniqueId, -4);

    // Stage x grows to the left: the asset at x 1 ends up left of the one at x 0.
    EXPECT_EQ (StageShowReader::normaliseStageShow (screens), (CompositionSize { 150, 50 }));
    // Normalising shifts by the smallest corner (-125, 175), so the first square moves to 0..50
    // and the second, from -25..25, to 100..150, giving a composition of 150 by 50.
    EXPECT_EQ (screens[0].slices[0].inputRect, toPoints ({ { 0, 0 }, { 50, 0 }, { 50, 50 }, { 0, 50 } }));
    EXPECT_EQ (screens[0].slices[1].inputRect, toPoints ({ { 100, 0 }, { 150, 0 }, { 150, 50 }, { 100, 50 } }));
}

TEST_F (StageShowReaderTest, readsOnlyTheNamedElementsInAnyLetterCase)
{
    // Tags match in any case, but ControllableAsset outside assets and Asset elements are ignored.
    // Only the first assets element yields slices, so the empty asset in the second adds none. The
    // markup inside the name contributes its text, and the uid gives 12 from its leading digits
    // after the spaces.
    const auto screens = readShow ("<show><Other><ControllableAsset/></Other>"
                                   "<ASSETS><controllableasset><DISPLAYNAME>Beam <b>left</b></DISPLAYNAME>"
                                   "<UID>  12 wash</UID><Position><X>0.5</X><Z>-1.25</Z></Position></controllableasset>"
                                   "<Asset><displayName>skipped</displayName></Asset>"
                                   "<ControllableAsset><uid>12</uid></ControllableAsset></ASSETS>"
                                   "<assets><ControllableAsset/></assets></show>");

    ASSERT_EQ (screens.size(), 1);
    ASSERT_EQ (screens[0].slices.size(), 2);

    const auto beam = screens[0].slices[0];
    EXPECT_EQ (beam.name, "Beam left");
    EXPECT_EQ (beam.uniqueId, 12);
    // x 0.5 and z -1.25 scale the same way as above, to -50 and -125.
    EXPECT_EQ (beam.getCentre(), juce::Point<float> (-50, -125));

    // A missing name, id or coordinate is empty or 0; equal ids stay equal.
    const auto bare = screens[0].slices[1];
    EXPECT_TRUE (bare.name.isEmpty());
    EXPECT_EQ (bare.uniqueId, 12);
    EXPECT_EQ (bare.getCentre(), juce::Point<float> (0, 0));
}

TEST_F (StageShowReaderTest, missingOrBrokenShowGivesNoScreenAndAShowWithoutAssetsAnEmptyOne)
{
    // No file at all gives no screens, as do empty text and an unclosed document.
    EXPECT_TRUE (StageShowReader::readStageShow (showFile()).isEmpty());
    EXPECT_TRUE (readShow ("").isEmpty());
    EXPECT_TRUE (readShow ("<Show><assets>").isEmpty());

    // A readable show without assets still gives one screen, with no slices, and normalising it
    // yields a zero size.
    auto screens = readShow ("<Show><Asset/></Show>");
    ASSERT_EQ (screens.size(), 1);
    EXPECT_TRUE (screens[0].slices.isEmpty());
    EXPECT_EQ (StageShowReader::normaliseStageShow (screens), CompositionSize {});

    juce::Array<Screen> none;
    // An empty screen list also normalises to a zero size.
    EXPECT_EQ (StageShowReader::normaliseStageShow (none), CompositionSize {});
}

TEST_F (StageShowReaderTest, absurdCoordinatesStayFiniteAndGiveAWholeComposition)
{
    // NaN, infinity, values near the float limits and an exponent too large to represent must not
    // yield non-finite corners or a negative size.
    auto screens = readShow (showWith (asset ("a", "1", "nan", "inf") + asset ("b", "2", "3e38", "-3e38")
                                       + asset ("c", "3", "-3e36", "3e36") + asset ("d", "4", "1e99999999999", "2")));

    ASSERT_EQ (screens.size(), 1);
    const auto size = StageShowReader::normaliseStageShow (screens);

    EXPECT_GE (size.width, 0);
    EXPECT_GE (size.height, 0);

    for (const auto& slice : screens[0].slices)
        for (const auto& p : slice.inputRect)
            EXPECT_TRUE (std::isfinite (p.x) && std::isfinite (p.y)) << slice.name;
}
