#include "XmlTextWriter.h"

#include "DoubleText.h"
#include "PackedSlices.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <deque>
#include <vector>

namespace
{
    // The framework's default text format.
    constexpr int spacesPerLevel = 2;
    constexpr int lineWrapLength = 60;

    // The characters the framework writes as they are; every other one becomes an entity.
    constexpr auto legalCharacters = []
    {
        std::array<bool, 256> legal {};

        for (auto c = 'a'; c <= 'z'; ++c)
            legal[(unsigned char) c] = true;

        for (auto c = 'A'; c <= 'Z'; ++c)
            legal[(unsigned char) c] = true;

        for (auto c = '0'; c <= '9'; ++c)
            legal[(unsigned char) c] = true;

        for (auto c : std::string_view (" .,;:-()_+=?!$#@[]/|*%~{}'\\"))
            legal[(unsigned char) c] = true;

        return legal;
    }();

    // Of the others, the ones the framework writes as named entities.
    constexpr auto namedEntities = []
    {
        std::array<std::string_view, 256> entities {};
        entities['&'] = "&amp;";
        entities['"'] = "&quot;";
        entities['>'] = "&gt;";
        entities['<'] = "&lt;";
        return entities;
    }();

    /** Reads one character the way the framework's UTF-8 decoder does, malformed sequences
        included, so that every text gives the same character references. */
    juce::uint32 readCharacter (const unsigned char*& p)
    {
        auto character = (juce::uint32) *p++;

        if (character < 0x80)
            return character;

        juce::uint32 mask = 0x7f, bit = 0x40;
        int numFollowing = 0;

        for (; (character & bit) != 0 && bit > 0x8; bit >>= 1)
        {
            mask >>= 1;
            ++numFollowing;
        }

        character &= mask;

        for (; numFollowing > 0 && (*p & 0xc0) == 0x80; --numFollowing)
            character = (character << 6) | (*p++ & 0x3fu);

        return character;
    }

    std::string_view bytesOf (const juce::String& text)
    {
        return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
    }

    /** Appends to a string through its own storage: the string is lengthened a block at a time
        and cut back to the text at the end, so that a piece costs a copy and one comparison. */
    class Output
    {
    public:
        explicit Output (std::string& target) : text (target) { cursor = end = text.data() + text.size(); }

        ~Output() { text.resize (size()); }

        size_t size() const { return (size_t) (cursor - text.data()); }

        void write (std::string_view piece)
        {
            std::memcpy (reserve (piece.size()), piece.data(), piece.size());
            cursor += piece.size();
        }

        void write (char c)
        {
            *reserve (1) = c;
            ++cursor;
        }

        void writeSpaces (int count)
        {
            std::memset (reserve ((size_t) count), ' ', (size_t) count);
            cursor += count;
        }

        template <typename Integer>
        void writeInteger (Integer value)
        {
            constexpr size_t maxDigits = 24;
            auto* start = reserve (maxDigits);
            cursor = std::to_chars (start, start + maxDigits, value).ptr;
        }

        void writeDouble (double value)
        {
            auto* start = reserve (DoubleText::maximumLength);
            cursor = DoubleText::write (value, start);
        }

        /** Writes the start of a block. The whole block is copied, and then partly overwritten:
            a copy of a size known beforehand takes a few moves, one of any size a loop. */
        template <size_t blockSize>
        void writeStartOf (const std::array<char, blockSize>& block, size_t numBytes)
        {
            std::memcpy (reserve (blockSize), block.data(), blockSize);
            cursor += numBytes;
        }

        void cutBackTo (size_t newSize) { cursor = text.data() + newSize; }

    private:
        /** Room for the given number of bytes at the cursor. */
        char* reserve (size_t numBytes)
        {
            if ((size_t) (end - cursor) < numBytes)
                grow (numBytes);

            return cursor;
        }

        void grow (size_t numBytes)
        {
            // Lengthening within the capacity fills the new part with zeros: a block at a time,
            // that stays in the cache until it is overwritten. Beyond it, the string grows
            // its capacity geometrically.
            constexpr size_t block = 1 << 16;
            const auto used = size();
            text.resize (used + std::max (numBytes, block));
            cursor = text.data() + used;
            end = text.data() + text.size();
        }

        std::string& text;
        char* cursor;
        char* end;
    };

    /** A line end and the next line's indentation, in one copy for all but very deep lines. */
    void writeLineStart (Output& out, int indentation)
    {
        constexpr auto newLine = XmlTextWriter::newLine;
        static constexpr auto lineStart = [newLine]
        {
            std::array<char, 64> text {};

            for (size_t i = 0; i < text.size(); ++i)
                text[i] = i < newLine.size() ? newLine[i] : ' ';

            return text;
        }();

        const auto spaces = std::min ((size_t) indentation, lineStart.size() - newLine.size());
        out.writeStartOf (lineStart, newLine.size() + spaces);

        if (spaces < (size_t) indentation)
            out.writeSpaces (indentation - (int) spaces);
    }

    /** Text escaped as the framework escapes it: & " < > as named entities, every other
        character outside the legal set (control characters, non-ASCII) as a decimal character
        reference. Line ends stay as they are in text, but not in attribute values. */
    void writeEscaped (Output& out, const char* text, bool escapeLineEnds)
    {
        auto* p = reinterpret_cast<const unsigned char*> (text);

        for (;;)
        {
            const auto* run = p;

            while (legalCharacters[*p])
                ++p;

            out.write ({ reinterpret_cast<const char*> (run), (size_t) (p - run) });

            if (*p == 0)
                return;

            if (const auto entity = namedEntities[*p]; ! entity.empty())
            {
                out.write (entity);
                ++p;
            }
            else if ((*p == '\n' || *p == '\r') && ! escapeLineEnds)
            {
                out.write ((char) *p++);
            }
            else
            {
                out.write ("&#");
                out.writeInteger ((int) readCharacter (p));
                out.write (';');
            }
        }
    }

    /** The text of a property as var::toString() makes it, numbers and flags without a String. */
    void writeValue (Output& out, const juce::var& value)
    {
        if (value.isInt())
            out.writeInteger ((int) value);
        else if (value.isInt64())
            out.writeInteger ((juce::int64) value);
        else if (value.isBool())
            out.write ((bool) value ? '1' : '0');
        else if (value.isDouble())
            out.writeDouble ((double) value);
        else
            writeEscaped (out, value.toString().toRawUTF8(), true);
    }

    /** The text of a node of empty type, which the framework writes as a text element. */
    juce::String textOf (const juce::ValueTree& tree)
    {
        if (auto xml = tree.createXml())
            return xml->getText();

        return {};
    }

    constexpr std::string_view tagStart = "<";

    std::string startTagText (std::string_view type)
    {
        return std::string (tagStart) + std::string (type);
    }

    /** The text of an attribute up to its value. */
    std::string attributeText (std::string_view name)
    {
        return " " + std::string (name) + "=\"";
    }

    /** A name and the text written for it. Siblings mostly share their type and property
        names: kept from one node to the next, each text is made once per run of them. */
    struct NameText
    {
        juce::Identifier name;
        std::string text;

        void set (const juce::Identifier& newName, std::string (*makeText) (std::string_view))
        {
            if (newName == name && ! text.empty())
                return;

            name = newName;
            text = makeText (bytesOf (name.toString()));
        }
    };

    /** The names met last at one nesting level. */
    struct Names
    {
        NameText type;                    // "<type"
        std::vector<NameText> properties; // " name=\""
    };

    /** Wraps the attribute list as the framework does: a new line, indented to just after the
        tag name, before an attribute when those since the line's start took more than
        lineWrapLength bytes. */
    class AttributeList
    {
    public:
        AttributeList (Output& output, const juce::Identifier& elementType, int elementIndentation)
            : out (output), type (elementType), indentation (elementIndentation)
        {
        }

        /** Writes up to the opening quote of the value. */
        void startAttribute (std::string_view nameText)
        {
            if (lineLength > (size_t) lineWrapLength)
            {
                writeLineStart (out, indentation + type.toString().length() + 1);
                lineLength = 0;
            }

            attributeStart = out.size();
            out.write (nameText);
        }

        void endAttribute()
        {
            out.write ('"');
            lineLength += out.size() - attributeStart;
        }

    private:
        Output& out;
        const juce::Identifier& type;
        int indentation;
        size_t lineLength = 0, attributeStart = 0;
    };

    /** Writes elements, keeping the names met last at each nesting level. */
    class Writer
    {
    public:
        explicit Writer (std::string& output) : out (output) {}

        Output& output() { return out; }

        /** An element and its subtree, without the indentation before it. */
        void writeElement (const juce::ValueTree& tree, int indentation)
        {
            writeElement (tree, typed (tree, 0), 0, indentation);
        }

        /** "<type" and the attributes. */
        void writeStartTag (const juce::ValueTree& tree, int indentation)
        {
            writeStartTag (tree, typed (tree, 0), indentation);
        }

        void writeEndTag (std::string_view type)
        {
            out.write ("</");
            out.write (type);
            out.write ('>');
        }

    private:
        /** The names met last at a nesting level. */
        Names& namesAt (size_t level)
        {
            while (levels.size() <= level)
                levels.emplace_back();

            return levels[level];
        }

        /** The names at a nesting level, with the type of the given node among them. */
        Names& typed (const juce::ValueTree& tree, size_t level)
        {
            auto& names = namesAt (level);
            takeType (names, tree);
            return names;
        }

        static void takeType (Names& names, const juce::ValueTree& tree)
        {
            if (names.type.text.empty() || ! tree.hasType (names.type.name))
                names.type.set (tree.getType(), startTagText);
        }

        void writeElement (const juce::ValueTree& tree, Names& names, size_t level, int indentation)
        {
            if (names.type.name.isNull())
            {
                writeEscaped (out, textOf (tree).toRawUTF8(), false);
                return;
            }

            writeStartTag (tree, names, indentation);
            const auto& packed = tree.getProperty (IDs::packedSlices);

            if (tree.getNumChildren() == 0 && PackedSlices::count (packed) == 0)
            {
                out.write ("/>");
                return;
            }

            out.write ('>');

            if (! writePackedSlices (packed, writeChildren (tree, level + 1, indentation), indentation))
                writeLineStart (out, indentation);

            writeEndTag (std::string_view (names.type.text).substr (tagStart.size()));
        }

        void writeStartTag (const juce::ValueTree& tree, Names& names, int indentation)
        {
            out.write (names.type.text);
            const auto attributesStart = out.size();

            if (! writeProperties (tree, names, indentation))
            {
                out.cutBackTo (attributesStart);
                writeAttributesOf (*withoutPackedSlices (tree).createXml(), names.type.name, indentation);
            }
        }

        /** Each child on a line of its own, but an element right after text goes on the text's
            line, unindented. True when the last child was text. */
        bool writeChildren (const juce::ValueTree& tree, size_t level, int indentation)
        {
            auto& names = namesAt (level);
            bool lastWasText = false;

            for (const auto& child : tree)
            {
                takeType (names, child);

                if (names.type.name.isNull())
                {
                    writeEscaped (out, textOf (child).toRawUTF8(), false);
                    lastWasText = true;
                    continue;
                }

                if (lastWasText)
                {
                    writeElement (child, names, level, 0);
                    lastWasText = false;
                    continue;
                }

                writeLineStart (out, indentation + spacesPerLevel);
                writeElement (child, names, level, indentation + spacesPerLevel);
            }

            return lastWasText;
        }

        /** The elements packed slices stand for, after the children as the text after which the
            first one comes. True when the last thing written is still that text. */
        bool writePackedSlices (const juce::var& packed, bool afterText, int indentation)
        {
            static const auto sliceStart =
                startTagText (bytesOf (IDs::slice.toString())) + attributeText (bytesOf (IDs::uniqueId.toString()));
            constexpr std::string_view sliceEnd = "\"/>";

            ids.clearQuick();
            PackedSlices::appendTo (ids, packed);

            for (auto id : ids)
            {
                if (! afterText)
                    writeLineStart (out, indentation + spacesPerLevel);

                afterText = false;
                out.write (sliceStart);
                out.writeInteger (id);
                out.write (sliceEnd);
            }

            return afterText;
        }

        /** Writes the attributes straight from the properties. False, with part of them
            written, for the rare trees where only the framework's conversion gives the right
            text: binary data, which becomes a base64 attribute whose name may meet another
            one's, and a name that repeats (read from a file that repeats an attribute), where
            the first place keeps the last value. */
        bool writeProperties (const juce::ValueTree& tree, Names& names, int indentation)
        {
            AttributeList list { out, names.type.name, indentation };
            const auto numProperties = tree.getNumProperties();
            auto& properties = names.properties;

            if (properties.size() < (size_t) numProperties)
                properties.resize ((size_t) numProperties);

            for (int i = 0; i < numProperties; ++i)
            {
                auto& name = properties[(size_t) i];

                // The only property is found by the last name without a copy of its own name.
                auto* value = numProperties == 1 && ! name.text.empty() ? tree.getPropertyPointer (name.name) : nullptr;

                if (value == nullptr)
                {
                    name.set (tree.getPropertyName (i), attributeText);
                    value = &tree.getProperty (name.name);
                }

                if (name.name == IDs::packedSlices)
                    continue;

                const auto repeats = [&name] (const NameText& earlier) { return earlier.name == name.name; };

                if (value->isBinaryData() || std::any_of (properties.begin(), properties.begin() + i, repeats))
                    return false;

                list.startAttribute (name.text);
                writeValue (out, *value);
                list.endAttribute();
            }

            return true;
        }

        /** The node with packed slices left out: they are no attribute. A copy keeps the
            properties as they are, repeated names included. */
        static juce::ValueTree withoutPackedSlices (const juce::ValueTree& tree)
        {
            if (! tree.hasProperty (IDs::packedSlices))
                return tree;

            auto copy = tree.createCopy();
            copy.removeProperty (IDs::packedSlices, nullptr);
            return copy;
        }

        void writeAttributesOf (const juce::XmlElement& xml, const juce::Identifier& type, int indentation)
        {
            AttributeList list { out, type, indentation };

            for (int i = 0, n = xml.getNumAttributes(); i < n; ++i)
            {
                list.startAttribute (attributeText (bytesOf (xml.getAttributeName (i))));
                writeEscaped (out, xml.getAttributeValue (i).toRawUTF8(), true);
                list.endAttribute();
            }
        }

        Output out;
        std::deque<Names> levels;
        SliceIds ids;
    };
}

void XmlTextWriter::writeDocument (const juce::ValueTree& root, std::string& out)
{
    Writer writer (out);
    writer.output().write (declaration);
    writer.output().write (newLine);
    writer.output().write (newLine);
    writer.writeElement (root, 0);
    writer.output().write (newLine);
}

void XmlTextWriter::writeElement (const juce::ValueTree& element, int depth, std::string& out)
{
    Writer writer (out);
    writer.output().writeSpaces (depth * spacesPerLevel);
    writer.writeElement (element, depth * spacesPerLevel);
}

void XmlTextWriter::writeStartTag (const juce::ValueTree& element, int depth, std::string& out)
{
    jassert (element.getNumChildren() > 0);
    Writer writer (out);
    writer.output().writeSpaces (depth * spacesPerLevel);
    writer.writeStartTag (element, depth * spacesPerLevel);
    writer.output().write ('>');
}

void XmlTextWriter::writeEndTag (const juce::ValueTree& element, int depth, std::string& out)
{
    Writer writer (out);
    writer.output().writeSpaces (depth * spacesPerLevel);
    writer.writeEndTag (bytesOf (element.getType().toString()));
}
