/*
 * Converts a slice to and from its document node, where the input rectangle, mask and output
 * outline are child lists of point nodes with x and y, and chooses the shape each side is drawn
 * with.
 */
#include "Slice.h"

#include "core/IDs.h"
#include "core/NumberParser.h"

namespace
{
    juce::ValueTree createPointList (const juce::Identifier& type, const Slice::Points& points)
    {
        juce::ValueTree list (type);

        for (const auto& p : points)
        {
            juce::ValueTree point (IDs::point);
            // Coordinates are stored as doubles and read back through NumberParser::toFloat.
            point.setProperty (IDs::x, (double) p.x, nullptr);
            point.setProperty (IDs::y, (double) p.y, nullptr);
            list.appendChild (point, nullptr);
        }

        return list;
    }

    // Every child counts as a point, whatever its type.
    Slice::Points readPointList (const juce::ValueTree& list)
    {
        Slice::Points points;

        for (const auto& point : list)
            points.add ({ NumberParser::toFloat (point[IDs::x]), NumberParser::toFloat (point[IDs::y]) });

        return points;
    }
}

juce::Point<float> Slice::getCentre() const
{
    // For corners (0, 0), (100, 0), (100, 50), (0, 50) the centre is (50, 25).
    return (inputRect[0] + inputRect[2]) / 2.0f;
}

Slice::Points Slice::getInputShape() const
{
    return mask.isEmpty() ? inputRect : mask;
}

Slice::Points Slice::getOutputShape() const
{
    return outputContour.isEmpty() ? outputRect : outputContour;
}

juce::ValueTree Slice::toValueTree() const
{
    juce::ValueTree tree (IDs::slice);
    tree.setProperty (IDs::name, name, nullptr);
    tree.setProperty (IDs::uniqueId, uniqueId, nullptr);
    tree.setProperty (IDs::enabled, enabled, nullptr);

    auto input = createPointList (IDs::inputRect, inputRect);
    input.setProperty (IDs::orientation, (double) inputOrientation, nullptr);
    tree.appendChild (input, nullptr);

    tree.appendChild (createPointList (IDs::mask, mask), nullptr);

    // When there is no contour the rectangle is written in its place; flip and fixture are not
    // written.
    auto output = createPointList (IDs::outputPoints, getOutputShape());
    output.setProperty (IDs::orientation, (double) outputOrientation, nullptr);
    tree.appendChild (output, nullptr);

    return tree;
}

Slice Slice::fromValueTree (const juce::ValueTree& tree)
{
    Slice slice;
    slice.name = tree[IDs::name].toString();
    slice.uniqueId = NumberParser::toInt64 (tree[IDs::uniqueId]);
    slice.enabled = NumberParser::toBool (tree[IDs::enabled]);

    // A child that is missing gives an invalid tree, which has no children and so no points.
    const auto input = tree.getChildWithName (IDs::inputRect);
    slice.inputOrientation = NumberParser::toFloat (input[IDs::orientation]);
    slice.inputRect = readPointList (input);

    slice.mask = readPointList (tree.getChildWithName (IDs::mask));

    const auto output = tree.getChildWithName (IDs::outputPoints);
    slice.outputOrientation = NumberParser::toFloat (output[IDs::orientation]);
    // Read back, outputRect stays empty and getOutputShape takes the contour, which holds what was
    // written.
    slice.outputContour = readPointList (output);

    return slice;
}
