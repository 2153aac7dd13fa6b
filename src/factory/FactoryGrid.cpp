#include "FactoryGrid.h"

#include "core/IDs.h"
#include "core/NumberParser.h"

#include <unordered_map>
#include <vector>

namespace
{
    // Slices whose centres lie closer than this to a cluster's first slice share its column or row.
    constexpr float clusterReach = 10.0f;

    // The outer borders keep this distance from the outermost slices.
    constexpr int outerMargin = 10;

    /** Where a box lies along one axis. */
    struct Span
    {
        float start, extent;
    };

    /** One slice as the clustering along one axis sees it. */
    struct Placement
    {
        juce::int64 id;
        float centre;
        juce::Rectangle<float> box;
    };

    juce::Rectangle<float> boxOf (const Slice& slice)
    {
        const auto shape = slice.getInputShape();
        return juce::Rectangle<float>::findAreaContainingPoints (shape.begin(), shape.size());
    }

    Span spanOf (juce::Rectangle<float> box, bool isX)
    {
        return isX ? Span { box.getX(), box.getWidth() } : Span { box.getY(), box.getHeight() };
    }

    // Coordinates become borders by truncation toward zero. Computing in 64 bits and
    // clamping keeps far-off coordinates of a hand-edited setup from overflowing.
    juce::int64 truncate (double coordinate)
    {
        using Limits = std::numeric_limits<int>;
        return (juce::int64) juce::jlimit ((double) Limits::min(), (double) Limits::max(), coordinate);
    }

    void addBorder (juce::Array<int>& borders, juce::int64 value)
    {
        using Limits = std::numeric_limits<int>;
        borders.addIfNotAlreadyThere ((int) juce::jlimit<juce::int64> (Limits::min(), Limits::max(), value));
    }

    /** Borders just outside the outermost boxes, and between neighbouring boxes: halfway
        across the gap, or halfway between their centres when they overlap. */
    juce::Array<int> bordersAround (const juce::Array<Span>& spans)
    {
        juce::Array<int> borders;
        addBorder (borders, truncate (spans.getFirst().start) - outerMargin);

        for (int i = 1; i < spans.size(); ++i)
        {
            const auto& a = spans.getReference (i - 1);
            const auto& b = spans.getReference (i);
            const auto end = truncate (a.start + a.extent);

            if (truncate (b.start) < end)
            {
                const auto middle = truncate (a.start + a.extent * 0.5);
                addBorder (borders, middle + (truncate (b.start + b.extent * 0.5) - middle) / 2);
            }
            else
            {
                addBorder (borders, end + (truncate (b.start) - end) / 2);
            }
        }

        const auto& last = spans.getLast();
        addBorder (borders, truncate (last.start + last.extent) + outerMargin);
        return borders;
    }

    /** Clusters the slices by their centres along one axis: each cluster gives one column
        (or row), and the borders are drawn around the clusters' boxes. */
    void clusterAlong (const juce::Array<Slice>& slices, bool isX, juce::Array<SliceIds>& lists,
                       juce::Array<int>& borders)
    {
        std::vector<Placement> placements;
        placements.reserve ((size_t) slices.size());

        for (const auto& slice : slices)
        {
            const auto centre = slice.getCentre();
            placements.push_back ({ slice.uniqueId, isX ? centre.x : centre.y, boxOf (slice) });
        }

        std::stable_sort (placements.begin(), placements.end(),
                          [] (const Placement& a, const Placement& b) { return a.centre < b.centre; });

        lists.clear();
        juce::Array<Span> spans;

        for (size_t first = 0; first < placements.size();)
        {
            SliceIds members;
            auto box = placements[first].box;
            auto next = first;

            // Only the first member's centre counts, so a chain of close slices can still split.
            do
            {
                members.add (placements[next].id);
                box = box.getUnion (placements[next].box);
                ++next;
            } while (next < placements.size() && placements[next].centre - placements[first].centre < clusterReach);

            lists.add (members);
            spans.add (spanOf (box, isX));
            first = next;
        }

        borders = bordersAround (spans);
    }

    juce::Array<SliceIds> emptyStrips (const juce::Array<int>& borders)
    {
        juce::Array<SliceIds> strips;
        strips.resize (juce::jmax (0, borders.size() - 1));
        return strips;
    }

    // A strip includes its far border and excludes its near one.
    void assignAlong (float coordinate, juce::int64 id, const juce::Array<int>& borders, juce::Array<SliceIds>& strips)
    {
        for (int i = 0; i + 1 < borders.size(); ++i)
            if ((float) borders[i] < coordinate && coordinate <= (float) borders[i + 1])
                strips.getReference (i).add (id);
    }
}

void FactoryGrid::clearBorders()
{
    xBorders.clear();
    yBorders.clear();
}

juce::ValueTree FactoryGrid::toValueTree() const
{
    juce::ValueTree grid (IDs::grid);

    const auto addBorders = [&grid] (const juce::Array<int>& borders, const juce::String& axis)
    {
        for (auto value : borders)
        {
            juce::ValueTree border (IDs::Border);
            border.setProperty (IDs::axis, axis, nullptr);
            border.setProperty (IDs::value, value, nullptr);
            grid.appendChild (border, nullptr);
        }
    };

    addBorders (xBorders, "x");
    addBorders (yBorders, "y");
    return grid;
}

void FactoryGrid::readBorders (const juce::ValueTree& grid)
{
    clearBorders();

    // Every child counts as a border, whatever its type; any axis but "x" is y.
    for (const auto& border : grid)
    {
        auto& borders = border[IDs::axis].toString() == "x" ? xBorders : yBorders;
        borders.addIfNotAlreadyThere (NumberParser::parseInt (border[IDs::value].toString()));
    }
}

void FactoryGrid::update (const juce::Array<Slice>& slices)
{
    if (slices.isEmpty())
    {
        xBorders = { 0, 32 };
        yBorders = { 0, 32 };
        columns.clear();
        rows.clear();
    }
    else if (! xBorders.isEmpty() && ! yBorders.isEmpty())
    {
        assignByBorders (slices);
    }
    else
    {
        clusterAlong (slices, true, columns, xBorders);
        clusterAlong (slices, false, rows, yBorders);
    }

    rebuildCells();
}

void FactoryGrid::assignByBorders (const juce::Array<Slice>& slices)
{
    columns = emptyStrips (xBorders);
    rows = emptyStrips (yBorders);

    for (const auto& slice : slices)
    {
        const auto centre = slice.getCentre();
        assignAlong (centre.x, slice.uniqueId, xBorders, columns);
        assignAlong (centre.y, slice.uniqueId, yBorders, rows);
    }
}

void FactoryGrid::rebuildCells()
{
    cells.clear();

    // The first row that holds each id.
    std::unordered_map<juce::int64, int> rowOf;

    for (int r = 0; r < rows.size(); ++r)
        for (auto id : rows.getReference (r))
            rowOf.emplace (id, r);

    const auto numColumns = (juce::int64) columns.size();

    for (int c = 0; c < columns.size(); ++c)
    {
        for (auto id : columns.getReference (c))
        {
            const auto row = rowOf.find (id);

            if (row != rowOf.end())
                cells[c + row->second * numColumns].add (id);
        }
    }
}
