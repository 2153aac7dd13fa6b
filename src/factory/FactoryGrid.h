#pragma once

#include "core/SliceIds.h"
#include "setup/Slice.h"

#include <map>

/** The grid that the factory lays over the enabled slices: the borders of its columns and
    rows in composition pixels, and the slices that fall into each column, row and cell.

    Borders are found automatically from the slice positions while an axis has none; after
    that the slices are sorted into the strips between the given borders.
*/
struct FactoryGrid
{
    /** Copies of the two border lists. */
    struct Borders
    {
        juce::Array<int> x, y;
    };

    /** The x positions of the vertical lines and the y positions of the horizontal ones. */
    juce::Array<int> xBorders, yBorders;

    /** The ids in each column and each row, in the order they were assigned. */
    juce::Array<SliceIds> columns, rows;

    /** The ids in each cell, keyed by column index + row index × number of columns. */
    std::map<juce::int64, SliceIds> cells;

    Borders getBorders() const { return { xBorders, yBorders }; }

    /** Empties both border lists, so that the next update finds new ones. */
    void clearBorders();

    /** A detached `grid` node with one `Border` child per border, the x borders first. */
    juce::ValueTree toValueTree() const;

    /** Replaces the borders with those of a `grid` node, dropping repeated values, in the
        node's order. Columns, rows and cells are left as they are. */
    void readBorders (const juce::ValueTree& grid);

    /** Sorts the slices into columns, rows and cells: by the borders when both axes have
        some, else by clusters of slice centres, from which new borders are derived. Without
        slices the borders become [0, 32] on both axes. */
    void update (const juce::Array<Slice>& slices);

private:
    void assignByBorders (const juce::Array<Slice>& slices);
    void rebuildCells();
};
