/*
 * Checks that Pattern writes its eight fields as Parameter children, each with an id, a type
 * letter (i for whole numbers, b for flags) and a value. It also checks that fromValueTree reads
 * them back, keeping defaults for anything missing or unknown. readXml wraps parameter text in a
 * Pattern element so that each case reads as one line of XML.
 */
#include "factory/Pattern.h"

#include <gtest/gtest.h>

namespace
{
    // The XML is written on a single line with no header, so the whole tree compares as one
    // string.
    juce::String toXml (const juce::ValueTree& tree)
    {
        return tree.toXmlString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
    }

    Pattern readXml (const juce::String& parameters)
    {
        return Pattern::fromValueTree (juce::ValueTree::fromXml ("<Pattern>" + parameters + "</Pattern>"));
    }
}

// Found by argument-dependent lookup, so it lives in Pattern's namespace.
static void PrintTo (const Pattern& p, std::ostream* os)
{
    *os << "{grain " << p.grain << ", flip " << p.flipX << p.flipY << ", repeat " << p.repeat << ", block " << p.block
        << ", mirror " << p.mirrorX << p.mirrorY << ", random " << p.random << "}";
}

TEST (PatternTest, isStoredAsEightTypedParametersThatReadBackTheSame)
{
    Pattern pattern;
    pattern.grain = Pattern::column;
    pattern.flipY = true;
    pattern.repeat = 3;
    pattern.block = 2;
    pattern.mirrorX = true;
    pattern.random = true;

    const auto xml = toXml (pattern.toValueTree());

    EXPECT_EQ (xml, "<Pattern>"
                    "<Parameter id=\"grain\" type=\"i\" value=\"4\"/>"
                    "<Parameter id=\"flipX\" type=\"b\" value=\"0\"/>"
                    "<Parameter id=\"flipY\" type=\"b\" value=\"1\"/>"
                    "<Parameter id=\"repeat\" type=\"i\" value=\"3\"/>"
                    "<Parameter id=\"block\" type=\"i\" value=\"2\"/>"
                    "<Parameter id=\"mirrorX\" type=\"b\" value=\"1\"/>"
                    "<Parameter id=\"mirrorY\" type=\"b\" value=\"0\"/>"
                    "<Parameter id=\"random\" type=\"b\" value=\"1\"/>"
                    "</Pattern>");

    // The pattern is read both from the XML text and straight from the tree, so reading must work
    // on string values as well as typed ones.
    EXPECT_EQ (Pattern::fromValueTree (juce::ValueTree::fromXml (xml)), pattern);
    EXPECT_EQ (Pattern::fromValueTree (pattern.toValueTree()), pattern);
}

TEST (PatternTest, readingKeepsDefaultsForWhatIsMissingAndNeverTakesABlockBelowOne)
{
    // Each helper changes one field of a default Pattern, so a case names only what it reads.
    const auto withGrain = [] (int grain)
    {
        Pattern p;
        p.grain = grain;
        return p;
    };
    const auto withBlock = [] (int block)
    {
        Pattern p;
        p.block = block;
        return p;
    };
    const auto withRepeat = [] (int repeat)
    {
        Pattern p;
        p.repeat = repeat;
        return p;
    };
    const auto flippedX = []
    {
        Pattern p;
        p.flipX = true;
        return p;
    }();

    // The cases show the reading rules. A later duplicate wins, and a Parameter without a value
    // reads 0. Ids are case-sensitive, and neither the element name nor its type is checked.
    // "true" and "yes" count as set while "no" does not. A block of 0 or less keeps the default, a
    // negative repeat is kept, and a repeat of 2000000000 is cut to 1024.
    const struct
    {
        const char* parameters;
        Pattern expected;
    } cases[] = {
        { "", Pattern() },
        { "<Parameter id=\"grain\" value=\"3\"/><Parameter id=\"grain\" value=\"2\"/>", withGrain (2) },
        { "<Parameter id=\"grain\"/>", withGrain (0) },
        { "<Parameter id=\"Grain\" value=\"3\"/><Parameter id=\"speed\" value=\"3\"/>", Pattern() },
        { "<Other id=\"flipX\" type=\"i\" value=\"yes\"/>", flippedX },
        { "<Parameter id=\"flipX\" value=\"true\"/>", flippedX },
        { "<Parameter id=\"flipX\" value=\"no\"/>", Pattern() },
        { "<Parameter id=\"block\" value=\"0\"/>", Pattern() },
        { "<Parameter id=\"block\" value=\"-3\"/>", Pattern() },
        { "<Parameter id=\"block\" value=\"8\"/>", withBlock (8) },
        { "<Parameter id=\"repeat\" value=\"-2\"/>", withRepeat (-2) },
        { "<Parameter id=\"repeat\" value=\"99999999999\"/>", withRepeat (0) },
        { "<Parameter id=\"repeat\" value=\"2000000000\"/>", withRepeat (1024) },
    };

    // Each failure is labelled with the XML that caused it.
    for (const auto& c : cases)
        EXPECT_EQ (readXml (c.parameters), c.expected) << c.parameters;
}
