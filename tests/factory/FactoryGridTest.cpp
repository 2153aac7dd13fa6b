/*
 * Checks how FactoryGrid turns slices into columns, rows and cells. When an axis has no borders,
 * update finds them from clusters of slice centres; otherwise it sorts slices into the strips
 * between the borders it has. toValueTree and readBorders carry the borders alone. Cells are keyed
 * by row times column count plus column, as the traced cases below show, and columns and rows are
 * compared as id lists so that failures print readably.
 */
#include "factory/FactoryGrid.h"

#include "IdLists.h"
#include "SliceLayouts.h"
#include "support/JucePrinters.h"

#include <gtest/gtest.h>

using namespace SliceLayouts;

namespace
{
    using Borders = juce::Array<int>;

    // Update runs on a fresh grid whose axes have no borders, so the borders are found from the
    // slices.
    FactoryGrid automaticGrid (const juce::Array<Slice>& slices)
    {
        FactoryGrid grid;
        grid.update (slices);
        return grid;
    }

    // Borders set before update are kept when both axes have some; if either is empty, update
    // finds both again, as the last test shows.
    FactoryGrid gridWithBorders (Borders x, Borders y, const juce::Array<Slice>& slices)
    {
        FactoryGrid grid;
        grid.xBorders = x;
        grid.yBorders = y;
        grid.update (slices);
        return grid;
    }

    // Gives the braced table the map type of cells, so EXPECT_EQ compares like with like.
    std::map<juce::int64, SliceIds> cellsOf (std::initializer_list<std::pair<const juce::int64, SliceIds>> cells)
    {
        return cells;
    }
}

TEST (FactoryGridTest, bordersAreStoredXFirstAndReadBackInTheirOrderWithoutRepeats)
{
    FactoryGrid grid;
    grid.xBorders = { 300, 50 };
    grid.yBorders = { 7 };

    EXPECT_EQ (grid.toValueTree().toXmlString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<grid><Border axis=\"x\" value=\"300\"/><Border axis=\"x\" value=\"50\"/>"
               "<Border axis=\"y\" value=\"7\"/></grid>");

    FactoryGrid read;
    read.xBorders = { 1, 2, 3 };
    read.columns.add ({ 9 });
    // Reading replaces the borders held (1, 2 and 3 go), keeps the order read and drops the
    // repeated 300. The upper-case axis and even the Other element land on y, and the value "ten"
    // reads as 0.
    read.readBorders (
        juce::ValueTree::fromXml ("<grid><Border axis=\"x\" value=\"300\"/><Border axis=\"y\" value=\"7\"/>"
                                  "<Border axis=\"x\" value=\"50\"/><Border axis=\"x\" value=\"300\"/>"
                                  "<Border axis=\"X\" value=\"8\"/><Other value=\"9\"/>"
                                  "<Border axis=\"x\" value=\"ten\"/></grid>"));

    EXPECT_EQ (read.xBorders, Borders ({ 300, 50, 0 }));
    EXPECT_EQ (read.yBorders, Borders ({ 7, 8, 9 }));
    EXPECT_EQ (toIdLists (read.columns), IdLists ({ { 9 } })) << "columns wait for the next update";
}

TEST (FactoryGridTest, automaticBordersLieOutsideTheOuterBoxesAndHalfwayAcrossTheGaps)
{
    // The boxes span 60–140 and 260–340 across and 60–140 down, so the outer borders lie 10 px
    // outside them (50, 350, 50, 150) and 200 is halfway across the gap from 140 to 260.
    const auto grid = automaticGrid ({ rectangle (1, 100, 100), rectangle (2, 300, 100) });

    EXPECT_EQ (grid.xBorders, Borders ({ 50, 200, 350 }));
    EXPECT_EQ (grid.yBorders, Borders ({ 50, 150 }));
    EXPECT_EQ (toIdLists (grid.columns), IdLists ({ { 1 }, { 2 } }));
    EXPECT_EQ (toIdLists (grid.rows), IdLists ({ { 1, 2 } }));
    EXPECT_EQ (grid.cells, cellsOf ({ { 0, { 1 } }, { 1, { 2 } } }));
}

TEST (FactoryGridTest, clustersGatherCentresWithinTenPixelsOfTheirFirstMember)
{
    // In the first case 109.9 joins 100, the box ends at 149.9, and its border 159.9 drops to 159.
    // In the second, 110 is ten away and starts its own column, split from 100 at 105. Columns
    // follow the centres from left to right whatever order they are given in.
    const struct
    {
        juce::Array<float> centres;
        IdLists columns;
        Borders xBorders;
    } cases[] = {
        { { 100.0f, 109.9f }, { { 1, 2 } }, { 50, 159 } },
        { { 100.0f, 110.0f }, { { 1 }, { 2 } }, { 50, 105, 160 } },
        { { 200.0f, 100.0f }, { { 2 }, { 1 } }, { 50, 150, 250 } },
        // The third is within reach of the second but not of the first.
        { { 100.0f, 106.0f, 112.0f }, { { 1, 2 }, { 3 } }, { 50, 107, 162 } },
    };

    for (const auto& c : cases)
    {
        juce::Array<Slice> slices;

        for (int i = 0; i < c.centres.size(); ++i)
            slices.add (rectangle (i + 1, c.centres[i], 100));

        const auto grid = automaticGrid (slices);
        // Failures name the second centre, which tells the cases apart.
        EXPECT_EQ (toIdLists (grid.columns), c.columns) << c.centres[1];
        EXPECT_EQ (grid.xBorders, c.xBorders) << c.centres[1];
    }
}

TEST (FactoryGridTest, clusterBoxesComeFromTheInputShapeAndEmptyBoxesAddNothing)
{
    // Slice 2's centre 104 comes from its input rectangle and lies within reach of slice 1's 100,
    // so both share a column although its mask lies far off. The gap from 250 to 380 gives the
    // middle border 315.
    auto masked = rectangle (1, 100, 100);
    masked.mask = toPoints ({ { 0, 60 }, { 250, 60 }, { 250, 140 } });

    auto point = rectangle (2, 104, 100);
    point.mask = toPoints ({ { 1000, 1000 } });

    auto empty = rectangle (3, 400, 100);
    empty.inputRect = toPoints ({ { 380, 100 }, { 380, 100 }, { 420, 100 } }); // no height, centred on x 400

    const auto grid = automaticGrid ({ masked, point, empty });

    EXPECT_EQ (toIdLists (grid.columns), IdLists ({ { 1, 2 }, { 3 } }));
    // The mask spans 0 to 250, the single point far off adds nothing, and the box without
    // height still has its place, from 380 to 420.
    EXPECT_EQ (grid.xBorders, Borders ({ -10, 315, 430 }));
}

TEST (FactoryGridTest, farOffSlicesGiveBordersAtTheEndsOfTheIntRange)
{
    constexpr auto far = 3.0e38f;
    // Boxes this far out give borders past the int range, which are held at its ends, and both
    // slices still find a cell.
    const auto grid = automaticGrid ({ rectangle (1, -far, 0, 2.0e37f, 10), rectangle (2, far, 0, 2.0e37f, 10) });

    // Halfway across the gap between the ends of the range lies -1.
    EXPECT_EQ (grid.xBorders, Borders ({ std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max() }));
    EXPECT_EQ (grid.cells.size(), 2u);
}

TEST (FactoryGridTest, overlappingClustersAreSplitHalfwayBetweenTheirCentres)
{
    // The boxes 60–140 and 110–190 overlap, so the border falls at 125, halfway between the
    // centres 100 and 150.
    const auto grid = automaticGrid ({ rectangle (1, 100, 100), rectangle (2, 150, 100) });

    EXPECT_EQ (grid.xBorders, Borders ({ 50, 125, 200 }));
    EXPECT_EQ (toIdLists (grid.columns), IdLists ({ { 1 }, { 2 } }));
}

TEST (FactoryGridTest, slicesAreAssignedToTheStripWhoseFarBorderTheyReach)
{
    // Slice 2 sits on the border at 200 and belongs to the column on its left; slice 3 lies
    // beyond the last border and finds no cell.
    const auto grid = gridWithBorders (
        { 0, 200, 400 }, { 0, 150, 300 },
        { rectangle (1, 100, 100), rectangle (2, 200, 200), rectangle (3, 500, 100), rectangle (4, 300, 200) });

    // A slice belongs to a strip if it lies beyond the near border and no further than the far
    // one. Slice 3 still joins row 0 though it has no column. For the keys, slice 2 in column 0,
    // row 1 gives 1 × 2 + 0 = 2, and slice 4 gives 1 × 2 + 1 = 3.
    EXPECT_EQ (toIdLists (grid.columns), IdLists ({ { 1, 2 }, { 4 } }));
    EXPECT_EQ (toIdLists (grid.rows), IdLists ({ { 1, 3 }, { 2, 4 } }));
    EXPECT_EQ (grid.cells, cellsOf ({ { 0, { 1 } }, { 2, { 2 } }, { 3, { 4 } } }));
}

TEST (FactoryGridTest, bordersOutOfOrderAreUsedAsTheyStand)
{
    // The strips run 400 to 200, 200 to 0 and 0 to 200, and only the last has its far border
    // beyond its near one. So slice 1 at 100 lands in column 2 (key 0 × 3 + 2) and slice 2 at 300
    // lands in none.
    const auto grid =
        gridWithBorders ({ 400, 200, 0, 200 }, { 0, 300 }, { rectangle (1, 100, 100), rectangle (2, 300, 100) });

    EXPECT_EQ (toIdLists (grid.columns), IdLists ({ {}, {}, { 1 } }));
    EXPECT_EQ (grid.cells, cellsOf ({ { 2, { 1 } } }));
}

TEST (FactoryGridTest, withoutSlicesTheBordersDefaultAndLaterSlicesAreSortedIntoThem)
{
    auto grid = automaticGrid (threeByTwo());
    // Updating with no slices sets both axes to 0 and 32 and empties the lines and cells. Those
    // borders then stay, so slice 1 at 16 fills cell 0 and slice 2 at 100 lies beyond them.
    grid.update ({});

    EXPECT_EQ (grid.xBorders, Borders ({ 0, 32 }));
    EXPECT_EQ (grid.yBorders, Borders ({ 0, 32 }));
    EXPECT_TRUE (grid.columns.isEmpty());
    EXPECT_TRUE (grid.rows.isEmpty());
    EXPECT_TRUE (grid.cells.empty());

    grid.update ({ rectangle (1, 16, 16, 20, 20), rectangle (2, 100, 16) });

    EXPECT_EQ (grid.xBorders, Borders ({ 0, 32 }));
    EXPECT_EQ (grid.cells, cellsOf ({ { 0, { 1 } } }));
}

TEST (FactoryGridTest, bordersAreFoundAgainOnBothAxesWhileEitherHasNone)
{
    FactoryGrid grid;
    grid.xBorders = { 0, 1000 };
    // Only x has borders, so the empty y axis makes update find both from the six centres, giving
    // three columns by two rows.
    grid.update (threeByTwo());

    EXPECT_EQ (grid.xBorders, Borders ({ 50, 150, 250, 350 }));
    EXPECT_EQ (grid.yBorders, Borders ({ 50, 150, 250 }));
    EXPECT_EQ (grid.cells.size(), 6u);

    grid.clearBorders();
    // After clearBorders the borders are found again from the one slice: its box of 60–140 is
    // widened by 10 on each side.
    grid.update ({ rectangle (7, 100, 100) });
    EXPECT_EQ (grid.xBorders, Borders ({ 50, 150 }));
}
