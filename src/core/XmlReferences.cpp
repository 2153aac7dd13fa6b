/*
 * Decodes references in attribute values and text the way the framework's XML parser does, and
 * checks that each "&" starts a complete reference. areWellFormed tests each "&" with
 * isWholeReference. decodeValue and appendText copy runs of plain text and pass each "&" to
 * appendReference, which tries the five named entities, then "#" numbers through
 * appendCharacterReference, and otherwise takes any text up to ";" as itself. appendText also
 * turns line ends into LF.
 */
#include "XmlReferences.h"

namespace
{
    // A character number after "&#", read as XmlDocument::readEntity reads it. Where the framework
    // would read on past the end of a malformed one, this stops at the end.
    void appendCharacterReference (juce::CharPointer_UTF8& input, juce::String& result)
    {
        // Twelve decimal or eight hex digits fit in 64 bits, so the number cannot overflow.
        juce::int64 charCode = 0;

        if (*input == 'x' || *input == 'X')
        {
            ++input;

            // Stops at ";", at a byte that is no hex digit (the zero byte included), or before a
            // ninth digit. For example, "x41;" gives 0x41 and leaves input at ";".
            for (int numChars = 0; input[0] != ';'; ++input)
            {
                const auto hexValue = juce::CharacterFunctions::getHexDigitValue (input[0]);

                if (hexValue < 0 || ++numChars > 8)
                    break;

                charCode = (charCode << 4) | hexValue;
            }
        }
        else if (input[0] >= '0' && input[0] <= '9')
        {
            for (int numChars = 0; input[0] != ';'; ++input)
            {
                // Reaching the end appends nothing at all for the reference.
                if (input[0] == 0)
                    return;

                if (++numChars > 12)
                    break;

                charCode = charCode * 10 + ((int) input[0] - '0');
            }
        }
        else
        {
            // The "#" is already consumed, so "&#;" comes out as "&;".
            result += '&';
            return;
        }

        // The framework skips the character that ended the number, whatever it is.
        if (! input.isEmpty())
            ++input;

        result << (juce::juce_wchar) charCode;
    }

    // A reference at "&", read as XmlDocument::readEntity reads it.
    void appendReference (juce::CharPointer_UTF8& input, juce::String& result)
    {
        static const std::pair<const char*, char> namedEntities[] = {
            { "amp;", '&' }, { "quot;", '"' }, { "apos;", '\'' }, { "lt;", '<' }, { "gt;", '>' }
        };

        ++input;

        for (const auto& [name, character] : namedEntities)
        {
            const auto length = (int) std::strlen (name);

            // The compared length takes in the ";", so "&AMP;" decodes but "&amp" without one does
            // not.
            if (input.compareIgnoreCaseUpTo (juce::CharPointer_ASCII (name), length) == 0)
            {
                input += length;
                result += character;
                return;
            }
        }

        if (*input == '#')
        {
            ++input;
            appendCharacterReference (input, result);
            return;
        }

        const auto closingSemiColon = input.indexOf ((juce::juce_wchar) ';');

        if (closingSemiColon < 0)
        {
            // With no ";", only the "&" is kept, and reading resumes right after it.
            result += '&';
            return;
        }

        // The text between "&" and ";" stands for itself: "&foo;" gives "foo".
        result += juce::String (input, (size_t) closingSemiColon);
        input += closingSemiColon + 1;
    }
}

bool XmlReferences::areWellFormed (const char* text)
{
    // Text without any "&" passes.
    for (auto* p = std::strchr (text, '&'); p != nullptr; p = std::strchr (p + 1, '&'))
        if (! isWholeReference (p))
            return false;

    return true;
}

bool XmlReferences::isWholeReference (const char* ampersand)
{
    auto isNameByte = [] (char c)
    {
        // Bytes of multi-byte UTF-8 characters count as name bytes without being decoded.
        return (unsigned char) c >= 0x80 || juce::CharacterFunctions::isLetterOrDigit (c)
               || std::strchr ("_:-.", c) != nullptr;
    };

    const auto* p = ampersand + 1;
    const auto* first = p;

    if (*p == '#')
    {
        const auto hex = p[1] == 'x' || p[1] == 'X';
        // first marks where the digits begin, so "&#;" and "&#x;" fail the check below.
        first = p += hex ? 2 : 1;

        while (hex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) *p) >= 0
                   : juce::CharacterFunctions::isDigit (*p))
            ++p;
    }
    else
    {
        while (*p != 0 && isNameByte (*p))
            ++p;
    }

    // "&#x41;" passes with p at ";"; "&amp" at the end of the text fails, since p reaches the zero
    // byte.
    return p != first && *p == ';';
}

juce::String XmlReferences::decodeValue (const char* valueAsWritten)
{
    juce::String result;

    for (juce::CharPointer_UTF8 input (valueAsWritten); ! input.isEmpty();)
    {
        if (*input == '&')
        {
            appendReference (input, result);
            continue;
        }

        const auto start = input;

        while (! input.isEmpty() && *input != '&')
            ++input;

        result.appendCharPointer (start, input);
    }

    return result;
}

void XmlReferences::appendText (const char* textAsWritten, juce::MemoryOutputStream& out)
{
    for (juce::CharPointer_UTF8 input (textAsWritten); ! input.isEmpty();)
    {
        if (*input == '&')
        {
            juce::String entity;
            appendReference (input, entity);
            out << entity;
            continue;
        }

        auto c = input.getAndAdvance();

        if (c == '\r')
        {
            // For CR LF the CR is dropped, and the LF is written on the next pass.
            if (*input == '\n')
                continue;

            c = '\n';
        }

        out.appendUTF8Char (c);
    }
}
