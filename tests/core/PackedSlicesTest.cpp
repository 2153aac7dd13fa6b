/*
 * Checks PackedSlices, which stores a step's slice ids as one IDs::packedSlices property in place
 * of its slice children. parseId accepts exactly the text juce::String writes for an int64. pack,
 * appendTo and count must round-trip ids in order, and packSteps converts only steps whose
 * children are plain slices.
 */
#include "core/PackedSlices.h"

#include <gtest/gtest.h>

TEST (PackedSlicesTest, readsIdsWrittenAsTheProgramWritesThem)
{
    const std::vector<std::pair<const char*, std::optional<juce::int64>>> cases {
        { "0", 0 },
        { "7", 7 },
        { "-7", -7 },
        { "1612345678901", 1612345678901 },
        { "9223372036854775807", std::numeric_limits<juce::int64>::max() },
        { "-9223372036854775808", std::numeric_limits<juce::int64>::min() },
        { "9223372036854775808", {} },
        { "-9223372036854775809", {} },
        { "99999999999999999999", {} },
        { "", {} },
        { "-", {} },
        { "-0", {} },
        { "007", {} },
        { "+7", {} },
        { " 7", {} },
        { "7 ", {} },
        { "7a", {} },
        { "1e3", {} },
        { "0x10", {} },
    };

    for (const auto& [text, id] : cases)
    {
        // For each accepted text, writing the id back must give the same text, so only the
        // canonical form parses; "-0", "007", "+7" and any blanks are refused.
        EXPECT_EQ (PackedSlices::parseId (text), id) << text;

        if (id.has_value())
        {
            EXPECT_EQ (juce::String (*id), text);
        }
    }
}

TEST (PackedSlicesTest, packsTheIdsInOrder)
{
    const SliceIds ids { 3, -1, 1612345678901, 3 };
    SliceIds read { 9 };
    // appendTo keeps what the list already holds (the 9) and adds the ids after it, in order and
    // with duplicates.
    PackedSlices::appendTo (read, PackedSlices::pack (ids));

    EXPECT_EQ (read, SliceIds ({ 9, 3, -1, 1612345678901, 3 }));
    EXPECT_EQ (PackedSlices::count (PackedSlices::pack (ids)), 4);
    // An empty list packs to a void var, which counts as 0 ids.
    EXPECT_TRUE (PackedSlices::pack ({}).isVoid());
    EXPECT_EQ (PackedSlices::count ({}), 0);
}

// A step is packed only when it has children and each child is a slice with just a canonical
// uniqueId and no element children; text inside a slice is allowed. Non-step elements are never
// packed.
TEST (PackedSlicesTest, packsOnlyStepsOfPlainSlices)
{
    const struct
    {
        const char* step;
        bool packs;
    } cases[] = {
        { R"(<step index="1"><slice uniqueId="12"/><slice uniqueId="-3"/></step>)", true },
        { R"(<step><slice uniqueId="12">text</slice></step>)", true },
        { R"(<step index="1"/>)", false },
        { R"(<step><slice uniqueId="012"/></step>)", false },
        { R"(<step><slice uniqueId="12" enabled="1"/></step>)", false },
        { R"(<step><slice id="12"/></step>)", false },
        { R"(<step><slice uniqueId="12"><point/></slice></step>)", false },
        { R"(<step><slice uniqueId="12"/><screen uniqueId="13"/></step>)", false },
        { R"(<sequence><slice uniqueId="12"/></sequence>)", false },
    };

    for (const auto& c : cases)
    {
        const auto original = juce::ValueTree::fromXml (c.step);
        auto tree = original.createCopy();
        PackedSlices::packSteps (tree);

        EXPECT_EQ (tree.hasProperty (IDs::packedSlices), c.packs) << c.step;
        // A packed step loses all its children; a step that is not packed keeps them all.
        EXPECT_EQ (tree.getNumChildren(), c.packs ? 0 : original.getNumChildren()) << c.step;
    }
}
