#pragma once

#include <juce_core/juce_core.h>
#include <pugixml.hpp>

/** An element of a ParsedXmlFile, read as the framework's XmlElement reads: element names match
    in any letter case, attribute names exactly, attribute values hold what the framework's parser
    gives (ParsedXmlFile decoded them in place) and text is decoded as that parser decodes it.
    Text is not a child element.

    It reads the tree in place and holds nothing: it lives no longer than its file.
*/
class XmlNodeView
{
public:
    XmlNodeView() = default;
    explicit XmlNodeView (const pugi::xml_node& element) : node (element) {}

    explicit operator bool() const noexcept { return ! node.empty(); }

    bool hasTagName (const char* name) const;

    /** The first child element with this name; an empty view when there is none. */
    XmlNodeView getChildByName (const char* name) const;

    /** The first child element of any name. */
    XmlNodeView getFirstChildElement() const;

    /** The child elements in file order, all of them or those with one name. */
    class Children
    {
    public:
        class Iterator
        {
        public:
            Iterator (const pugi::xml_node& first, const char* name);

            XmlNodeView operator*() const { return XmlNodeView (node); }
            Iterator& operator++();
            bool operator!= (const Iterator& other) const { return node != other.node; }

        private:
            void skipToMatch();

            pugi::xml_node node;
            const char* name;
        };

        Iterator begin() const { return { first, name }; }
        Iterator end() const { return { {}, name }; }

    private:
        friend class XmlNodeView;
        Children (const pugi::xml_node& firstChild, const char* nameToMatch) : first (firstChild), name (nameToMatch) {}

        pugi::xml_node first;
        const char* name;
    };

    Children getChildren() const { return { node.first_child(), nullptr }; }
    Children getChildrenNamed (const char* name) const { return { node.first_child(), name }; }

    bool hasAttribute (const char* name) const;

    /** The value of the first attribute with this name, or the fallback when there is none. */
    const char* getAttribute (const char* name, const char* fallback = "") const;

    /** True when the first attribute with this name holds the text, compared as the framework's
        strings compare; a missing attribute holds the empty text. */
    bool attributeEquals (const char* name, const char* text) const;

    /** All text inside the element, nested elements included, as the framework's getAllSubText
        gives it. Needs a file parsed with its text kept. */
    juce::String getAllSubText() const;

private:
    pugi::xml_node node;
};
