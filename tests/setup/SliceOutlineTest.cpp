/*
 * Checks SliceOutline, which keeps a slice's points, name and orientation and draws the points as
 * a closed juce::Path. describe turns a path into one letter per element, so a triangle gives
 * mllc: a move, two lines and a close. An outline made from points alone has no name and
 * orientation 0. One made from a Slice takes the points and orientation of the side its flag
 * picks.
 */
#include "setup/SliceOutline.h"

#include "PointLists.h"

#include <gtest/gtest.h>

namespace
{
    // The path's elements as letters: m(ove), l(ine), c(lose).
    juce::String describe (const juce::Path& path)
    {
        juce::String elements;

        for (juce::Path::Iterator i (path); i.next();)
            elements << (i.elementType == juce::Path::Iterator::startNewSubPath ? "m"
                         : i.elementType == juce::Path::Iterator::lineTo        ? "l"
                         : i.elementType == juce::Path::Iterator::closePath     ? "c"
                                                                                : "?");

        return elements;
    }
}

TEST (SliceOutlineTest, outlineIsOneClosedPolygonThroughThePointsInOrder)
{
    const auto triangle = toPoints ({ { 0, 0 }, { 10, 0 }, { 0, 20 } });
    SliceOutline button { Slice::Points (triangle) };

    EXPECT_EQ (describe (button.getPath()), "mllc");
    EXPECT_EQ (button.getPath().getBounds(), juce::Rectangle<float> (0, 0, 10, 20));
    EXPECT_TRUE (button.getPath().contains (2, 2));
    // At y 19 the edge from (10, 0) to (0, 20) is at x 0.5, so (9, 19) lies outside.
    EXPECT_FALSE (button.getPath().contains (9, 19));
    EXPECT_EQ (button.getPoints(), triangle);
    EXPECT_TRUE (button.getSliceName().isEmpty());
    EXPECT_EQ (button.getOrientation(), 0.0f);

    EXPECT_TRUE (SliceOutline (Slice::Points()).getPath().isEmpty());
    // No points give an empty path, and one point gives a move and a close with no line.
    EXPECT_EQ (describe (SliceOutline (toPoints ({ { 3, 3 } })).getPath()), "mc");
}

TEST (SliceOutlineTest, sideChoosesTheShapeAndOrientation)
{
    Slice slice;
    slice.name = "Face";
    slice.inputRect = toPoints ({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
    slice.inputOrientation = 0.5f;
    slice.mask = toPoints ({ { 10, 10 }, { 20, 10 }, { 20, 20 } });
    slice.outputRect = toPoints ({ { 0, 0 }, { 8, 0 }, { 8, 8 }, { 0, 8 } });
    slice.outputOrientation = -1.5f;

    const SliceOutline input (slice, true);
    // true picks the input side, whose points here are the mask, not inputRect.
    EXPECT_EQ (input.getPoints(), slice.mask);
    EXPECT_EQ (input.getOrientation(), 0.5f);
    EXPECT_EQ (input.getSliceName(), "Face");

    const SliceOutline output (slice, false);
    EXPECT_EQ (output.getPoints(), slice.outputRect);
    EXPECT_EQ (output.getOrientation(), -1.5f);
    EXPECT_EQ (output.getPath().getBounds(), juce::Rectangle<float> (0, 0, 8, 8));
}
