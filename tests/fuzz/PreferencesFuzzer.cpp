#include "document/Preferences.h"

#include "FuzzEnvironment.h"
#include "FuzzInput.h"

#include <cstdint>

// Reads whatever libFuzzer makes as the preferences file, then writes the preferences as the
// program does, which must keep a readable file naming the document.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static FuzzEnvironment environment;
    Preferences preferences (environment);
    writeInput (preferences.getFile(), data, size);

    const auto lastUsed = preferences.readLastUsedDocument();

    if (lastUsed.has_value() && ! juce::File::isAbsolutePath (lastUsed->getFullPathName()))
        std::abort();

    const auto document = environment.getUserFolders().documents.getChildFile ("Torvek/Show.xml");

    if (preferences.write (document).failed() || preferences.readLastUsedDocument() != document)
        std::abort();

    return 0;
}
