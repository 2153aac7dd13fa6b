#include "XmlTextWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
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

    template <typename Integer>
    void appendInteger (std::string& out, Integer value)
    {
        char digits[24];
        out.append (digits, std::to_chars (std::begin (digits), std::end (digits), value).ptr);
    }

    void appendSpaces (std::string& out, int count)
    {
        out.append ((size_t) count, ' ');
    }

    void appendName (std::string& out, const juce::String& name)
    {
        out.append (name.toRawUTF8(), name.getNumBytesAsUTF8());
    }

    /** Text escaped as the framework escapes it: & " < > as named entities, every other
        character outside the legal set (control characters, non-ASCII) as a decimal character
        reference. Line ends stay as they are in text, but not in attribute values. */
    void appendEscaped (std::string& out, const char* text, bool escapeLineEnds)
    {
        auto* p = reinterpret_cast<const unsigned char*> (text);

        for (;;)
        {
            const auto* run = p;

            while (legalCharacters[*p])
                ++p;

            out.append (reinterpret_cast<const char*> (run), (size_t) (p - run));

            switch (*p)
            {
                case 0:
                    return;
                case '&':
                    out += "&amp;";
                    ++p;
                    break;
                case '"':
                    out += "&quot;";
                    ++p;
                    break;
                case '>':
                    out += "&gt;";
                    ++p;
                    break;
                case '<':
                    out += "&lt;";
                    ++p;
                    break;

                case '\n':
                case '\r':
                    if (! escapeLineEnds)
                    {
                        out += (char) *p++;
                        break;
                    }
                    [[fallthrough]];

                default:
                    out += "&#";
                    appendInteger (out, (int) readCharacter (p));
                    out += ';';
                    break;
            }
        }
    }

    /** The text of a property as var::toString() makes it, numbers and flags without a String. */
    void appendValue (std::string& out, const juce::var& value)
    {
        if (value.isInt())
            appendInteger (out, (int) value);
        else if (value.isInt64())
            appendInteger (out, (juce::int64) value);
        else if (value.isBool())
            out += (bool) value ? '1' : '0';
        else
            appendEscaped (out, value.toString().toRawUTF8(), true);
    }

    /** The text of a node of empty type, which the framework writes as a text element. */
    juce::String textOf (const juce::ValueTree& tree)
    {
        if (auto xml = tree.createXml())
            return xml->getText();

        return {};
    }

    class Writer
    {
    public:
        explicit Writer (std::string& output) : out (output) {}

        void writeElement (const juce::ValueTree& tree, const juce::Identifier& type, int indentation)
        {
            appendSpaces (out, indentation);

            if (type.isNull())
            {
                appendEscaped (out, textOf (tree).toRawUTF8(), false);
                return;
            }

            writeStartTag (tree, type, indentation);

            if (tree.getNumChildren() == 0)
            {
                out += "/>";
                return;
            }

            out += '>';

            if (! writeChildren (tree, indentation))
            {
                out += XmlTextWriter::newLine;
                appendSpaces (out, indentation);
            }

            writeEndTag (type);
        }

        /** "<type" and the attributes. */
        void writeStartTag (const juce::ValueTree& tree, const juce::Identifier& type, int indentation)
        {
            out += '<';
            appendName (out, type.toString());
            const auto attributesStart = out.size();

            if (! writeProperties (tree, type, indentation))
            {
                out.resize (attributesStart);
                writeAttributesOf (*tree.createXml(), type, indentation);
            }
        }

        void writeEndTag (const juce::Identifier& type)
        {
            out += "</";
            appendName (out, type.toString());
            out += '>';
        }

    private:
        /** Each child on a line of its own, but an element right after text goes on the text's
            line, unindented. True when the last child was text. */
        bool writeChildren (const juce::ValueTree& tree, int indentation)
        {
            bool lastWasText = false;

            for (const auto& child : tree)
            {
                const auto type = child.getType();

                if (type.isNull())
                {
                    appendEscaped (out, textOf (child).toRawUTF8(), false);
                    lastWasText = true;
                    continue;
                }

                if (! lastWasText)
                    out += XmlTextWriter::newLine;

                writeElement (child, type, lastWasText ? 0 : indentation + spacesPerLevel);
                lastWasText = false;
            }

            return lastWasText;
        }

        /** Writes the attributes straight from the properties. False, with part of them
            written, for the rare trees where only the framework's conversion gives the right
            text: binary data, which becomes a base64 attribute whose name may meet another
            one's, and a name that repeats (read from a file that repeats an attribute), where
            the first place keeps the last value. */
        bool writeProperties (const juce::ValueTree& tree, const juce::Identifier& type, int indentation)
        {
            AttributeList list { out, type, indentation };
            seenNames.clear();

            for (int i = 0, n = tree.getNumProperties(); i < n; ++i)
            {
                const auto name = tree.getPropertyName (i);
                const auto& value = tree.getProperty (name);
                const auto* nameText = name.getCharPointer().getAddress();

                if (value.isBinaryData() || std::find (seenNames.begin(), seenNames.end(), nameText) != seenNames.end())
                    return false;

                seenNames.push_back (nameText);
                list.startAttribute (name.toString());
                appendValue (out, value);
                list.endAttribute();
            }

            return true;
        }

        void writeAttributesOf (const juce::XmlElement& xml, const juce::Identifier& type, int indentation)
        {
            AttributeList list { out, type, indentation };

            for (int i = 0, n = xml.getNumAttributes(); i < n; ++i)
            {
                list.startAttribute (xml.getAttributeName (i));
                appendEscaped (out, xml.getAttributeValue (i).toRawUTF8(), true);
                list.endAttribute();
            }
        }

        /** Wraps the attribute list as the framework does: a new line, indented to just after the
            tag name, before an attribute when those since the line's start took more than
            lineWrapLength bytes. */
        struct AttributeList
        {
            std::string& out;
            const juce::Identifier& type;
            int indentation;
            size_t lineLength = 0, attributeStart = 0;

            void startAttribute (const juce::String& name)
            {
                if (lineLength > (size_t) lineWrapLength)
                {
                    out += XmlTextWriter::newLine;
                    appendSpaces (out, indentation + type.toString().length() + 1);
                    lineLength = 0;
                }

                attributeStart = out.size();
                out += ' ';
                appendName (out, name);
                out += "=\"";
            }

            void endAttribute()
            {
                out += '"';
                lineLength += out.size() - attributeStart;
            }
        };

        std::string& out;
        std::vector<const char*> seenNames;
    };
}

void XmlTextWriter::writeDocument (const juce::ValueTree& root, std::string& out)
{
    out += declaration;
    out += newLine;
    out += newLine;
    writeElement (root, 0, out);
    out += newLine;
}

void XmlTextWriter::writeElement (const juce::ValueTree& element, int depth, std::string& out)
{
    Writer (out).writeElement (element, element.getType(), depth * spacesPerLevel);
}

void XmlTextWriter::writeStartTag (const juce::ValueTree& element, int depth, std::string& out)
{
    jassert (element.getNumChildren() > 0);
    appendSpaces (out, depth * spacesPerLevel);
    Writer (out).writeStartTag (element, element.getType(), depth * spacesPerLevel);
    out += '>';
}

void XmlTextWriter::writeEndTag (const juce::ValueTree& element, int depth, std::string& out)
{
    appendSpaces (out, depth * spacesPerLevel);
    Writer (out).writeEndTag (element.getType());
}
