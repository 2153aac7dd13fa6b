#include "XmlReader.h"

#include "XmlReferences.h"

namespace
{
    struct MarkupScan
    {
        bool tooDeep = false;

        // Every element that starts also ends and every tag is terminated. The framework's
        // parser takes a file cut off inside an end tag as if all open elements ended there.
        bool complete = true;

        // A processing instruction after the document element has started, which none of the
        // program's files has: followed by text, it sends the framework's parser into an endless
        // loop. Any "<?" counts, even where the parser may take it for something else.
        bool instructionAfterStart = false;

        // An "&" that does not begin a whole reference ending in ";". The framework's parser steps
        // over the character after a broken one, even over the end of the text.
        bool brokenReference = false;

        bool isAcceptable() const { return ! tooDeep && complete && ! instructionAfterStart && ! brokenReference; }
    };

    // A conservative scan: element starts raise the depth, end tags and empty-element tags
    // lower it; comments, CDATA sections, processing instructions, declarations and quoted
    // attribute values are skipped, the way the framework's parser skips them.
    // It stops as soon as the nesting is too deep.
    MarkupScan scanMarkup (const juce::String& text, int maxDepth)
    {
        MarkupScan scan;

        auto skipPast = [&scan] (juce::String::CharPointerType p, const char* terminator)
        {
            const auto found = p.indexOf (juce::CharPointer_ASCII (terminator));

            if (found < 0)
            {
                scan.complete = false;
                return p.findTerminatingNull();
            }

            return p + (found + (int) std::strlen (terminator));
        };

        int depth = 0;
        bool started = false;

        for (auto p = text.getCharPointer(); ! p.isEmpty();)
        {
            if (*p != '<')
            {
                if (*p == '&' && ! XmlReferences::isWholeReference (p.getAddress()))
                {
                    scan.brokenReference = true;
                    return scan;
                }

                ++p;
                continue;
            }

            if (p.compareUpTo (juce::CharPointer_ASCII ("<!--"), 4) == 0)
                p = skipPast (p, "-->");
            else if (p.compareUpTo (juce::CharPointer_ASCII ("<![CDATA["), 9) == 0)
                p = skipPast (p, "]]>");
            else if (p[1] == '?')
                p = skipPast (p, "?>");
            else if (p[1] == '!')
                p = skipPast (p, ">");
            else if (p[1] == '/')
            {
                --depth;
                p = skipPast (p, ">");
            }
            else
            {
                if (! started)
                {
                    started = true;
                    scan.instructionAfterStart = p.indexOf (juce::CharPointer_ASCII ("<?")) >= 0;
                }

                ++p;
                juce::juce_wchar previous = 0;

                for (; ! p.isEmpty() && *p != '>'; ++p)
                {
                    if (*p == '"' || *p == '\'')
                    {
                        const auto quote = *p;
                        for (++p; ! p.isEmpty() && *p != quote; ++p)
                        {
                            if (*p == '&' && ! XmlReferences::isWholeReference (p.getAddress()))
                            {
                                scan.brokenReference = true;
                                return scan;
                            }
                        }

                        if (p.isEmpty())
                            break;
                    }

                    previous = *p;
                }

                if (previous != '/' && ++depth > maxDepth)
                {
                    scan.tooDeep = true;
                    return scan;
                }

                if (p.isEmpty())
                    scan.complete = false;
                else
                    ++p;
            }
        }

        scan.complete = scan.complete && depth == 0;
        return scan;
    }
}

std::unique_ptr<juce::XmlElement> XmlReader::parse (const juce::File& file)
{
    if (! file.existsAsFile() || file.getSize() > maxFileSize)
        return {};

    // A device reports no size and may never end: what is read is bounded as well.
    juce::FileInputStream stream (file);
    juce::MemoryOutputStream text;

    if (! stream.openedOk() || text.writeFromInputStream (stream, maxFileSize + 1) > maxFileSize)
        return {};

    return parse (text.toString());
}

std::unique_ptr<juce::XmlElement> XmlReader::parse (const juce::String& text)
{
    // Text is walked by its lead bytes, so broken UTF-8 could carry the walk past its end. Text
    // loaded from a file is always valid; text made from raw bytes need not be.
    const auto* bytes = text.toRawUTF8();

    if (! juce::CharPointer_UTF8::isValidString (bytes, (int) std::strlen (bytes)))
        return {};

    if (! scanMarkup (text, maxDepth).isAcceptable())
        return {};

    return juce::XmlDocument::parse (text);
}
