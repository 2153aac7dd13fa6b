/*
 * Tests XmlReader::parse, which returns null for input it refuses. Beyond malformed XML, it
 * refuses nesting past maxDepth, text cut off before its last end tag, processing instructions
 * after the document element starts, invalid UTF-8, malformed character references and a file with
 * no end. Parsing takes either a string or a file.
 */
#include "core/XmlReader.h"

#include <gtest/gtest.h>

namespace
{
    juce::String nested (int depth)
    {
        // For example, nested (2) is "<a><a></a></a>", two levels deep.
        return juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth);
    }
}

TEST (XmlReaderTest, acceptsOrdinaryXmlAndRefusesWhatIsNot)
{
    EXPECT_NE (XmlReader::parse (juce::String ("<root a=\"1\"><child/></root>")), nullptr);
    EXPECT_EQ (XmlReader::parse (juce::String()), nullptr);
    EXPECT_EQ (XmlReader::parse (juce::String ("<root><child></root>")), nullptr);
    EXPECT_EQ (XmlReader::parse (juce::File()), nullptr);
}

TEST (XmlReaderTest, refusesNestingDeeperThanAnyRealFileWithoutRecursingIntoIt)
{
    EXPECT_NE (XmlReader::parse (nested (XmlReader::maxDepth)), nullptr);
    EXPECT_EQ (XmlReader::parse (nested (XmlReader::maxDepth + 1)), nullptr);
    // A million levels must be refused without running out of stack, which needs a depth count
    // rather than recursion.
    EXPECT_EQ (XmlReader::parse (nested (1000000)), nullptr);

    // Unclosed starts count as well.
    EXPECT_EQ (XmlReader::parse (juce::String::repeatedString ("<a>", 1000000)), nullptr);
}

TEST (XmlReaderTest, depthIgnoresEmptyElementsCommentsCdataAndAttributeText)
{
    // 5000 repeats of constructs that look like "<a>" but add no depth: empty elements, tag text
    // inside attribute values, comments and CDATA. A reader that counted them as opening tags
    // would refuse a document that is in fact only one level deep below the root.
    const auto flat = "<?xml version=\"1.0\"?><!DOCTYPE r><r>"
                      + juce::String::repeatedString ("<e a=\"x>y\" b='<c>'/><!-- <a><a> --><![CDATA[<a><a>]]>", 5000)
                      + "</r>";

    EXPECT_NE (XmlReader::parse (flat), nullptr);
}

TEST (XmlReaderTest, refusesTextCutOffBeforeItsLastEndTag)
{
    const juce::String whole ("<?xml version=\"1.0\"?>\n<root><a x=\"1\"><b/></a><!-- note --></root>\n");
    EXPECT_NE (XmlReader::parse (whole), nullptr);

    // Lengths stop one short of the last ">", so even the prefix ending in "</root" must be
    // refused.
    for (int length = 0; length < whole.lastIndexOf (">"); ++length)
        EXPECT_EQ (XmlReader::parse (whole.substring (0, length)), nullptr) << whole.substring (0, length);
}

TEST (XmlReaderTest, refusesProcessingInstructionsAfterTheStartOnWhichTheParserWouldHang)
{
    EXPECT_NE (XmlReader::parse (juce::String ("<?xml version=\"1.0\"?><!-- a --><?style a?>\n<root/>")), nullptr);

    // The last two hide the instruction from a simpler scan: a tag with an illegal character,
    // after which the parser reads on, and an instruction holding ">" before its end.
    for (const auto* text : { "<root><?pi?>text</root>", "<root><a/><?pi?></root>", "<root/><?after?>",
                              "<root><a\x7f<?pi>text?>x</a></root>", "<?></?><e><?\?>/</e>" })
        EXPECT_EQ (XmlReader::parse (juce::String (text)), nullptr) << text;
}

TEST (XmlReaderTest, refusesTextThatIsNotValidUtf8)
{
    // A lead byte promising more bytes than there are, right before the end.
    const char broken[] = "<root a=\"1\"/>\xf5";
    // sizeof - 1 drops the terminating zero and keeps the stray lead byte; sizeof - 2 also drops
    // that byte, leaving valid text.
    EXPECT_EQ (XmlReader::parse (juce::String::fromUTF8 (broken, (int) sizeof (broken) - 1)), nullptr);
    EXPECT_NE (XmlReader::parse (juce::String::fromUTF8 (broken, (int) sizeof (broken) - 2)), nullptr);
}

TEST (XmlReaderTest, refusesBrokenReferencesOnWhichTheParserWouldReadPastTheEnd)
{
    // The parser steps over the "<" after the first reference, then over the end of the text.
    EXPECT_EQ (XmlReader::parse (juce::String ("<s>&#X</>&#X")), nullptr);

    for (const auto* reference :
         { "&amp;", "&lt;", "&#65;", "&#x41;", "&#X41;", "&#x10FFFF;", "&#x123456789;", "&nbsp;" })
    {
        // Named, decimal and hex references (with either x) are accepted in attributes and
        // content, and so is "&nbsp;".
        EXPECT_NE (XmlReader::parse ("<r a=\"" + juce::String (reference) + "\">" + reference + "</r>"), nullptr)
            << reference;
    }

    for (const auto* reference : { "&", "&amp", "& ;", "&#;", "&#x;", "&#xG;", "&#12a;" })
    {
        // Each broken reference is refused both in content and in an attribute value.
        EXPECT_EQ (XmlReader::parse ("<r>" + juce::String (reference) + "</r>"), nullptr) << reference;
        EXPECT_EQ (XmlReader::parse ("<r a=\"" + juce::String (reference) + "\"/>"), nullptr) << reference;
    }
}

TEST (XmlReaderTest, refusesAFileThatNeverEnds)
{
    // /dev/zero never ends, so parse must give up and return null instead of reading forever; the
    // test is skipped where the device is absent.
    const juce::File endless ("/dev/zero");

    if (! endless.existsAsFile())
        GTEST_SKIP() << "this system has no endless device";

    EXPECT_EQ (XmlReader::parse (endless), nullptr);
}
