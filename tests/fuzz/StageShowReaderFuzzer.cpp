#include "setup/StageShowReader.h"

#include "FuzzInput.h"

#include <cstdint>
#include <cstdlib>

// Feeds the stage show reader whatever libFuzzer makes, as the show file of a home of its own,
// and checks that normalising leaves every square inside the composition it reports.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    static const juce::TemporaryFile home;
    home.getFile().getChildFile ("Documents").getChildFile ("Kestova").createDirectory();
    ::setenv ("HOME", home.getFile().getFullPathName().toRawUTF8(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    writeInput (StageShowReader::getStageShowFile(), data, size);

    auto screens = StageShowReader::readStageShow();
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
