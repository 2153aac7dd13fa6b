/*
 * Checks Slice's centre, its choice of outline or rectangle on each side, and its node as written
 * by toValueTree and read by fromValueTree. readXml parses XML text into a ValueTree for
 * fromValueTree. toXml writes a node as one line without a header, so whole texts compare. bitsOf
 * copies a float's bits into an integer, so -0.0, denormals and other values compare bit for bit
 * and not by ==.
 */
#include "setup/Slice.h"

#include "PointLists.h"
#include "core/IDs.h"

#include <gtest/gtest.h>

namespace
{
    juce::String toXml (const juce::ValueTree& tree)
    {
        return tree.toXmlString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
    }

    Slice readXml (const juce::String& xml)
    {
        return Slice::fromValueTree (juce::ValueTree::fromXml (xml));
    }

    juce::uint32 bitsOf (float value)
    {
        juce::uint32 bits;
        std::memcpy (&bits, &value, sizeof (bits));
        return bits;
    }
}

TEST (SliceTest, centreIsTheMidpointOfTheFirstDiagonalWithMissingPointsAtTheOrigin)
{
    // The centre is the midpoint of points 0 and 2, so (10, 20) and (40, 60) give (25, 40). A
    // missing point counts as (0, 0), so (10, 20) alone or with one more point gives (5, 10).
    const struct
    {
        PointList inputRect;
        juce::Point<float> centre;
    } cases[] = {
        { { { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } }, { 50, 25 } },
        { { { 10, 20 }, { 30, 20 }, { 40, 60 } }, { 25, 40 } },
        { { { 10, 20 }, { 30, 20 } }, { 5, 10 } },
        { { { 10, 20 } }, { 5, 10 } },
        { {}, { 0, 0 } },
    };

    for (const auto& c : cases)
    {
        Slice slice;
        slice.inputRect = toPoints (c.inputRect);
        EXPECT_EQ (slice.getCentre(), c.centre) << c.inputRect.size() << " points";
    }
}

TEST (SliceTest, shapesPreferTheOutlineOverTheRectangleAsSoonAsItHasAPoint)
{
    Slice slice;
    slice.inputRect = toPoints ({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    slice.outputRect = toPoints ({ { 1, 1 }, { 2, 2 } });

    EXPECT_EQ (slice.getInputShape(), slice.inputRect);
    EXPECT_EQ (slice.getOutputShape(), slice.outputRect);

    // One point in mask or outputContour is enough for it to replace the rectangle on its side.
    slice.mask = toPoints ({ { 5, 5 } });
    slice.outputContour = toPoints ({ { 7, 7 } });

    EXPECT_EQ (slice.getInputShape(), slice.mask);
    EXPECT_EQ (slice.getOutputShape(), slice.outputContour);
}

TEST (SliceTest, writesItsNodeWithPropertiesAndListsInFileOrder)
{
    Slice slice;
    slice.name = "Left";
    slice.uniqueId = 1784373714063;
    slice.inputRect = toPoints ({ { 0, 0 }, { 1.5f, 0 } });
    slice.inputOrientation = 0.5f;
    slice.mask = toPoints ({ { 2, 3 } });
    slice.outputRect = toPoints ({ { 9, 9 } });
    slice.outputOrientation = -0.25f;

    // The output rectangle goes in an outputPoints element, each list keeps its orientation as an
    // attribute, whole numbers are written with .0, and flip and fixture do not appear.
    EXPECT_EQ (toXml (slice.toValueTree()),
               "<slice name=\"Left\" uniqueId=\"1784373714063\" enabled=\"1\">"
               "<inputRect orientation=\"0.5\"><point x=\"0.0\" y=\"0.0\"/><point x=\"1.5\" y=\"0.0\"/></inputRect>"
               "<mask><point x=\"2.0\" y=\"3.0\"/></mask>"
               "<outputPoints orientation=\"-0.25\"><point x=\"9.0\" y=\"9.0\"/></outputPoints>"
               "</slice>");

    // With a contour, only the contour is written.
    slice.outputContour = toPoints ({ { 4, 4 }, { 5, 5 } });
    // The node then holds the two contour points rather than the one rectangle point, and the
    // second of them has x 5.
    const auto output = slice.toValueTree().getChildWithName (IDs::outputPoints);
    ASSERT_EQ (output.getNumChildren(), 2);
    EXPECT_EQ ((double) output.getChild (1)[IDs::x], 5.0);
}

TEST (SliceTest, comesBackBitForBitThroughXmlWithTheOutputOutlineAsContour)
{
    // Extremes such as -0.0, the smallest denormal and the largest finite floats must come back
    // with the same bits.
    const float values[] = { 0.1f,
                             -0.0f,
                             1.0e-5f,
                             1.0e6f,
                             999999.94f,
                             123456.789f,
                             -1.57077f,
                             juce::MathConstants<float>::pi,
                             std::numeric_limits<float>::min(),
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest() };

    for (const auto value : values)
    {
        Slice slice;
        // The & and < in the name must survive XML escaping.
        slice.name = "Slice & <1>";
        slice.uniqueId = std::numeric_limits<juce::int64>::min();
        slice.enabled = false;
        slice.flip = 1;
        slice.fixture = "d45777fa";
        slice.inputRect = toPoints ({ { value, 1.0f }, { 2.0f, value } });
        slice.inputOrientation = value;
        slice.mask = toPoints ({ { value, value } });
        slice.outputRect = toPoints ({ { value, 3.0f } });
        slice.outputOrientation = value;

        const auto read = readXml (slice.toValueTree().toXmlString());

        EXPECT_EQ (read.name, slice.name);
        EXPECT_EQ (read.uniqueId, slice.uniqueId);
        EXPECT_FALSE (read.enabled);
        // flip and fixture are not written, so they read back as 0 and empty.
        EXPECT_EQ (read.flip, 0);
        EXPECT_TRUE (read.fixture.isEmpty());
        EXPECT_EQ (bitsOf (read.inputRect[0].x), bitsOf (value)) << value;
        EXPECT_EQ (bitsOf (read.inputRect[1].y), bitsOf (value)) << value;
        EXPECT_EQ (bitsOf (read.inputOrientation), bitsOf (value)) << value;
        EXPECT_EQ (bitsOf (read.mask[0].y), bitsOf (value)) << value;
        EXPECT_EQ (bitsOf (read.outputOrientation), bitsOf (value)) << value;
        // The output rectangle is read back as the contour, so outputRect is empty yet the output
        // shape is unchanged.
        EXPECT_TRUE (read.outputRect.isEmpty());
        EXPECT_EQ (read.outputContour.size(), 1);
        EXPECT_EQ (bitsOf (read.outputContour[0].x), bitsOf (value)) << value;
        EXPECT_EQ (read.getOutputShape(), slice.getOutputShape());
    }
}

TEST (SliceTest, readsHandEditedNodesWithDefaultsForWhatIsMissing)
{
    // A missing enabled gives false while yes gives true, and an id that is not a number gives 0.
    // A child named other reads as a point just as point does, a missing coordinate is 0, only the
    // first inputRect is read, the unknown extra child is skipped, and nan and 1e99 read as 0.
    // outputPoints fill outputContour, with a bad orientation read as 0.
    const struct
    {
        const char* xml;
        bool enabled;
        juce::int64 uniqueId;
        PointList inputRect;
        float inputOrientation;
        PointList mask, outputContour;
    } cases[] = {
        { "<slice/>", false, 0, {}, 0, {}, {} },
        { "<slice enabled=\"1\" uniqueId=\"-3\"/>", true, -3, {}, 0, {}, {} },
        { "<slice enabled=\"yes\" uniqueId=\"x\"/>", true, 0, {}, 0, {}, {} },
        { "<slice><inputRect orientation=\"1.5\"><point x=\"1\"/><other y=\"2\"/></inputRect></slice>",
          false,
          0,
          { { 1, 0 }, { 0, 2 } },
          1.5f,
          {},
          {} },
        { "<slice><inputRect><point x=\"1\" y=\"1\"/></inputRect><inputRect><point x=\"2\" y=\"2\"/></inputRect>"
          "<extra><point x=\"3\" y=\"3\"/></extra><mask><point x=\"nan\" y=\"1e99\"/></mask></slice>",
          false,
          0,
          { { 1, 1 } },
          0,
          { { 0, 0 } },
          {} },
        { "<slice><outputPoints orientation=\"oops\"><point x=\"4\" y=\"5\"/></outputPoints></slice>",
          false,
          0,
          {},
          0,
          {},
          { { 4, 5 } } },
    };

    for (const auto& c : cases)
    {
        const auto slice = readXml (c.xml);
        EXPECT_EQ (slice.enabled, c.enabled) << c.xml;
        EXPECT_EQ (slice.uniqueId, c.uniqueId) << c.xml;
        EXPECT_EQ (slice.inputRect, toPoints (c.inputRect)) << c.xml;
        EXPECT_EQ (slice.inputOrientation, c.inputOrientation) << c.xml;
        EXPECT_EQ (slice.mask, toPoints (c.mask)) << c.xml;
        EXPECT_EQ (slice.outputContour, toPoints (c.outputContour)) << c.xml;
        EXPECT_TRUE (slice.outputRect.isEmpty()) << c.xml;
        EXPECT_EQ (slice.outputOrientation, 0.0f) << c.xml;
    }
}
