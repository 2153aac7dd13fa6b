#include "DocumentReader.h"

#include "DocumentTreeBuilder.h"

#include "core/PackedSlices.h"
#include "core/ParsedXmlFile.h"
#include "core/XmlReader.h"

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

    if (auto document = DocumentTreeBuilder::build (root); document.isValid())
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
