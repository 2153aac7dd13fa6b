#include "DocumentReader.h"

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
}

DocumentReader::Result DocumentReader::read (const juce::File& file)
{
    const auto element = XmlReader::parse (file);

    if (element == nullptr)
        return { {}, Problem::notXml };

    if (element->getTagName() != IDs::Torvek.toString())
        return { {}, Problem::notDocument };

    if (! isReadableVersion (element->getStringAttribute (IDs::version.toString(), versionOfUnversionedFiles)))
        return { {}, Problem::tooOld };

    auto document = juce::ValueTree::fromXml (*element);
    keepFirstOfRepeatedProperties (document);
    return { document, Problem::none };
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
