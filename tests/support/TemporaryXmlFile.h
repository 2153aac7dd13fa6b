#pragma once

#include <juce_core/juce_core.h>

/** A temporary file holding the given text or bytes for its lifetime: input for the readers
    of outside files. */
class TemporaryXmlFile
{
public:
    explicit TemporaryXmlFile (const juce::String& text) { file.getFile().replaceWithText (text); }
    TemporaryXmlFile (const void* data, size_t size) { file.getFile().replaceWithData (data, size); }

    juce::File getFile() const { return file.getFile(); }

private:
    juce::TemporaryFile file { ".xml" };

    JUCE_DECLARE_NON_COPYABLE (TemporaryXmlFile)
};
