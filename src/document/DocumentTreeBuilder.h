#pragma once

#include "core/SliceIds.h"

#include <juce_data_structures/juce_data_structures.h>
#include <pugixml.hpp>

#include <string_view>
#include <unordered_map>
#include <vector>

/** Builds a document's tree from a file parsed by pugixml the way the framework builds it from
    its own parser's elements: element names become types, attributes become string properties
    in file order (a "base64:" one holding its data when it decodes), text is dropped. A step of
    plain slices holds them packed, as PackedSlices::packSteps leaves it.

    Below the root's children (the sequences, the screens), each subtree is built on one of all
    cores: a show's document takes longer to build than to parse.
*/
class DocumentTreeBuilder
{
public:
    /** An invalid tree when an element holds more attributes than a document ever has, which
        the framework's reading takes without setting them one by one. */
    static juce::ValueTree build (const pugi::xml_node& root);

private:
    struct Branch
    {
        juce::ValueTree tree;
        pugi::xml_node element;
    };

    DocumentTreeBuilder() = default;

    static bool fillAll (std::vector<Branch>& branches);
    /** Fills the node and what lies below it; given branches, the elements that many levels
        below join empty and are listed there instead, to be filled later. */
    bool fill (juce::ValueTree& tree, const pugi::xml_node& element, std::vector<Branch>* branches = nullptr,
               int levelsAboveBranches = 0);
    bool fillAttributes (juce::ValueTree& tree, const pugi::xml_node& element);
    juce::ValueTree appendChild (juce::ValueTree& tree, const pugi::xml_node& child);
    bool packSlices (juce::ValueTree& step, const pugi::xml_node& element);
    void setProperty (juce::ValueTree& tree, const pugi::xml_attribute& attribute);
    juce::Identifier getIdentifier (const char* name);

    std::unordered_map<std::string_view, juce::Identifier> identifiers;
    SliceIds ids;

    JUCE_DECLARE_NON_COPYABLE (DocumentTreeBuilder)
};
