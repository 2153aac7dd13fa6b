/*
 * Reads a pugixml element the way the framework's XmlElement reads one. Element names are compared
 * by namesMatch. Attribute names are looked up by pugixml's exact match. The Children iterator
 * skips nodes that are not elements and, when it is given a name, elements with other names.
 * getChildByName and getFirstChildElement take the iterator's first item, which is an empty view
 * when nothing matches. getAllSubText joins decoded text runs and raw CDATA, depth first.
 */
#include "XmlNodeView.h"

#include "XmlReferences.h"

namespace
{
    // Real files name their elements in ASCII; for any other name the framework's comparison,
    // which folds the case of every character, decides.
    bool namesMatch (const char* name, const char* wanted)
    {
        auto lower = [] (unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };

        for (auto *p = name, *q = wanted;; ++p, ++q)
        {
            const auto a = (unsigned char) *p, b = (unsigned char) *q;

            // Any byte at or above 0x80 hands the whole comparison to the framework, even when the
            // earlier bytes already matched.
            if (a >= 0x80 || b >= 0x80)
                return juce::CharPointer_UTF8 (name).compareIgnoreCase (juce::CharPointer_UTF8 (wanted)) == 0;

            if (lower (a) != lower (b))
                return false;

            // Both names ended together: "Step" matches "STEP", but "Step" fails against "Steps"
            // at the zero.
            if (a == 0)
                return true;
        }
    }

    // Text runs separated only by comments make one text element in the framework's tree, kept
    // when any of it is not white space. The nesting is bounded by ParsedXmlFile's depth check.
    void appendSubText (const pugi::xml_node& element, juce::MemoryOutputStream& out)
    {
        for (auto child = element.first_child(); child;)
        {
            if (child.type() == pugi::node_pcdata)
            {
                juce::MemoryOutputStream run;

                // Comments are not parsed into nodes, so text split by a comment arrives as
                // adjacent text nodes. An empty node's type ends the loop.
                for (; child.type() == pugi::node_pcdata; child = child.next_sibling())
                    XmlReferences::appendText (child.value(), run);

                const auto text = run.toUTF8();

                if (text.containsNonWhitespaceChars())
                    out << text;

                // child already points past the run.
                continue;
            }

            // CDATA is appended as written, with no reference decoding.
            if (child.type() == pugi::node_cdata)
                out << juce::String (juce::CharPointer_UTF8 (child.value()));
            else if (child.type() == pugi::node_element)
                appendSubText (child, out);

            child = child.next_sibling();
        }
    }
}

bool XmlNodeView::hasTagName (const char* name) const
{
    return namesMatch (node.name(), name);
}

XmlNodeView XmlNodeView::getChildByName (const char* name) const
{
    // With no match, begin holds an empty node, so the view tests false.
    return *getChildrenNamed (name).begin();
}

XmlNodeView XmlNodeView::getFirstChildElement() const
{
    return *getChildren().begin();
}

XmlNodeView::Children::Iterator::Iterator (const pugi::xml_node& first, const char* nameToMatch)
    : node (first), name (nameToMatch)
{
    skipToMatch();
}

XmlNodeView::Children::Iterator& XmlNodeView::Children::Iterator::operator++()
{
    node = node.next_sibling();
    skipToMatch();
    return *this;
}

void XmlNodeView::Children::Iterator::skipToMatch()
{
    // A null name matches every element.
    while (node && (node.type() != pugi::node_element || (name != nullptr && ! namesMatch (node.name(), name))))
        node = node.next_sibling();
}

bool XmlNodeView::hasAttribute (const char* name) const
{
    return ! node.attribute (name).empty();
}

const char* XmlNodeView::getAttribute (const char* name, const char* fallback) const
{
    const auto attribute = node.attribute (name);
    return attribute.empty() ? fallback : attribute.value();
}

bool XmlNodeView::attributeEquals (const char* name, const char* text) const
{
    // A missing attribute reads as "", so it equals ""; the comparison is case sensitive.
    return juce::CharPointer_UTF8 (getAttribute (name)).compare (juce::CharPointer_UTF8 (text)) == 0;
}

juce::String XmlNodeView::getAllSubText() const
{
    juce::MemoryOutputStream out;
    appendSubText (node, out);
    return out.toUTF8();
}
