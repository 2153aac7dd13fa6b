/*
 * Checks that a Screen written with toValueTree becomes a screen node whose attributes carry its
 * fields and whose children are its slices, and that Screen::fromValueTree reads such nodes back.
 * readXml parses XML text into a ValueTree and hands it to fromValueTree, so the tests can feed
 * both written and hand-made XML.
 */
#include "setup/Screen.h"

#include <gtest/gtest.h>

namespace
{
    Screen readXml (const juce::String& xml)
    {
        return Screen::fromValueTree (juce::ValueTree::fromXml (xml));
    }
}

TEST (ScreenTest, writesItsNodeWithOneSliceChildPerSlice)
{
    Screen screen;
    // This id needs more than 32 bits, so the attribute text shows that it is kept as a 64-bit
    // number.
    screen.uniqueId = 1666869875352;
    screen.name = "Front";
    screen.outputRes = { 1920, 1080 };

    for (const auto* name : { "A", "B" })
    {
        Slice slice;
        slice.name = name;
        screen.slices.add (slice);
    }

    const auto tree = screen.toValueTree();
    const auto xml = tree.toXmlString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    // enabled is never set here yet is written as 1, so a new Screen starts enabled.
    EXPECT_TRUE (
        xml.startsWith ("<screen uniqueId=\"1666869875352\" name=\"Front\" enabled=\"1\" outputRes=\"1920, 1080\">"))
        << xml;
    ASSERT_EQ (tree.getNumChildren(), 2);
    EXPECT_EQ (tree.getChild (1).getType().toString(), "slice");
    EXPECT_EQ (tree.getChild (1)["name"].toString(), "B");
}

TEST (ScreenTest, readsTheOutputResolutionFromItsText)
{
    // Leading spaces and trailing text around a number are skipped and a third number is dropped,
    // so " -5 ,  7px, 9" gives -5 by 7. A missing second number or text that is no number gives 0,
    // and a width too large for an int gives 0 while the height is still read.
    const struct
    {
        const char* attribute;
        Screen::Resolution expected;
    } cases[] = {
        { "outputRes=\"1920, 1080\"", { 1920, 1080 } },
        { "outputRes=\"1920,1080\"", { 1920, 1080 } },
        { "outputRes=\" -5 ,  7px, 9\"", { -5, 7 } },
        { "outputRes=\"800\"", { 800, 0 } },
        { "outputRes=\"\"", { 0, 0 } },
        { "outputRes=\"wide, high\"", { 0, 0 } },
        { "outputRes=\"99999999999, 1080\"", { 0, 1080 } },
        { "", { 0, 0 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (readXml ("<screen " + juce::String (c.attribute) + "/>").outputRes, c.expected) << c.attribute;
}

TEST (ScreenTest, readsEveryChildAsASliceAndMissingPropertiesAsDefaults)
{
    // The foo child is read as a slice too, so every child counts, whatever its type.
    const auto screen = readXml ("<screen><slice name=\"A\"/><foo name=\"B\"/><slice name=\"C\"/></screen>");

    EXPECT_EQ (screen.uniqueId, 0);
    EXPECT_TRUE (screen.name.isEmpty());
    // Unlike a new Screen, a node without enabled reads as disabled.
    EXPECT_FALSE (screen.enabled);
    ASSERT_EQ (screen.slices.size(), 3);
    EXPECT_EQ (screen.slices[1].name, "B");
    EXPECT_EQ (screen.slices[2].name, "C");
}

TEST (ScreenTest, comesBackThroughXmlWithItsSlicesInOrder)
{
    Screen screen;
    screen.uniqueId = -1;
    screen.name = "Unity";
    screen.enabled = false;
    screen.outputRes = { 1200, 1920 };

    for (int i = 0; i < 3; ++i)
    {
        Slice slice;
        slice.uniqueId = 100 + i;
        // Only the middle slice is disabled and each slice has its own x, so both the flags and
        // the order are checked slice by slice.
        slice.enabled = i != 1;
        slice.inputRect.add ({ (float) i, 0.0f });
        screen.slices.add (slice);
    }

    const auto read = readXml (screen.toValueTree().toXmlString());

    EXPECT_EQ (read.uniqueId, -1);
    EXPECT_EQ (read.name, "Unity");
    EXPECT_FALSE (read.enabled);
    EXPECT_EQ (read.outputRes, screen.outputRes);
    ASSERT_EQ (read.slices.size(), 3);

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (read.slices[i].uniqueId, 100 + i);
        EXPECT_EQ (read.slices[i].enabled, i != 1);
        EXPECT_EQ (read.slices[i].inputRect, screen.slices[i].inputRect);
    }
}
