/*
 * Tests DocumentReader::read. Repeated attributes keep their first value, and that still holds
 * after a save and a second read. For a range of documents, the reader gives the same tree as the
 * framework's own parse, except that steps of plain slices come back packed. The reader also
 * reports which problem keeps a file from being a document: not XML, not this program's root
 * element, or a version that is too old. The two trees are compared through the same text writer
 * and through tree equivalence.
 */
#include "document/DocumentReader.h"
#include "core/PackedSlices.h"
#include "core/XmlReader.h"
#include "core/XmlTextWriter.h"

#include "support/TemporaryXmlFile.h"

#include <gtest/gtest.h>

TEST (DocumentReaderTest, anAttributeRepeatedInAnElementKeepsTheFirstValueThroughASave)
{
    // "last" is repeated on sequences, and "x" and "y" are each repeated on point, in swapped
    // order.
    const TemporaryXmlFile file ("<Torvek version=\"3.2.3\"><sequences last=\"0\" last=\"9\">"
                                 "<point x=\"0\" y=\"1\" y=\"2\" x=\"3\"/></sequences></Torvek>");

    const auto read = DocumentReader::read (file.getFile());
    ASSERT_EQ (read.problem, DocumentReader::Problem::none);

    const auto sequences = read.document.getChildWithName (IDs::sequences);
    const auto point = sequences.getChild (0);
    // The repeated attribute is dropped, not added as a second property.
    EXPECT_EQ (sequences.getNumProperties(), 1);
    EXPECT_EQ (sequences[IDs::last].toString(), "0");
    EXPECT_EQ (point.getNumProperties(), 2);
    EXPECT_EQ (point[IDs::x].toString(), "0");
    EXPECT_EQ (point[IDs::y].toString(), "1");

    // A save and a fresh read must give the same tree, so the dropped values do not come back.
    const TemporaryXmlFile saved (read.document.toXmlString());
    EXPECT_TRUE (DocumentReader::read (saved.getFile()).document.isEquivalentTo (read.document));
}

TEST (DocumentReaderTest, readsEveryDocumentAsTheFrameworksOwnReadingDoes)
{
    // Builds a sequences element with count attributes, named a0, a1 and so on, each holding its
    // own number as its value.
    const auto manyAttributes = [] (int count)
    {
        juce::String attributes;
        for (int i = 0; i < count; ++i)
            attributes << " a" << i << "=\"" << i << "\"";
        return "<Torvek version=\"3.2.3\"><sequences" + attributes + "/></Torvek>";
    };

    const juce::String sequence (
        "<sequences last=\"0\"><sequence index=\"0\" name=\"Intro\"><steps last=\"1\">"
        "<step index=\"0\"><slice uniqueId=\"1612345678901\"/></step></steps></sequence></sequences>");

    // The texts cover an XML declaration with whitespace, named and numeric entities, UTF-8 text,
    // control characters in attributes, and comments, processing instructions, DOCTYPE, CDATA and
    // mixed text. They also cover "base64:" attribute names, long attribute lists, and slices with
    // odd ids, text, children or siblings, as well as steps with no index.
    const juce::StringArray documents {
        "<Torvek version=\"3.2.3\"/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<Torvek version=\"3.2.3\">\n  " + sequence + "\n</Torvek>\n",
        "<Torvek version=\"3.2.3\"><sequence name=\"&lt;a &amp; b&gt; &quot;c&quot; &apos;d&apos; &#65;&#x42;\"/></Torvek>",
        juce::CharPointer_UTF8 (
            "<Torvek version=\"3.2.3\"><sequence name=\"B\xc3\xbchne \xe2\x80\x93 \xe6\xbc\xa2\"/></Torvek>"),
        "<Torvek version=\"3.2.3\"><sequence name=\"two\nlines\tand\r\nends \"/></Torvek>",
        "<!-- made by hand --><?app x?><!DOCTYPE Torvek><Torvek version=\"3.2.3\">text<![CDATA[<b>]]><a/>more<!-- c --></Torvek>",
        "<Torvek version=\"3.2.3\"><blob base64:data=\"AQID\" base64:bad=\"***\"/></Torvek>",
        manyAttributes (100),
        "<Torvek version=\"3.2.3\"><steps><step index=\"0\"><slice uniqueId=\"-5\">text</slice>"
        "<slice uniqueId=\"9223372036854775807\"/></step><step index=\"1\"><slice uniqueId=\"007\"/></step>"
        "<step><slice uniqueId=\"1\" enabled=\"0\"/></step><step><slice uniqueId=\"1\"><a/></slice></step>"
        "<step><slice uniqueId=\"1\"/><b/></step>"
        "<step/></steps></Torvek>",
        manyAttributes (100).replace ("/></Torvek>", "><step><slice uniqueId=\"1\"/></step></sequences></Torvek>"),
        manyAttributes (100)
            .replace ("<sequences", "<sequences><sequence index=\"0\"/><sequence")
            .replace ("/></Torvek>",
                      "><steps><step><slice uniqueId=\"1\"/></step></steps></sequence></sequences></Torvek>"),
    };

    const auto writtenText = [] (const juce::ValueTree& document)
    {
        std::string text;
        // Both trees are written by the same writer, so any difference in names, values or order
        // shows as a difference in the text.
        XmlTextWriter::writeDocument (document, text);
        return text;
    };

    for (const auto& text : documents)
    {
        const TemporaryXmlFile file (text);
        const auto read = DocumentReader::read (file.getFile());
        ASSERT_EQ (read.problem, DocumentReader::Problem::none) << text;

        // The framework's result is built from XmlReader's parse of the same file.
        const auto framework = juce::ValueTree::fromXml (*XmlReader::parse (file.getFile()));
        EXPECT_EQ (writtenText (read.document), writtenText (framework)) << text;

        // Steps of plain slices are packed, whichever parser read them.
        auto expected = framework.createCopy();
        // Packing the framework's copy gives the tree the reader should have returned.
        PackedSlices::packSteps (expected);
        EXPECT_TRUE (read.document.isEquivalentTo (expected)) << text;
    }
}

TEST (DocumentReaderTest, tellsWhatKeepsAFileFromBeingADocument)
{
    // 3.0.0 is accepted and 2.9.9 is not. A missing version counts as too old, and the root name
    // is matched case by case. An unclosed element and an empty file both count as not XML.
    const std::vector<std::pair<juce::String, DocumentReader::Problem>> cases {
        { "<Torvek version=\"3.0.0\"/>", DocumentReader::Problem::none },
        { "<Torvek version=\"2.9.9\"/>", DocumentReader::Problem::tooOld },
        { "<Torvek/>", DocumentReader::Problem::tooOld },
        { "<torvek version=\"3.2.3\"/>", DocumentReader::Problem::notDocument },
        { "<preferences/>", DocumentReader::Problem::notDocument },
        { "<Torvek version=\"3.2.3\"><a></Torvek>", DocumentReader::Problem::notXml },
        { "", DocumentReader::Problem::notXml },
    };

    for (const auto& [text, problem] : cases)
    {
        const TemporaryXmlFile file (text);
        EXPECT_EQ (DocumentReader::read (file.getFile()).problem, problem) << text;
    }

    // Bytes that are not UTF-8 are read as the framework reads them, as the older character set.
    const char latin1[] = "<Torvek version=\"3.2.3\"><sequence name=\"B\xfchne\"/></Torvek>";
    // The size leaves out the array's terminating null, so the file holds only the document's
    // bytes.
    const TemporaryXmlFile file (latin1, sizeof (latin1) - 1);
    const auto read = DocumentReader::read (file.getFile());
    ASSERT_EQ (read.problem, DocumentReader::Problem::none);
    // The single non-UTF-8 byte comes back as the two-byte UTF-8 character in the expected name.
    EXPECT_EQ (read.document.getChild (0)[IDs::name].toString(), juce::CharPointer_UTF8 ("B\xc3\xbchne"));
}
