#include "core/XmlReader.h"
#include "setup/Screen.h"

#include "FuzzInput.h"

#include <cstdint>

// Reads whatever libFuzzer makes as the screens of a document, the way a hand-edited document
// reaches them, and checks that the records read come back unchanged through a save and a load.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto xml = XmlReader::parse (juce::String::fromUTF8 ((const char*) data, (int) size));

    if (xml == nullptr)
        return 0;

    for (const auto& node : juce::ValueTree::fromXml (*xml))
    {
        const auto screen = Screen::fromValueTree (node);
        const auto copy = Screen::fromValueTree (juce::ValueTree::fromXml (screen.toValueTree().toXmlString()));

        if (copy.uniqueId != screen.uniqueId || copy.name != screen.name || copy.enabled != screen.enabled
            || copy.outputRes != screen.outputRes || copy.slices.size() != screen.slices.size())
            std::abort();

        for (int i = 0; i < screen.slices.size(); ++i)
            if (copy.slices[i].inputRect != screen.slices[i].inputRect
                || copy.slices[i].outputContour != screen.slices[i].outputContour)
                std::abort();
    }

    return 0;
}
