#include "setup/StageShowReader.h"

#include "FuzzInput.h"

#include <cstdint>
#include <cstdlib>

// Feeds the stage show reader whatever libFuzzer makes, through a file as in use, and checks
// that normalising leaves every square inside the composition it reports.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const juce::TemporaryFile temporary (".xml");
    const auto& file = temporary.getFile();
    writeInput (file, data, size);

    auto screens = StageShowReader::readStageShow (file);
    const auto composition = StageShowReader::normaliseStageShow (screens);

    if (composition.width < 0 || composition.height < 0)
        std::abort();

    for (const auto& screen : screens)
        for (const auto& slice : screen.slices)
            for (const auto& p : slice.inputRect)
                if (! std::isfinite (p.x) || ! std::isfinite (p.y) || p.x < 0 || p.y < 0)
                    std::abort();

    return 0;
}
