#include "StepGenerator.h"

namespace
{
    /** The cells of a grid as a walk sees them: with a mirror, a position stands for itself
        and its mirrored cell, and the walk covers only the first half of the columns or rows. */
    class Walk
    {
    public:
        Walk (const FactoryGrid& gridToUse, const Pattern& pattern)
            : grid (gridToUse), numColumns (grid.columns.size()), numRows (grid.rows.size()), mirrorX (pattern.mirrorX),
              mirrorY (pattern.mirrorY), flipX (pattern.flipX), flipY (pattern.flipY),
              walkedColumns (mirrorX ? (numColumns + 1) / 2 : numColumns),
              walkedRows (mirrorY ? (numRows + 1) / 2 : numRows)
        {
        }

        int getNumColumns() const noexcept { return walkedColumns; }
        int getNumRows() const noexcept { return walkedRows; }

        /** Appends the ids at a column and row position of the walk. A cell that is its own
            mirror, such as the middle column of an odd count, adds its ids twice. */
        void appendIds (int columnPosition, int rowPosition, SliceIds& step) const
        {
            const auto c = flipX ? walkedColumns - 1 - columnPosition : columnPosition;
            const auto r = flipY ? walkedRows - 1 - rowPosition : rowPosition;
            const auto mirroredC = numColumns - 1 - c;
            const auto mirroredR = numRows - 1 - r;

            appendCell (c, r, step);

            if (mirrorX)
                appendCell (mirroredC, r, step);

            if (mirrorY)
                appendCell (c, mirroredR, step);

            if (mirrorX && mirrorY)
                appendCell (mirroredC, mirroredR, step);
        }

    private:
        void appendCell (int c, int r, SliceIds& step) const
        {
            const auto cell = grid.cells.find (c + (juce::int64) r * numColumns);

            if (cell != grid.cells.end())
                step.addArray (cell->second);
        }

        const FactoryGrid& grid;
        const int numColumns, numRows;
        const bool mirrorX, mirrorY, flipX, flipY;
        const int walkedColumns, walkedRows;
    };

    /** Walks the positions line by line, along the rows or down the columns. Each position
        gives a step of its own unless it is empty; with merged lines, each line gives one
        step instead, even an empty one. */
    juce::Array<SliceIds> walkLines (const Walk& walk, bool alongRows, bool mergeLines)
    {
        const auto numLines = alongRows ? walk.getNumRows() : walk.getNumColumns();
        const auto lineLength = alongRows ? walk.getNumColumns() : walk.getNumRows();
        juce::Array<SliceIds> steps;

        for (int line = 0; line < numLines; ++line)
        {
            SliceIds merged;

            for (int position = 0; position < lineLength; ++position)
            {
                SliceIds cell;

                if (alongRows)
                    walk.appendIds (position, line, cell);
                else
                    walk.appendIds (line, position, cell);

                if (mergeLines)
                    merged.addArray (cell);
                else if (! cell.isEmpty())
                    steps.add (std::move (cell));
            }

            if (mergeLines)
                steps.add (std::move (merged));
        }

        return steps;
    }

    juce::Array<SliceIds> walkCells (const Walk& walk, int grain)
    {
        switch (grain)
        {
            case Pattern::horizontal:
                return walkLines (walk, true, false);
            case Pattern::vertical:
                return walkLines (walk, false, false);
            case Pattern::row:
                return walkLines (walk, true, true);
            case Pattern::column:
                return walkLines (walk, false, true);
            default:
                return {};
        }
    }

    /** Appends the walk steps of the block that starts at the given index, as far as they exist. */
    void appendBlock (const juce::Array<SliceIds>& walk, juce::int64 start, juce::int64 block, SliceIds& step)
    {
        const auto end = juce::jmin ((juce::int64) walk.size(), start + block);

        for (auto i = start; i < end; ++i)
            step.addArray (walk.getReference ((int) i));
    }

    /** Merges every block of consecutive walk steps into one step. Folded into a number of
        steps, block j goes into step j mod that number, so the steps chase across the grid
        again and again. */
    juce::Array<SliceIds> mergeAndFold (const juce::Array<SliceIds>& walk, int block, int repeat)
    {
        // A block below 1 would make no progress through the walk.
        const auto blockLength = (juce::int64) juce::jmax (1, block);
        const auto folded = repeat > 1;
        const auto foldLength = blockLength * repeat;
        const auto total = folded ? foldLength : (juce::int64) walk.size();
        juce::Array<SliceIds> steps;

        for (juce::int64 start = 0; start < total; start += blockLength)
        {
            SliceIds step;
            appendBlock (walk, start, blockLength, step);

            if (folded)
                for (auto next = start + foldLength; next < walk.size(); next += foldLength)
                    appendBlock (walk, next, blockLength, step);

            steps.add (std::move (step));
        }

        return steps;
    }

    void shuffle (juce::Array<SliceIds>& steps, PatternRandom& random)
    {
        for (int i = 0; i < steps.size(); ++i)
            steps.swap (i, random.nextInt() % steps.size());
    }
}

juce::Array<SliceIds> generateSteps (const FactoryGrid& grid, const Pattern& pattern, PatternRandom& random)
{
    auto steps = mergeAndFold (walkCells (Walk (grid, pattern), pattern.grain), pattern.block, pattern.repeat);

    if (pattern.random)
        shuffle (steps, random);

    return steps;
}
