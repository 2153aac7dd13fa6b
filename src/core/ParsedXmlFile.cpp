#include "ParsedXmlFile.h"

#include "XmlReferences.h"

#include <optional>

namespace
{
    XmlRefusal getParseRefusal (const pugi::xml_parse_result& result, const char* text, size_t size)
    {
        if (result.status == pugi::status_out_of_memory)
            return XmlRefusal::tooLarge;

        // A file that is cut off ends inside the markup the parser stopped at: no tag ends after it.
        const auto afterError = juce::jmin ((size_t) result.offset + 1, size);
        const auto tagEndsLater = std::memchr (text + afterError, '>', size - afterError) != nullptr;

        return tagEndsLater ? XmlRefusal::notWellFormed : XmlRefusal::cutOff;
    }

    bool isFrameworkName (const char* name)
    {
        for (juce::CharPointer_UTF8 p (name); ! p.isEmpty(); ++p)
            if (! XmlPrescan::isNameCharacter (*p))
                return false;

        return true;
    }

    // What pugixml takes, but the framework's parser reads otherwise: names holding characters it
    // takes for no part of a name, which only files with other than ASCII can hold, and malformed
    // references. The values holding well-formed ones are replaced by what that parser gives.
    struct FrameworkReading
    {
        bool checkNames, checkReferences;

        bool prepare (pugi::xml_node& element) const
        {
            if ((checkNames && ! isFrameworkName (element.name()))
                || (checkReferences && ! XmlReferences::areWellFormed (element.value())))
                return false;

            if (checkNames || checkReferences)
                for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
                    if ((checkNames && ! isFrameworkName (attribute.name()))
                        || (checkReferences && ! decode (attribute)))
                        return false;

            return true;
        }

        // The framework decodes references in text, not in CDATA sections.
        bool prepareText (const pugi::xml_node& text) const
        {
            return ! checkReferences || text.type() != pugi::node_pcdata || XmlReferences::areWellFormed (text.value());
        }

        static bool decode (pugi::xml_attribute& attribute)
        {
            const auto* value = attribute.value();

            if (std::strchr (value, '&') == nullptr)
                return true;

            return XmlReferences::areWellFormed (value)
                   && attribute.set_value (XmlReferences::decodeValue (value).toRawUTF8());
        }
    };

    // Finds an element nested deeper than the limit. pugixml's own walk costs a call a node
    // where one through the library's interface costs several.
    class DepthWalker : public pugi::xml_tree_walker
    {
    public:
        // The walk's depth counts from 0 for the document element, the limit from 1.
        bool for_each (pugi::xml_node& node) override
        {
            tooDeep = depth() >= XmlLimits::maxDepth && node.type() == pugi::node_element;
            return ! tooDeep;
        }

        bool tooDeep = false;
    };

    // Walks the tree without recursion, down to the first element nested deeper than the limit
    // or read otherwise by the framework's parser; only nesting needs checking in a file of
    // ASCII without references.
    XmlRefusal prepareTree (pugi::xml_document& document, FrameworkReading reading)
    {
        if (! reading.checkNames && ! reading.checkReferences)
        {
            DepthWalker walker;
            document.traverse (walker);
            return walker.tooDeep ? XmlRefusal::tooDeep : XmlRefusal::none;
        }

        auto node = document.first_child();
        int depth = 1;

        while (node)
        {
            const auto isElement = node.type() == pugi::node_element;

            if (isElement && depth > XmlLimits::maxDepth)
                return XmlRefusal::tooDeep;

            if (! (isElement ? reading.prepare (node) : reading.prepareText (node)))
                return XmlRefusal::notWellFormed;

            if (const auto child = node.first_child())
            {
                node = child;
                ++depth;
                continue;
            }

            auto next = node.next_sibling();

            for (; ! next; next = node.next_sibling())
            {
                node = node.parent();
                --depth;

                if (node == document)
                    return XmlRefusal::none;
            }

            node = next;
        }

        return XmlRefusal::none;
    }
}

ParsedXmlFile::ParsedXmlFile (const juce::File& file, Text text)
{
    refusal = parse (file, text);
}

pugi::xml_node ParsedXmlFile::getRoot() const
{
    return refusal == XmlRefusal::none ? document.document_element() : pugi::xml_node();
}

XmlRefusal ParsedXmlFile::parse (const juce::File& file, Text text)
{
    XmlPrescan prescan;
    char* start = nullptr;
    size_t size = 0;

    if (const auto readRefusal = readText (file, prescan, start, size); readRefusal != XmlRefusal::none)
        return readRefusal;

    if (size == 0)
        return XmlRefusal::empty;

    if (! prescan.isUtf8() || prescan.getTextLength() == 0)
        return XmlRefusal::notText;

    size = prescan.getTextLength();
    start[size] = 0;

    const char* documentElement = nullptr;

    if (const auto markupRefusal = prescan.checkMarkup (start, documentElement); markupRefusal != XmlRefusal::none)
        return markupRefusal;

    // Nothing is decoded or normalised while parsing: the framework keeps attribute values as
    // they are written but for references, which prepareTree decodes the framework's way.
    const FrameworkReading reading { prescan.hasNonAscii(), prescan.hasAmpersand() };
    const auto flags = pugi::parse_doctype
                       | (text == Text::kept ? pugi::parse_cdata | pugi::parse_ws_pcdata : pugi::parse_embed_pcdata);
    const auto result = document.load_buffer_inplace (start, size, flags, pugi::encoding_utf8);

    if (! result)
        return getParseRefusal (result, start, size);

    // The framework's parser ends a document type declaration by its brackets alone, pugixml
    // minds the quotes in it: where they part, they take different elements for the document's.
    // The tree is parsed in place, so the element's name lies in the text after its "<".
    if (document.document_element().name() != documentElement + 1)
        return XmlRefusal::notWellFormed;

    // pugixml reads a document type after the document element, where none belongs, to the end
    // of the file, even when it never ends.
    for (auto node = document.document_element().next_sibling(); node; node = node.next_sibling())
        if (node.type() == pugi::node_doctype)
            return XmlRefusal::notWellFormed;

    return prepareTree (document, reading);
}

XmlRefusal ParsedXmlFile::readText (const juce::File& file, XmlPrescan& prescan, char*& text, size_t& size)
{
    if (! file.existsAsFile())
        return XmlRefusal::missing;

    if (file.getSize() > XmlLimits::maxFileSize)
        return XmlRefusal::tooLarge;

    juce::FileInputStream in (file);

    if (! in.openedOk())
        return XmlRefusal::unreadable;

    // The file may have grown since its size was asked.
    const auto length = (size_t) in.getTotalLength();

    if (length > (size_t) XmlLimits::maxFileSize)
        return XmlRefusal::tooLarge;

    // One byte more for the zero that ends the text.
    buffer.malloc (length + 1);
    size_t numBytes = 0;
    std::optional<Encoding> encoding;

    // Read a part at a time and prescanned while the part is at hand. A file shortened meanwhile
    // gives what it has.
    while (numBytes < length)
    {
        const auto numRead = in.read (buffer + numBytes, (int) juce::jmin (length - numBytes, readSize));

        if (numRead < 0 || in.getStatus().failed())
            return XmlRefusal::unreadable;

        if (numRead == 0)
            break;

        numBytes += (size_t) numRead;

        if (! encoding.has_value() && numBytes >= 3)
            encoding = getEncoding (buffer, numBytes);

        if (encoding.has_value() && ! encoding->isUtf16)
            prescan.scan (buffer + encoding->textStart, numBytes - encoding->textStart, false);
    }

    buffer[numBytes] = 0;

    if (! encoding.has_value())
        encoding = getEncoding (buffer, numBytes);

    if (encoding->isUtf16)
    {
        // Rare enough to go through the framework's conversion, which then decides.
        const auto converted = juce::String::createStringFromData (buffer, (int) numBytes);
        numBytes = converted.getNumBytesAsUTF8();
        buffer.malloc (numBytes + 1);
        std::memcpy (buffer, converted.toRawUTF8(), numBytes + 1);
        prescan = {};
    }

    text = buffer + encoding->textStart;
    size = numBytes - encoding->textStart;
    prescan.scan (text, size, true);
    return XmlRefusal::none;
}

ParsedXmlFile::Encoding ParsedXmlFile::getEncoding (const char* bytes, size_t numBytes)
{
    if (numBytes >= 2
        && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes)
            || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes)))
        return { true, 0 };

    return { false, numBytes >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes) ? (size_t) 3 : 0 };
}
