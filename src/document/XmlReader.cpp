/*
 * Parses XML from a file or from text with juce::XmlDocument, but only after a size limit and a
 * nesting-depth scan accept it; a missing or oversized file, or nesting that is too deep, gives
 * null. The scan walks the text character by character and keeps a running element depth, stopping
 * as soon as it passes maxDepth.
 */
#include "XmlReader.h"

std::unique_ptr<juce::XmlElement> XmlReader::parse (const juce::File& file)
{
    if (! file.existsAsFile() || file.getSize() > maxFileSize)
        return {};

    return parse (file.loadFileAsString());
}

std::unique_ptr<juce::XmlElement> XmlReader::parse (const juce::String& text)
{
    if (! isNestingAcceptable (text))
        return {};

    return juce::XmlDocument::parse (text);
}

bool XmlReader::isNestingAcceptable (const juce::String& text)
{
    // A conservative scan: element starts raise the depth, end tags and empty-element tags
    // lower it; comments, CDATA sections, declarations and quoted attribute values are skipped.
    auto skipPast = [] (juce::String::CharPointerType p, const char* terminator)
    {
        const auto found = p.indexOf (juce::CharPointer_ASCII (terminator));
        // A missing terminator jumps to the end of the text, which ends the scan.
        return found < 0 ? p.findTerminatingNull() : p + (found + (int) std::strlen (terminator));
    };

    int depth = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        if (*p != '<')
        {
            ++p;
            continue;
        }

        if (p.compareUpTo (juce::CharPointer_ASCII ("<!--"), 4) == 0)
            p = skipPast (p, "-->");
        else if (p.compareUpTo (juce::CharPointer_ASCII ("<![CDATA["), 9) == 0)
            p = skipPast (p, "]]>");
        else if (p[1] == '?' || p[1] == '!')
            p = skipPast (p, ">");
        else if (p[1] == '/')
        {
            // Stray end tags can push depth below zero; only depth above maxDepth fails the scan.
            --depth;
            p = skipPast (p, ">");
        }
        else
        {
            ++p;
            juce::juce_wchar previous = 0;

            for (; ! p.isEmpty() && *p != '>'; ++p)
            {
                if (*p == '"' || *p == '\'')
                {
                    const auto quote = *p;
                    for (++p; ! p.isEmpty() && *p != quote;)
                        ++p;

                    // An unclosed quote runs to the end of the text, which ends the scan.
                    if (p.isEmpty())
                        break;
                }

                previous = *p;
            }

            // previous is the last character before '>', outside quotes, so "<b/>" leaves depth
            // unchanged; for "<a><b/></a>" depth goes 1, stays 1, then 0.
            if (previous != '/' && ++depth > maxDepth)
                return false;

            if (! p.isEmpty())
                ++p;
        }
    }

    return true;
}
