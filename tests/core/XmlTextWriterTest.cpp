/*
 * Checks XmlTextWriter, which writes a ValueTree as XML into a std::string, against the bytes
 * juce's XmlElement::writeTo gives for the same tree. Fixed cases cover escaping, control and
 * non-ASCII characters, attribute wrapping, each kind of value, deep nesting, text nodes and trees
 * read from files. Packed slices are compared with the framework's text of the unpacked tree, and
 * random trees are checked too. The writer also gives a start tag, a whole element and an end tag
 * separately; joined with newLine at matching depths, these must equal the whole, so a caller can
 * splice in text of elements written earlier.
 */
#include "core/XmlTextWriter.h"
#include "support/Unpacked.h"

#include <gtest/gtest.h>

namespace
{
    using Tree = juce::ValueTree;

    juce::String utf8 (const char* text)
    {
        return juce::String (juce::CharPointer_UTF8 (text));
    }

    std::string frameworkText (const Tree& tree)
    {
        juce::MemoryOutputStream stream;
        // writeTo with default options writes the declaration and the document; the stream's bytes
        // are copied unchanged.
        tree.createXml()->writeTo (stream);
        return { static_cast<const char*> (stream.getData()), stream.getDataSize() };
    }

    std::string documentText (const Tree& tree)
    {
        std::string text;
        XmlTextWriter::writeDocument (tree, text);
        return text;
    }

    /** Equal texts, or where they part, with a little of each around it. */
    testing::AssertionResult sameText (const std::string& ours, const std::string& expected)
    {
        if (ours == expected)
            return testing::AssertionSuccess();

        // The first differing byte is found and up to 80 bytes of each text are shown, from 40
        // before it. A mismatch at byte 100 shows bytes 60 to 139. The mismatch position never
        // passes the shorter text, so both substr calls stay in range.
        const auto mismatch = std::mismatch (ours.begin(), ours.end(), expected.begin(), expected.end());
        const auto at = (size_t) (mismatch.first - ours.begin());
        const auto from = at < 40 ? 0 : at - 40;
        return testing::AssertionFailure()
               << "the texts part at byte " << at << "\n  ours:     \"" << ours.substr (from, 80)
               << "\"\n  expected: \"" << expected.substr (from, 80) << "\"";
    }

    Tree withProperties (const juce::Identifier& type,
                         std::initializer_list<juce::NamedValueSet::NamedValue> properties,
                         std::initializer_list<Tree> children = {})
    {
        return Tree (type, properties, children);
    }

    /** The document's shape: sequences of steps lighting slices. */
    Tree document (int numSequences, int numSteps, int numSlices)
    {
        // "last" holds the count minus one, and slice ids run upward from 1612345678901 within
        // each step.
        Tree sequences ("sequences");
        sequences.setProperty ("last", numSequences - 1, nullptr);

        for (int s = 0; s < numSequences; ++s)
        {
            Tree steps ("steps");
            steps.setProperty ("last", numSteps - 1, nullptr);

            for (int t = 0; t < numSteps; ++t)
            {
                Tree step ("step", { { "index", t } });

                for (int i = 0; i < numSlices; ++i)
                    step.appendChild (withProperties ("slice", { { "uniqueId", (juce::int64) 1612345678901 + i } }),
                                      nullptr);

                steps.appendChild (step, nullptr);
            }

            sequences.appendChild (withProperties ("sequence",
                                                   { { "index", s }, { "name", "Sequence " + juce::String (s + 1) } },
                                                   { steps }),
                                   nullptr);
        }

        return withProperties ("Torvek", { { "version", "3.2.3" } }, { Tree ("screens"), sequences });
    }

    /** A node the framework writes as a text element. */
    Tree text (const juce::String& content)
    {
        // A node with a null type and a "text" property, which the framework writes as text rather
        // than as an element.
        return withProperties (juce::Identifier(), { { "text", content } });
    }

    /** A tree as the program reads it from a file, which may bring in what the program never makes. */
    Tree fromFile (const juce::String& xml)
    {
        return Tree::fromXml (xml);
    }

    /** One attribute " a=\"...\"" of the given length in bytes. */
    juce::NamedValueSet::NamedValue attributeOfLength (const char* name, int length)
    {
        // The length counts the space, the name, "=" and the two quotes. For example, ("a", 60)
        // gives 55 'v's, and " a=" plus those plus the quotes is 60 bytes.
        return { name, juce::String::repeatedString ("v", length - (int) std::strlen (name) - 4) };
    }

    Tree withName (const juce::String& name)
    {
        return withProperties ("Torvek", { { "name", name } });
    }

    juce::String everyAsciiCharacter()
    {
        juce::String all;

        // Starts at 1, since a zero character would end the string.
        for (juce::juce_wchar c = 1; c < 128; ++c)
            all += juce::String::charToString (c);

        return all;
    }

    Tree withEveryKindOfValue()
    {
        // Covers each kind of var, including int and int64 limits, NaN, infinity, void, undefined,
        // an array, an object and binary data.
        return withProperties ("Torvek", { { "int", 42 },
                                           { "negative", -7 },
                                           { "smallest", std::numeric_limits<int>::min() },
                                           { "int64", (juce::int64) 1612345678901 },
                                           { "smallest64", std::numeric_limits<juce::int64>::min() },
                                           { "largest64", std::numeric_limits<juce::int64>::max() },
                                           { "true", true },
                                           { "false", false },
                                           { "double", 0.1 },
                                           { "whole", 3.0 },
                                           { "huge", 1.0e20 },
                                           { "tiny", -2.5e-7 },
                                           { "third", 1.0 / 3.0 },
                                           { "infinite", std::numeric_limits<double>::infinity() },
                                           { "nan", std::numeric_limits<double>::quiet_NaN() },
                                           { "empty", "" },
                                           { "void", juce::var() },
                                           { "undefined", juce::var::undefined() },
                                           { "array", juce::Array<juce::var> { 1, "two" } },
                                           { "object", new juce::DynamicObject() },
                                           { "binary", juce::MemoryBlock ("\x00\x01\xfe\xff", 4) } });
    }

    /** Binary data read from base64 attributes in the framework's encoding: beside a text
        attribute of the same name, twice under one name, and beside a text attribute whose
        name is the one the binary data is written under. */
    Tree withBinaryFromFile()
    {
        // Writes one attribute the way the framework encodes binary data: a "base64:" prefix on
        // the name and base64 text as the value.
        const auto binary = [] (const char* name, const char* bytes)
        {
            const auto encoded = juce::MemoryBlock (bytes, std::strlen (bytes)).toBase64Encoding();
            return juce::String (" base64:") + name + "=\"" + encoded + "\"";
        };

        const auto tree = fromFile ("<Torvek" + binary ("a", "\x01\x02\xff") + R"( a="text")" + binary ("b", "first")
                                    + binary ("b", "second") + binary ("c", "c") + R"( base64:c="not base64"/>)");

        // After reading, each of the three names must hold binary data, even beside a text
        // attribute of the same name.
        for (const auto* name : { "a", "b", "c" })
            EXPECT_TRUE (tree[name].isBinaryData()) << name;

        return tree;
    }

    Tree nested (int depth)
    {
        // The slice sits at the bottom with depth step elements around it. Indexes are taken after
        // the decrement, so for depth 300 the innermost step has index 299 and the outermost has
        // 0.
        Tree node ("slice", { { "uniqueId", 1 } });

        while (--depth >= 0)
            node = withProperties ("step", { { "index", depth } }, { node });

        return node;
    }

    /** For the element and every element below it that has children, none of them text: its
        start tag, its children one level deeper and its end tag, joined by line ends, give the
        element written whole. */
    testing::AssertionResult piecesMakeTheWhole (const Tree& element, int depth)
    {
        // Children are checked first, so a failure deep down returns before its parents are tried.
        // Elements without children, with a text child, or that are text themselves are not
        // checked here.
        bool hasText = false;

        for (const auto& child : element)
        {
            if (auto result = piecesMakeTheWhole (child, depth + 1); ! result)
                return result;

            hasText = hasText || child.getType().isNull();
        }

        if (element.getNumChildren() == 0 || hasText || element.getType().isNull())
            return testing::AssertionSuccess();

        std::string joined;
        // Rebuilds the element: its start tag, each child on a new line one level deeper, then the
        // end tag on its own line.
        XmlTextWriter::writeStartTag (element, depth, joined);

        for (const auto& child : element)
        {
            joined += XmlTextWriter::newLine;
            XmlTextWriter::writeElement (child, depth + 1, joined);
        }

        joined += XmlTextWriter::newLine;
        XmlTextWriter::writeEndTag (element, depth, joined);

        std::string whole;
        XmlTextWriter::writeElement (element, depth, whole);
        return sameText (joined, whole);
    }
}

TEST (XmlTextWriterTest, documentsAreTheFrameworksTextByteForByte)
{
    const struct
    {
        const char* what;
        Tree tree;
    } cases[] = {
        { "empty root", Tree ("Torvek") },
        { "one sequence", document (1, 4, 3) },
        { "1024 steps", document (1, 1024, 2) },
        { "XML's special characters", withName ("a & b <c> \"d\" 'e' \\ [f] {g} ^h `i`") },
        { "control characters, tab and line ends", withName ("\x01 \x08\t\x0b\x0c\x1f\x7f|\r\n|\n|\r") },
        { "every ASCII character", withName (everyAsciiCharacter()) },
        { "non-ASCII, outside the BMP too",
          withName (utf8 ("\xc3\xa9\xc2\xa0\xe6\x97\xa5\xef\xbb\xbf\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf")) },
        { "non-ASCII names", withProperties (utf8 ("\xce\xa9mega"), { { utf8 ("gr\xc3\xb6\xc3\x9fte"), 1 } }) },
        { "attributes just within the wrap limit",
          withProperties ("step", { attributeOfLength ("a", 60), attributeOfLength ("b", 10) }) },
        { "attributes just past the wrap limit",
          withProperties ("step", { attributeOfLength ("a", 61), attributeOfLength ("b", 10) }) },
        { "long attribute lists wrap again and again, indented past the tag name",
          withProperties ("Torvek", {},
                          { withProperties ("step", { attributeOfLength ("a", 30), attributeOfLength ("b", 31),
                                                      attributeOfLength ("c", 50), attributeOfLength ("d", 11),
                                                      attributeOfLength ("e", 70), attributeOfLength ("f", 5),
                                                      attributeOfLength ("g", 5) }) }) },
        { "wrapping counts the bytes of the list but the characters of the tag",
          withProperties (
              "Torvek", {},
              { withProperties (utf8 ("\xce\xa9\xce\xa9"),
                                { attributeOfLength ("a", 55), { "b", utf8 ("\xc3\xa9\xc3\xa9") }, { "c", 1 } }) }) },
        { "every kind of value", withEveryKindOfValue() },
        { "deep nesting", nested (300) },
        { "text beside elements",
          withProperties ("Torvek", {},
                          { text ("a<b>\r\n\tc"), Tree ("screens"), text ("d"), text ("e"),
                            withProperties ("steps", { { "last", 1 } }, { Tree ("step"), text ("f") }),
                            Tree ("step") }) },
        { "a text root", text ("only text") },
        { "repeated attributes in a file: the first place keeps the last value",
          fromFile (R"(<Torvek a="1" b="2" a="3"><step x="1" x="2" x="3"/></Torvek>)") },
        { "base64 attributes in a file become binary data, and their names can meet others", withBinaryFromFile() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Both sides write the whole document, declaration included, so any byte that differs
        // fails the case.
        EXPECT_TRUE (sameText (documentText (c.tree), frameworkText (c.tree)));
    }
}

namespace
{
    Tree packed (Tree tree, const SliceIds& ids)
    {
        // Stores the packed ids as the step's IDs::packedSlices property.
        tree.setProperty (IDs::packedSlices, PackedSlices::pack (ids), nullptr);
        return tree;
    }
}

TEST (XmlTextWriterTest, packedSlicesAreWrittenAsTheElementsTheyStandFor)
{
    const SliceIds ids { 1612345678901, 0, -3, std::numeric_limits<juce::int64>::min() };
    auto packedDocument = document (2, 3, 4);
    // Replaces the slice children of each step in the document with the packed property.
    PackedSlices::packSteps (packedDocument);

    const struct
    {
        const char* what;
        Tree tree;
    } cases[] = {
        { "a document of packed steps", packedDocument },
        { "after the step's other children",
          packed (withProperties ("step", { { "index", 1 } }, { Tree ("a") }), ids) },
        { "the first on the line of text before it", packed (withProperties ("step", {}, { text ("t") }), ids) },
        { "a step whose attributes only the framework converts",
          packed (fromFile (R"(<step x="1" x="2" base64:b="AQI="/>)"), ids) },
        { "none packed", packed (Tree ("step"), {}) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto root = withProperties ("Torvek", {}, { c.tree.createCopy() });
        // The writer takes the packed tree, while the framework writes the unpacked one, so the
        // writer must expand the packed ids into the slice elements they stand for, at the place
        // the framework would write them.
        EXPECT_TRUE (sameText (documentText (root), frameworkText (unpacked (root))));
    }
}

TEST (XmlTextWriterTest, randomTreesAreTheFrameworksTextByteForByteAndTheirPiecesMakeTheWhole)
{
    // A fixed seed: a failure names a tree that can be made again.
    juce::Random random (16);

    // The names include one with a colon and two with non-ASCII characters.
    const juce::Identifier names[] = { "Torvek",
                                       "sequence",
                                       "step",
                                       "slice",
                                       "uniqueId",
                                       "a",
                                       "x:y",
                                       "name_2",
                                       utf8 ("\xc3\xa9t\xc3\xa9"),
                                       utf8 ("\xe6\x97\xa5") };
    // The characters include XML's special characters, control characters, line ends, a byte-order
    // mark, and characters beyond the BMP up to the last code point.
    const juce::juce_wchar characters[] = { 'a',  'Z',  '0',    ' ',    '&',    '<',     '>',     '"',
                                            '\'', '\t', '\n',   '\r',   1,      0x7f,    '^',     '`',
                                            0xe9, 0xa0, 0x65e5, 0xfeff, 0xfffd, 0x1f600, 0x10ffff };

    const auto randomName = [&] { return names[random.nextInt ((int) std::size (names))]; };

    const auto randomText = [&]
    {
        juce::String s;

        for (int i = random.nextInt (20); --i >= 0;)
            s += juce::String::charToString (characters[random.nextInt ((int) std::size (characters))]);

        return s;
    };

    const auto randomValue = [&]() -> juce::var
    {
        // Six choices, of which two give text, so about a third of the values are text.
        switch (random.nextInt (6))
        {
            case 0:
                return random.nextInt();
            case 1:
                return random.nextInt64();
            case 2:
                return random.nextBool();
            case 3:
                return random.nextDouble() * std::pow (10.0, random.nextInt (30) - 15);
            default:
                return randomText();
        }
    };

    const std::function<Tree (int)> randomTree = [&] (int depth)
    {
        // About one node in 40 becomes a text node, which gets no attributes or children.
        if (random.nextInt (40) == 0)
            return text (randomText());

        Tree tree (randomName());

        for (int i = random.nextInt (8); --i >= 0;)
            tree.setProperty (randomName(), randomValue(), nullptr);

        // Children stop at depth 5, so no tree is deeper than six levels.
        if (depth < 5)
            for (int i = random.nextInt (5); --i >= 0;)
                tree.appendChild (randomTree (depth + 1), nullptr);

        return tree;
    };

    for (int i = 0; i < 300; ++i)
    {
        const auto tree = randomTree (0);
        SCOPED_TRACE ("tree " + std::to_string (i));
        // ASSERT stops at the first failing tree; its number in the trace, with the fixed seed,
        // rebuilds it.
        ASSERT_TRUE (sameText (documentText (tree), frameworkText (tree)));
        ASSERT_TRUE (piecesMakeTheWhole (tree, 0));
    }
}

TEST (XmlTextWriterTest, piecesJoinedByLineEndsMakeTheWholeDocument)
{
    // The root's attributes wrap, so the start tag is more than one line.
    auto root = document (3, 2, 2);
    // Eight extra attributes make the root's start tag wrap over several lines.
    for (int i = 0; i < 8; ++i)
        root.setProperty ("attribute" + juce::String (i), "value " + juce::String (i), nullptr);

    const auto sequences = root.getChildWithName ("sequences");
    std::vector<std::string> cachedSequences;

    for (const auto& sequence : sequences)
    {
        cachedSequences.emplace_back();
        // The sequences are written at depth 2 ahead of time, as a caller would keep text for
        // elements that have not changed.
        XmlTextWriter::writeElement (sequence, 2, cachedSequences.back());
    }

    // The declaration, two line ends and then the root's start tag, which is the layout the
    // framework text must match at the end.
    std::string text { XmlTextWriter::declaration };
    const auto newLine = [&text] { text += XmlTextWriter::newLine; };
    newLine();
    newLine();
    XmlTextWriter::writeStartTag (root, 0, text);

    for (const auto& child : root)
    {
        newLine();

        // Other children are written whole at depth 1. The sequences element is assembled from its
        // start tag, the text written earlier and its end tag.
        if (child != sequences)
        {
            XmlTextWriter::writeElement (child, 1, text);
            continue;
        }

        XmlTextWriter::writeStartTag (sequences, 1, text);

        for (const auto& cached : cachedSequences)
        {
            newLine();
            text += cached;
        }

        newLine();
        XmlTextWriter::writeEndTag (sequences, 1, text);
    }

    newLine();
    XmlTextWriter::writeEndTag (root, 0, text);
    // The document ends with a line end after the root's end tag.
    newLine();

    EXPECT_TRUE (sameText (text, frameworkText (root)));
}
