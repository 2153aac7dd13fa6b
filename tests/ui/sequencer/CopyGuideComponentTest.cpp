/*
 * Checks CopyGuideComponent, an overlay that draws arcs from a source cell to target cells over a
 * row of cell centres, by reading alpha values from snapshots. The fixture sizes the guide for
 * eight 40 px cells and makes it 100 px high. alphaAtCell samples just below where an arc would
 * end over a cell, so a non-zero alpha means an arc ends there. Each test calls showArrows before
 * setMulti, because showArrows puts the guide back into single mode.
 */
#include "ui/sequencer/CopyGuideComponent.h"
#include "style/Palette.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
    constexpr int numCells = 8;
    constexpr int cellWidth = 40;

    juce::Array<int> cellCentres()
    {
        juce::Array<int> centres;

        for (int i = 0; i < numCells; ++i)
            centres.add (i * cellWidth + cellWidth / 2);

        return centres;
    }

    struct CopyGuideTest : public testing::Test
    {
        CopyGuideTest() { guide.setBounds (0, 0, numCells * cellWidth, 100); }

        /** The alpha of the ring that ends an arc at the given cell: 5 px below the arc's end. */
        juce::uint8 alphaAtCell (const juce::Image& image, int cell) const
        {
            // With the guide 100 px high, this samples y = 80, the row the single-mode test also
            // reads for the end colour.
            return image.getPixelAt (cellCentres()[cell], guide.getHeight() - 25 + 5).getAlpha();
        }

        juce::Image render() { return guide.createComponentSnapshot (guide.getLocalBounds()); }

        CopyGuideComponent guide;
    };
}

TEST_F (CopyGuideTest, letsEveryClickThrough)
{
    // Both flags start true so that the test can see the call clear them.
    bool self = true, children = true;
    guide.getInterceptsMouseClicks (self, children);

    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
}

TEST_F (CopyGuideTest, showingArrowsMakesItVisibleAndSingleAgain)
{
    // The guide is hidden first to show that showArrows makes it visible again.
    guide.setVisible (false);

    guide.showArrows (cellCentres(), 1, 3);
    EXPECT_TRUE (guide.isVisible());
    EXPECT_FALSE (guide.isMultiMode());

    guide.setMulti();
    EXPECT_TRUE (guide.isMultiMode());

    guide.showArrows (cellCentres(), 1, 4);
    EXPECT_FALSE (guide.isMultiMode());
}

TEST_F (CopyGuideTest, singleModeDrawsOneOrangeArcFromSourceToTarget)
{
    guide.showArrows (cellCentres(), 2, 4);
    const auto image = render();

    for (int cell = 0; cell < numCells; ++cell)
    {
        SCOPED_TRACE ("cell " + juce::String (cell));
        // Cell 3 lies between source and target but stays empty, because the arc passes above it.
        EXPECT_EQ (alphaAtCell (image, cell), cell == 2 || cell == 4 ? 255 : 0);
    }

    const auto end = image.getPixelAt (cellCentres()[4], 80);
    EXPECT_EQ (end, Palette::orange);
}

TEST_F (CopyGuideTest, multiModeFadesArcsByDistanceThenIndex)
{
    struct MultiCase
    {
        int source, target;
        std::map<int, int> alphaByCell;
    };

    const MultiCase cases[] = {
        // Three targets: all at full strength.
        { 0, 2, { { 2, 255 }, { 4, 255 }, { 6, 255 } } },
        // Seven targets, wrapping round: 5 and 7 are equally near, the lower index comes first;
        // each later arc is 0.75 / 7 weaker.
        { 6, 7, { { 5, 255 }, { 7, 228 }, { 4, 200 }, { 3, 173 }, { 2, 146 }, { 1, 118 }, { 0, 91 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("from " + juce::String (c.source) + " onto " + juce::String (c.target));

        guide.showArrows (cellCentres(), c.source, c.target);
        guide.setMulti();
        const auto image = render();

        // Only the source is checked for any ring at all; its exact alpha is not fixed here.
        EXPECT_GT (alphaAtCell (image, c.source), 0);

        for (int cell = 0; cell < numCells; ++cell)
        {
            if (cell == c.source)
                continue;

            const auto found = c.alphaByCell.find (cell);
            const auto expected = found != c.alphaByCell.end() ? found->second : 0;
            // A tolerance of 1 allows for rounding of the faded alphas.
            EXPECT_NEAR (alphaAtCell (image, cell), expected, 1) << "cell " << cell;
        }
    }
}

TEST_F (CopyGuideTest, drawsNothingWithoutADistinctTarget)
{
    // Source and target are the same cell in each case; the last case also gives no centres at
    // all, yet index 3 must still draw nothing.
    const std::pair<juce::Array<int>, bool> cases[] = {
        { cellCentres(), false },
        { cellCentres(), true },
        { {}, true },
    };

    for (const auto& [centres, multi] : cases)
    {
        guide.showArrows (centres, 3, 3);

        if (multi)
            guide.setMulti();

        const auto image = render();

        for (int cell = 0; cell < numCells; ++cell)
            EXPECT_EQ (alphaAtCell (image, cell), 0);
    }
}
