#include "DocumentReader.h"

#include "core/XmlReader.h"

namespace
{
    /** Files without a version come from versions before it was written. */
    const juce::String versionOfUnversionedFiles ("1.0.0");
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

    return { juce::ValueTree::fromXml (*element), Problem::none };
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
