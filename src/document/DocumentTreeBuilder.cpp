#include "DocumentTreeBuilder.h"

#include "core/BandWorkers.h"
#include "core/PackedSlices.h"

#include <atomic>

namespace
{
    // Setting a property looks through those set before it.
    constexpr int maxAttributes = 64;

    bool isElement (const pugi::xml_node& node)
    {
        return node.type() == pugi::node_element;
    }

    // Inline, for the names of every slice of a document.
    bool isNamed (const char* name, const juce::Identifier& expected)
    {
        for (const auto* e = expected.getCharPointer().getAddress(); *e != 0; ++name, ++e)
            if (*name != *e)
                return false;

        return *name == 0;
    }

    bool hasElementChild (const pugi::xml_node& element)
    {
        for (auto child = element.first_child(); child; child = child.next_sibling())
            if (isElement (child))
                return true;

        return false;
    }

    // The first of a repeated attribute is the one the user saw, and the one kept.
    void setFirst (juce::ValueTree& tree, const juce::Identifier& name, const juce::var& value)
    {
        if (! tree.hasProperty (name))
            tree.setProperty (name, value, nullptr);
    }
}

juce::ValueTree DocumentTreeBuilder::build (const pugi::xml_node& root)
{
    DocumentTreeBuilder builder;
    juce::ValueTree tree (builder.getIdentifier (root.name()));
    std::vector<Branch> branches;

    // The root and its children are filled here; what lies below each child joins it empty, to
    // be filled at once: a node is filled after it joins, since joining tells every node below.
    constexpr int levelsAboveBranches = 2;

    if (! builder.fill (tree, root, &branches, levelsAboveBranches))
        return {};

    return fillAll (branches) ? tree : juce::ValueTree();
}

// Each band fills nodes of its own, below nodes that nothing changes meanwhile.
bool DocumentTreeBuilder::fillAll (std::vector<Branch>& branches)
{
    if (branches.empty())
        return true;

    BandWorkers workers;
    const auto numBranches = (int) branches.size();
    const auto numBands = juce::jmin (numBranches, workers.getNumBands());
    std::atomic<bool> failed { false };

    workers.run (
        numBands,
        [&] (int band)
        {
            DocumentTreeBuilder builder;

            for (auto i = numBranches * band / numBands; i < numBranches * (band + 1) / numBands; ++i)
            {
                if (! builder.fill (branches[(size_t) i].tree, branches[(size_t) i].element))
                {
                    failed = true;
                    return;
                }
            }
        },
        [&failed] { return failed.load(); });

    return ! failed;
}

bool DocumentTreeBuilder::fill (juce::ValueTree& tree, const pugi::xml_node& element, std::vector<Branch>* branches,
                                int levelsAboveBranches)
{
    if (! fillAttributes (tree, element))
        return false;

    if (packSlices (tree, element))
        return true;

    for (auto child = element.first_child(); child; child = child.next_sibling())
    {
        if (! isElement (child))
            continue;

        auto childTree = appendChild (tree, child);

        if (branches != nullptr && levelsAboveBranches == 1)
            branches->push_back ({ childTree, child });
        else if (! fill (childTree, child, branches, levelsAboveBranches - 1))
            return false;
    }

    return true;
}

bool DocumentTreeBuilder::fillAttributes (juce::ValueTree& tree, const pugi::xml_node& element)
{
    int numAttributes = 0;

    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
    {
        if (++numAttributes > maxAttributes)
            return false;

        setProperty (tree, attribute);
    }

    return true;
}

juce::ValueTree DocumentTreeBuilder::appendChild (juce::ValueTree& tree, const pugi::xml_node& child)
{
    juce::ValueTree childTree (getIdentifier (child.name()));
    tree.appendChild (childTree, nullptr);
    return childTree;
}

// A step whose children are all plain slices holds their ids packed. False, with nothing set,
// for any other element.
bool DocumentTreeBuilder::packSlices (juce::ValueTree& step, const pugi::xml_node& element)
{
    if (! isNamed (element.name(), IDs::step))
        return false;

    ids.clearQuick();

    for (auto child = element.first_child(); child; child = child.next_sibling())
    {
        if (! isElement (child))
            continue;

        const auto attribute = child.first_attribute();

        if (! isNamed (child.name(), IDs::slice) || ! attribute || attribute.next_attribute()
            || ! isNamed (attribute.name(), IDs::uniqueId) || hasElementChild (child))
            return false;

        const auto id = PackedSlices::parseId (attribute.value());

        if (! id.has_value())
            return false;

        ids.add (*id);
    }

    if (ids.isEmpty())
        return false;

    step.setProperty (IDs::packedSlices, PackedSlices::pack (ids), nullptr);
    return true;
}

void DocumentTreeBuilder::setProperty (juce::ValueTree& tree, const pugi::xml_attribute& attribute)
{
    static constexpr std::string_view base64Prefix = "base64:";
    const std::string_view name = attribute.name();
    const auto* value = attribute.value();

    if (name.substr (0, base64Prefix.size()) == base64Prefix)
    {
        juce::MemoryBlock data;

        if (data.fromBase64Encoding (juce::String::fromUTF8 (value)))
        {
            setFirst (tree, getIdentifier (name.data() + base64Prefix.size()), juce::var (data));
            return;
        }
    }

    setFirst (tree, getIdentifier (name.data()), juce::String::fromUTF8 (value));
}

// Names repeat throughout a document; each is looked up in the framework's pool once.
juce::Identifier DocumentTreeBuilder::getIdentifier (const char* name)
{
    const std::string_view key (name);
    const auto found = identifiers.find (key);

    if (found != identifiers.end())
        return found->second;

    return identifiers.emplace (key, juce::Identifier (juce::String::fromUTF8 (name))).first->second;
}
