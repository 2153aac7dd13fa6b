#include "XmlPrescan.h"

#include "XmlLimits.h"

namespace
{
    // The framework takes a character written in more bytes than it needs for valid, and reads
    // an ASCII character so written as that character, where any other reader sees bytes that
    // are no markup: such text is not UTF-8.
    bool holdsOverlongSequence (const char* run, const char* end)
    {
        for (auto* p = reinterpret_cast<const juce::uint8*> (run); p + 1 < reinterpret_cast<const juce::uint8*> (end);
             ++p)
            if (*p == 0xc0 || *p == 0xc1 || (*p == 0xe0 && p[1] < 0xa0) || (*p == 0xf0 && p[1] < 0x90))
                return true;

        return false;
    }

    // Skips white space, comments and processing instructions as the framework's parser does
    // before an element. The text may end first; "<?>" opens an instruction to that parser and
    // is a whole one to XmlReader's check, so it is refused.
    XmlRefusal skipSpaceAndNotes (const char*& p)
    {
        for (;;)
        {
            juce::CharPointer_UTF8 input (p);
            input.incrementToEndOfWhitespace();
            p = input.getAddress();

            const auto isComment = std::strncmp (p, "<!--", 4) == 0;

            if (*p == 0)
                return XmlRefusal::cutOff;

            if (! isComment && std::strncmp (p, "<?", 2) != 0)
                return XmlRefusal::none;

            if (! isComment && p[2] == '>')
                return XmlRefusal::notWellFormed;

            const auto* terminator = isComment ? "-->" : "?>";
            p = std::strstr (p + (isComment ? 4 : 2), terminator);

            if (p == nullptr)
                return XmlRefusal::cutOff;

            p += std::strlen (terminator);
        }
    }

    // Moves to the "<" of the document element as the framework's parser finds it: after white
    // space, comments, instructions and one document type declaration. The framework finds no
    // element when the text ends first or anything else comes first.
    XmlRefusal findDocumentElement (const char*& p)
    {
        if (const auto refusal = skipSpaceAndNotes (p); refusal != XmlRefusal::none)
            return refusal;

        if (std::strncmp (p, "<!DOCTYPE", 9) == 0)
        {
            // The framework ends a declaration where its brackets balance, XmlReader's check at
            // its first ">", pugixml minds its quotes, comments and more: only a declaration
            // without markup inside ends in the same place for all, and declares no entities,
            // which the framework expands by rules of its own.
            p = std::strpbrk (p + 9, "<>");

            if (p == nullptr)
                return XmlRefusal::cutOff;

            if (*p++ == '<')
                return XmlRefusal::notWellFormed;

            if (const auto refusal = skipSpaceAndNotes (p); refusal != XmlRefusal::none)
                return refusal;
        }

        if (p[1] == 0)
            return XmlRefusal::cutOff;

        const auto startsName = XmlPrescan::isNameCharacter (*juce::CharPointer_UTF8 (p + 1));
        return *p == '<' && startsName ? XmlRefusal::none : XmlRefusal::notWellFormed;
    }
}

// The markup in a block of plain ASCII: the "<" that open anything but an end tag, those that
// open an instruction, the "=" of attributes, and whether an "&" starts a reference or a "<!"
// a comment, CDATA section or declaration. Written so that the compiler reads many bytes at once.
struct XmlPrescan::Block
{
    static constexpr size_t size = 64;

    bool isPlainAscii = true, holdsReference = false, holdsDeclaration = false;
    int opens = 0, instructions = 0, equalSigns = 0;

    // Reads one byte past the block, which the text always has. The counts of a block fit in
    // a byte, which lets the compiler count many bytes at once.
    explicit Block (const char* text)
    {
        const auto* bytes = reinterpret_cast<const juce::uint8*> (text);
        juce::uint8 zeroOrOther = 0, ampersand = 0, opensAll = 0, endTags = 0, opensInstruction = 0,
                    opensDeclaration = 0, equals = 0;

        for (size_t k = 0; k < size; ++k)
        {
            const auto open = (juce::uint8) (bytes[k] == '<');
            zeroOrOther |= (juce::uint8) ((juce::uint8) (bytes[k] - 1) >= 0x7f);
            ampersand |= (juce::uint8) (bytes[k] == '&');
            equals = (juce::uint8) (equals + (bytes[k] == '='));
            opensAll = (juce::uint8) (opensAll + open);
            endTags = (juce::uint8) (endTags + (open & (bytes[k + 1] == '/')));
            opensInstruction = (juce::uint8) (opensInstruction + (open & (bytes[k + 1] == '?')));
            opensDeclaration |= (juce::uint8) (open & (bytes[k + 1] == '!'));
        }

        isPlainAscii = zeroOrOther == 0;
        holdsReference = ampersand != 0;
        holdsDeclaration = opensDeclaration != 0;
        equalSigns = equals;
        opens = opensAll - endTags;
        instructions = opensInstruction;
    }
};

void XmlPrescan::scan (const char* bytes, size_t available, bool complete)
{
    // Short of the end, a byte is read only once the one after it is there, and a run of other
    // than ASCII once it has ended.
    const size_t lookAhead = complete ? 0 : 1;

    while (! finished && position + lookAhead < available)
    {
        if (position + Block::size + lookAhead <= available)
        {
            if (const Block block (bytes + position); block.isPlainAscii)
            {
                addBlock (block, bytes);
                continue;
            }
        }

        const auto byte = (unsigned char) bytes[position];

        if (byte == 0)
        {
            finished = true;
            break;
        }

        if (byte < 0x80)
        {
            addByte (bytes);
            continue;
        }

        auto end = position + 1;

        while (end < available && (unsigned char) bytes[end] >= 0x80)
            ++end;

        if (end == available && ! complete)
            return;

        // The framework's own test judges a run of other bytes alone as it would inside the
        // text, since no valid sequence holds an ASCII byte.
        nonAscii = true;
        utf8 = juce::CharPointer_UTF8::isValidString (bytes + position, (int) (end - position))
               && ! holdsOverlongSequence (bytes + position, bytes + end);
        finished = ! utf8;
        position = utf8 ? end : position;
    }

    finished = finished || complete;
}

void XmlPrescan::addBlock (const Block& block, const char* bytes)
{
    elements += (size_t) block.opens;
    attributes += (size_t) block.equalSigns;
    ampersand = ampersand || block.holdsReference;
    declaration = declaration || block.holdsDeclaration;

    for (auto k = position + Block::size; block.instructions > 0 && k-- > position;)
    {
        if (bytes[k] == '<' && bytes[k + 1] == '?')
        {
            lastInstruction = k;
            break;
        }
    }

    position += Block::size;
}

void XmlPrescan::addByte (const char* bytes)
{
    ampersand = ampersand || bytes[position] == '&';
    attributes += bytes[position] == '=' ? 1 : 0;

    if (bytes[position] == '<')
    {
        declaration = declaration || bytes[position + 1] == '!';

        if (bytes[position + 1] == '?')
            lastInstruction = position;
        else if (bytes[position + 1] != '/')
            ++elements;
    }

    ++position;
}

XmlRefusal XmlPrescan::checkMarkup (const char* text, const char*& documentElement) const
{
    documentElement = text;

    if (const auto refusal = findDocumentElement (documentElement); refusal != XmlRefusal::none)
        return refusal;

    if (lastInstruction.has_value() && *lastInstruction >= (size_t) (documentElement - text))
        return XmlRefusal::processingInstruction;

    // XmlReader's check takes "<!-->" and "<!--->" for whole comments, the parsers do not.
    for (auto* p = declaration ? std::strstr (text, "<!--") : nullptr; p != nullptr; p = std::strstr (p + 4, "<!--"))
        if (p[4] == '>' || (p[4] == '-' && p[5] == '>'))
            return XmlRefusal::notWellFormed;

    if (elements > XmlLimits::maxElements || attributes > XmlLimits::maxAttributes)
        return XmlRefusal::tooManyElements;

    return XmlRefusal::none;
}

bool XmlPrescan::isNameCharacter (juce::juce_wchar c)
{
    if (c >= 0xa0)
        return juce::CharacterFunctions::isLetterOrDigit (c);

    return (c < 0x80 && juce::CharacterFunctions::isLetterOrDigit ((char) c)) || c == '_' || c == '-' || c == ':'
           || c == '.';
}
