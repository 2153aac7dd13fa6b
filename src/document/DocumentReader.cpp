#include "DocumentReader.h"

#include "core/PackedSlices.h"
#include "core/ParsedXmlFile.h"
#include "core/XmlReader.h"

#include <unordered_map>

namespace
{
    /** Files without a version come from versions before it was written. */
    const juce::String versionOfUnversionedFiles ("1.0.0");

    bool repeatsAPropertyName (const juce::ValueTree& tree)
    {
        if (tree.getNumProperties() < 2)
            return false;

        std::vector<const char*> names;

        // Identifiers are pooled, so equal names share one address.
        for (int i = 0; i < tree.getNumProperties(); ++i)
            names.push_back (tree.getPropertyName (i).getCharPointer().getAddress());

        std::sort (names.begin(), names.end());
        return std::adjacent_find (names.begin(), names.end()) != names.end();
    }

    // The framework's parser keeps every copy of an attribute that an element repeats, where
    // lookups find the first and a save writes the last. Keeping only the first makes the saved
    // document the one the user saw.
    void keepFirstOfRepeatedProperties (juce::ValueTree& tree)
    {
        if (repeatsAPropertyName (tree))
        {
            juce::NamedValueSet firsts;

            for (int i = 0; i < tree.getNumProperties(); ++i)
                if (const auto name = tree.getPropertyName (i); ! firsts.contains (name))
                    firsts.set (name, tree[name]);

            tree.removeAllProperties (nullptr);

            for (const auto& property : firsts)
                tree.setProperty (property.name, property.value, nullptr);
        }

        for (auto child : tree)
            keepFirstOfRepeatedProperties (child);
    }

    /** Builds the tree from a file parsed by pugixml the way the framework builds it from its own
        parser's elements: element names become types, attributes become string properties in
        file order (a "base64:" one holding its data when it decodes), text is dropped. */
    class TreeBuilder
    {
    public:
        /** An invalid tree when an element holds more attributes than a document ever has, which
            the framework's reading takes without setting them one by one. */
        juce::ValueTree build (const pugi::xml_node& root)
        {
            juce::ValueTree tree (getIdentifier (root.name()));
            return fill (tree, root) ? tree : juce::ValueTree();
        }

    private:
        // Each child joins its parent before it is filled: joining tells every node below it.
        bool fill (juce::ValueTree& tree, const pugi::xml_node& element)
        {
            int numAttributes = 0;

            for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
            {
                if (++numAttributes > maxAttributes)
                    return false;

                setProperty (tree, attribute);
            }

            if (std::strcmp (element.name(), stepName) == 0 && packSlices (tree, element))
                return true;

            for (auto child = element.first_child(); child; child = child.next_sibling())
            {
                if (child.type() != pugi::node_element)
                    continue;

                juce::ValueTree childTree (getIdentifier (child.name()));
                tree.appendChild (childTree, nullptr);

                if (! fill (childTree, child))
                    return false;
            }

            return true;
        }

        // A step whose children are all plain slices holds their ids packed, as
        // PackedSlices::packSteps leaves it. False, with nothing set, for any other.
        bool packSlices (juce::ValueTree& step, const pugi::xml_node& element)
        {
            ids.clearQuick();

            for (auto child = element.first_child(); child; child = child.next_sibling())
            {
                if (child.type() != pugi::node_element)
                    continue;

                const auto attribute = child.first_attribute();

                if (std::strcmp (child.name(), sliceName) != 0 || ! attribute || attribute.next_attribute()
                    || std::strcmp (attribute.name(), uniqueIdName) != 0 || hasElementChild (child))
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

        static bool hasElementChild (const pugi::xml_node& element)
        {
            for (auto child = element.first_child(); child; child = child.next_sibling())
                if (child.type() == pugi::node_element)
                    return true;

            return false;
        }

        const juce::String stepText = IDs::step.toString(), sliceText = IDs::slice.toString(),
                           uniqueIdText = IDs::uniqueId.toString();
        const char* const stepName = stepText.toRawUTF8();
        const char* const sliceName = sliceText.toRawUTF8();
        const char* const uniqueIdName = uniqueIdText.toRawUTF8();
        SliceIds ids;

        // Setting a property looks through those set before it.
        static constexpr int maxAttributes = 64;

        void setProperty (juce::ValueTree& tree, const pugi::xml_attribute& attribute)
        {
            static constexpr const char* base64Prefix = "base64:";
            const auto* name = attribute.name();
            const auto* value = attribute.value();

            if (std::strncmp (name, base64Prefix, std::strlen (base64Prefix)) == 0)
            {
                juce::MemoryBlock data;

                if (data.fromBase64Encoding (juce::String::fromUTF8 (value)))
                {
                    setFirst (tree, getIdentifier (name + std::strlen (base64Prefix)), juce::var (data));
                    return;
                }
            }

            setFirst (tree, getIdentifier (name), juce::String::fromUTF8 (value));
        }

        // The first of a repeated attribute is the one the user saw, and the one kept.
        static void setFirst (juce::ValueTree& tree, const juce::Identifier& name, const juce::var& value)
        {
            if (! tree.hasProperty (name))
                tree.setProperty (name, value, nullptr);
        }

        // Names repeat throughout a document; each is looked up in the framework's pool once.
        juce::Identifier getIdentifier (const char* name)
        {
            const std::string_view key (name);
            const auto found = identifiers.find (key);

            if (found != identifiers.end())
                return found->second;

            return identifiers.emplace (key, juce::Identifier (juce::String::fromUTF8 (name))).first->second;
        }

        std::unordered_map<std::string_view, juce::Identifier> identifiers;
    };

    // A file's document element starts a document of a readable version, or the problem.
    DocumentReader::Problem judgeDocumentElement (const juce::String& tagName, const juce::String& version)
    {
        if (tagName != IDs::Torvek.toString())
            return DocumentReader::Problem::notDocument;

        return DocumentReader::isReadableVersion (version) ? DocumentReader::Problem::none
                                                           : DocumentReader::Problem::tooOld;
    }

    // The framework's own reading, for files the fast reader refuses: it takes some that the fast
    // reader leaves to it, and refuses the rest as it always has.
    DocumentReader::Result readWithFrameworkParser (const juce::File& file)
    {
        const auto element = XmlReader::parse (file);

        if (element == nullptr)
            return { {}, DocumentReader::Problem::notXml };

        const auto problem = judgeDocumentElement (
            element->getTagName(), element->getStringAttribute (IDs::version.toString(), versionOfUnversionedFiles));

        if (problem != DocumentReader::Problem::none)
            return { {}, problem };

        auto document = juce::ValueTree::fromXml (*element);
        PackedSlices::packSteps (document);
        keepFirstOfRepeatedProperties (document);
        return { document, DocumentReader::Problem::none };
    }
}

DocumentReader::Result DocumentReader::read (const juce::File& file)
{
    const ParsedXmlFile parsed (file, ParsedXmlFile::Text::dropped);
    const auto root = parsed.getRoot();

    if (! root)
        return readWithFrameworkParser (file);

    const auto version = root.attribute (IDs::version.toString().toRawUTF8());
    const auto problem =
        judgeDocumentElement (juce::String::fromUTF8 (root.name()),
                              version ? juce::String::fromUTF8 (version.value()) : versionOfUnversionedFiles);

    if (problem != Problem::none)
        return { {}, problem };

    if (auto document = TreeBuilder().build (root); document.isValid())
        return { document, Problem::none };

    return readWithFrameworkParser (file);
}

bool DocumentReader::isReadableVersion (const juce::String& version)
{
    juce::StringArray numbers, oldestNumbers;
    numbers.addTokens (version, ".", {});
    oldestNumbers.addTokens (oldestReadableVersion, ".", {});

    // A missing number reads as an empty token, that is as 0.
    for (int i = 0; i < 3; ++i)
        if (numbers[i].getIntValue() < oldestNumbers[i].getIntValue())
            return false;

    return true;
}

bool DocumentReader::holdsSequence (const juce::ValueTree& document)
{
    // Names compare exactly, as the document's own lookup does.
    return document.getChildWithName (IDs::sequences).getChildWithName (IDs::sequence).isValid();
}
