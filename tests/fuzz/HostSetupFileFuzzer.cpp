/*
 * Writes each input to one reused temporary .xml file and checks HostSetupFile against the
 * separate readers on it. A refused file must give no screens, no preset name and the default
 * composition size. A file it accepts must also parse with XmlReader and give the same preset
 * name, composition size and screens as SetupReader reads. sameSlices and sameScreens compare
 * field by field and in order.
 */
#include "core/XmlReader.h"
#include "setup/HostSetupFile.h"
#include "setup/SetupReader.h"

#include "FuzzInput.h"

#include <cstdint>

namespace
{
    // Compares the listed slice fields in turn, and any difference counts as a mismatch.
    bool sameSlices (const Slice& a, const Slice& b)
    {
        return a.name == b.name && a.uniqueId == b.uniqueId && a.enabled == b.enabled && a.flip == b.flip
               && a.fixture == b.fixture && a.inputRect == b.inputRect && a.inputOrientation == b.inputOrientation
               && a.mask == b.mask && a.outputRect == b.outputRect && a.outputOrientation == b.outputOrientation
               && a.outputContour == b.outputContour;
    }

    // Screens must match in count and order, and then slice by slice in order.
    bool sameScreens (const juce::Array<Screen>& a, const juce::Array<Screen>& b)
    {
        if (a.size() != b.size())
            return false;

        for (int s = 0; s < a.size(); ++s)
        {
            const auto &x = a.getReference (s), &y = b.getReference (s);

            if (x.name != y.name || x.uniqueId != y.uniqueId || x.enabled != y.enabled || x.outputRes != y.outputRes
                || x.slices.size() != y.slices.size())
                return false;

            for (int i = 0; i < x.slices.size(); ++i)
                if (! sameSlices (x.slices.getReference (i), y.slices.getReference (i)))
                    return false;
        }

        return true;
    }
}

// Feeds the one-parse setup reader whatever libFuzzer makes, through a file as in use. A file it
// refuses gives nothing; a file it reads reads as the framework's parser and today's readers
// read it.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // The file is static, so the same file is overwritten for every input rather than made anew.
    static const juce::TemporaryFile temporary (".xml");
    const auto& file = temporary.getFile();
    writeInput (file, data, size);

    const HostSetupFile setup (file);

    if (setup.getRefusal() != XmlRefusal::none)
    {
        if (! setup.getScreens().isEmpty() || setup.getPresetName().isNotEmpty()
            || setup.getCompositionSize() != SetupReader::defaultCompositionSize)
            std::abort();

        return 0;
    }

    const auto root = XmlReader::parse (file);

    // A file that HostSetupFile accepted but XmlReader cannot parse also aborts.
    if (root == nullptr || root->getStringAttribute ("presetFile") != setup.getPresetName()
        || SetupReader::readCompositionSize (file) != setup.getCompositionSize()
        || ! sameScreens (SetupReader::readScreenSetup (file), setup.getScreens()))
        std::abort();

    return 0;
}
