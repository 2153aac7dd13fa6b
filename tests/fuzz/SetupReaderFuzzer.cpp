#include "setup/SetupReader.h"
#include "setup/SliceOutline.h"

#include "FuzzInput.h"

#include <cstdint>

// Feeds the host setup readers whatever libFuzzer makes, through a file as in use, and checks
// that the screens they return survive the document's form and can be drawn.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const juce::TemporaryFile temporary (".xml");
    const auto& file = temporary.getFile();
    writeInput (file, data, size);

    const auto screens = SetupReader::readScreenSetup (file);
    const auto composition = SetupReader::readCompositionSize (file);
    juce::ignoreUnused (composition);

    for (const auto& screen : screens)
    {
        const auto copy = Screen::fromValueTree (juce::ValueTree::fromXml (screen.toValueTree().toXmlString()));

        if (copy.uniqueId != screen.uniqueId || copy.outputRes != screen.outputRes
            || copy.slices.size() != screen.slices.size())
            std::abort();

        for (int i = 0; i < screen.slices.size(); ++i)
        {
            const auto& slice = screen.slices.getReference (i);
            const auto& sliceCopy = copy.slices.getReference (i);

            if (sliceCopy.inputRect != slice.inputRect || sliceCopy.mask != slice.mask
                || sliceCopy.getOutputShape() != slice.getOutputShape() || sliceCopy.name != slice.name)
                std::abort();

            for (const auto inputSide : { true, false })
                juce::ignoreUnused (SliceOutline (slice, inputSide).getPath().getBounds());
        }
    }

    return 0;
}
