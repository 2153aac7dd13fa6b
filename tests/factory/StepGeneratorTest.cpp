/*
 * Checks generateSteps, which walks the cells of a FactoryGrid and returns steps, each a list of
 * slice ids. The steps are shaped by a Pattern's walk order, flips, mirrors, blocks, repeats and
 * random shuffle. patternOf parses a short text into a Pattern so each case fits on one line, and
 * expectSteps runs a list of such cases against one grid, naming the text on failure. Grids come
 * from update, which either finds borders from a layout or uses preset borders.
 */
#include "factory/StepGenerator.h"

#include "IdLists.h"
#include "SliceLayouts.h"

#include <gtest/gtest.h>

using namespace SliceLayouts;

namespace
{
    // Borders are found from the slices, so each layout gives one cell per slice.
    FactoryGrid gridOf (const juce::Array<Slice>& slices)
    {
        FactoryGrid grid;
        grid.update (slices);
        return grid;
    }

    /** A pattern written as a short text: the walk order's name followed by modifiers. */
    Pattern patternOf (const juce::String& description)
    {
        // The words are split on whitespace, and the first names the walk order.
        const auto words = juce::StringArray::fromTokens (description, false);
        const juce::StringArray grains { "", "horizontal", "vertical", "row", "column" };

        Pattern pattern;
        // The empty entry at 0 gives horizontal to column the numbers 1 to 4. An unknown word such
        // as "diagonal" gives -1, which the tests expect to yield no steps.
        pattern.grain = grains.indexOf (words[0]);
        pattern.flipX = words.contains ("flipX");
        pattern.flipY = words.contains ("flipY");
        pattern.mirrorX = words.contains ("mirrorX");
        pattern.mirrorY = words.contains ("mirrorY");
        pattern.random = words.contains ("random");

        // A word like "block2" or "repeat3" sets the number after its prefix. "block0" sets 0,
        // which the tests expect to act as 1.
        for (const auto& word : words)
        {
            if (word.startsWith ("block"))
                pattern.block = word.fromFirstOccurrenceOf ("block", false, false).getIntValue();
            else if (word.startsWith ("repeat"))
                pattern.repeat = word.fromFirstOccurrenceOf ("repeat", false, false).getIntValue();
        }

        return pattern;
    }

    struct Case
    {
        const char* pattern;
        IdLists steps;
    };

    void expectSteps (const FactoryGrid& grid, std::initializer_list<Case> cases)
    {
        for (const auto& c : cases)
            EXPECT_EQ (toIdLists (generateSteps (grid, patternOf (c.pattern))), c.steps) << c.pattern;
    }
}

// Slices 1 2 3 over 4 5 6, one per cell.
TEST (StepGeneratorTest, walksThreeByTwoCellsInEveryOrderWithFlipsAndMirrors)
{
    // Horizontal takes the cells of each row left to right, rows top down, one per step; vertical
    // goes column by column; row and column give one step per line. flipX reverses the order
    // across, and flipY reverses it down. mirrorX joins each cell with its partner across the grid
    // and walks half the width, mirrorY does the same down, and both together join four cells.
    expectSteps (gridOf (threeByTwo()), {
                                            { "horizontal", { { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 } } },
                                            { "vertical", { { 1 }, { 4 }, { 2 }, { 5 }, { 3 }, { 6 } } },
                                            { "row", { { 1, 2, 3 }, { 4, 5, 6 } } },
                                            { "column", { { 1, 4 }, { 2, 5 }, { 3, 6 } } },

                                            { "horizontal flipX", { { 3 }, { 2 }, { 1 }, { 6 }, { 5 }, { 4 } } },
                                            { "horizontal flipX flipY", { { 6 }, { 5 }, { 4 }, { 3 }, { 2 }, { 1 } } },
                                            { "vertical flipY", { { 4 }, { 1 }, { 5 }, { 2 }, { 6 }, { 3 } } },
                                            { "row flipY", { { 4, 5, 6 }, { 1, 2, 3 } } },
                                            { "column flipX", { { 3, 6 }, { 2, 5 }, { 1, 4 } } },

                                            // The middle column is its own mirror and lists its slice twice.
                                            { "horizontal mirrorX", { { 1, 3 }, { 2, 2 }, { 4, 6 }, { 5, 5 } } },
                                            { "horizontal mirrorX flipX", { { 2, 2 }, { 1, 3 }, { 5, 5 }, { 4, 6 } } },
                                            { "vertical mirrorY", { { 1, 4 }, { 2, 5 }, { 3, 6 } } },
                                            { "horizontal mirrorX mirrorY", { { 1, 3, 4, 6 }, { 2, 2, 5, 5 } } },
                                            { "row mirrorX", { { 1, 3, 2, 2 }, { 4, 6, 5, 5 } } },
                                            { "column mirrorY", { { 1, 4 }, { 2, 5 }, { 3, 6 } } },

                                            { "diagonal", {} },
                                        });

    // Grain 5 lies past the four walk orders and gives no steps.
    Pattern outOfRange;
    outOfRange.grain = 5;
    EXPECT_TRUE (generateSteps (gridOf (threeByTwo()), outOfRange).isEmpty());
}

// Six slices in a row walk in six steps, one slice each.
TEST (StepGeneratorTest, blocksMergeConsecutiveWalkStepsAndRepeatsFoldThem)
{
    // Block n joins n consecutive walk steps, with the last step taking what is left ({5, 6} for
    // block 4). Repeat n folds the walk into n steps, step k taking every nth from k, so repeat 2
    // gives {1, 3, 5} and {2, 4, 6}. Blocks come before folding, so repeat 2 block 2 folds {1, 2},
    // {3, 4}, {5, 6} into two steps. A fold wider than the walk leaves empty steps, and 0 acts as
    // 1.
    expectSteps (gridOf (row (6)), {
                                       { "horizontal block2", { { 1, 2 }, { 3, 4 }, { 5, 6 } } },
                                       { "horizontal block4", { { 1, 2, 3, 4 }, { 5, 6 } } },
                                       { "horizontal block8", { { 1, 2, 3, 4, 5, 6 } } },
                                       { "horizontal block0", { { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 } } },
                                       { "horizontal repeat2", { { 1, 3, 5 }, { 2, 4, 6 } } },
                                       { "horizontal repeat3 block2", { { 1, 2 }, { 3, 4 }, { 5, 6 } } },
                                       { "horizontal repeat2 block2", { { 1, 2, 5, 6 }, { 3, 4 } } },
                                       { "horizontal repeat4", { { 1, 5 }, { 2, 6 }, { 3 }, { 4 } } },
                                       { "horizontal repeat8", { { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 }, {}, {} } },
                                       { "horizontal repeat0", { { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 } } },
                                       { "row repeat3", { { 1, 2, 3, 4, 5, 6 }, {}, {} } },
                                   });
}

TEST (StepGeneratorTest, theLargestBlocksAndFoldsEndWithTheWalk)
{
    // The largest block holds the whole walk as one step, and a fold of 1024 then still gives 1024
    // steps: the first holds all six slices and the last holds none.
    Pattern pattern;
    pattern.block = std::numeric_limits<int>::max();
    pattern.repeat = 1024;

    const auto steps = generateSteps (gridOf (row (6)), pattern);

    ASSERT_EQ (steps.size(), 1024);
    EXPECT_EQ (steps.getFirst(), SliceIds ({ 1, 2, 3, 4, 5, 6 }));
    EXPECT_TRUE (steps.getLast().isEmpty());

    pattern.repeat = 1;
    // With one fold, the single block is the single step.
    EXPECT_EQ (generateSteps (gridOf (row (6)), pattern).size(), 1);
}

TEST (StepGeneratorTest, emptyCellsGiveNoStepButEmptyLinesStillGiveOne)
{
    // Slices 1 to 4 at the outer columns of the top two rows of a 3 × 3 grid: the middle
    // column and the bottom row stay empty.
    FactoryGrid grid;
    grid.xBorders = { 50, 150, 250, 350 };
    grid.yBorders = { 50, 150, 250, 350 };
    grid.update (
        { rectangle (1, 100, 100), rectangle (2, 300, 100), rectangle (3, 100, 200), rectangle (4, 300, 200) });

    // Horizontal and vertical skip empty cells. Row and column keep one step for every line, so
    // the empty bottom row and the empty middle column each give an empty step.
    expectSteps (grid, {
                           { "horizontal", { { 1 }, { 2 }, { 3 }, { 4 } } },
                           { "vertical", { { 1 }, { 3 }, { 2 }, { 4 } } },
                           { "row", { { 1, 2 }, { 3, 4 }, {} } },
                           { "column", { { 1, 3 }, {}, { 2, 4 } } },
                       });

    // Without columns there are no cells: rows still give their empty steps.
    FactoryGrid noColumns;
    // A single x border bounds no strip, so there are no columns, while the three y borders give
    // two rows.
    noColumns.xBorders = { 50 };
    noColumns.yBorders = { 50, 150, 250 };
    noColumns.update (threeByTwo());

    expectSteps (noColumns, {
                                { "horizontal", {} },
                                { "row", { {}, {} } },
                                { "column", {} },
                            });
}

TEST (StepGeneratorTest, randomShufflesTheStepsInTheSameOrdersInEveryRun)
{
    PatternRandom fresh;
    // A fresh PatternRandom starts on the same numbers every time, which makes every shuffle
    // repeatable.
    EXPECT_EQ (fresh.nextInt(), 41);
    EXPECT_EQ (fresh.nextInt(), 18467);
    EXPECT_EQ (fresh.nextInt(), 6334);

    const auto grid = gridOf (row (6));
    const auto random = patternOf ("horizontal random");
    // One source is shared by the calls below, so each shuffle picks up the draws where the last
    // one stopped and the lists differ.
    PatternRandom source;

    EXPECT_EQ (toIdLists (generateSteps (grid, random, source)),
               IdLists ({ { 6 }, { 1 }, { 5 }, { 3 }, { 4 }, { 2 } }));
    EXPECT_EQ (toIdLists (generateSteps (grid, random, source)),
               IdLists ({ { 2 }, { 1 }, { 4 }, { 5 }, { 6 }, { 3 } }));

    // No steps, no draws.
    EXPECT_TRUE (generateSteps (FactoryGrid(), random, source).isEmpty());
    EXPECT_EQ (toIdLists (generateSteps (grid, random, source)),
               IdLists ({ { 2 }, { 5 }, { 1 }, { 6 }, { 3 }, { 4 } }));
}
