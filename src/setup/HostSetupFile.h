#pragma once

#include "Screen.h"
#include "core/CompositionSize.h"
#include "core/XmlRefusal.h"

/** A setup or preferences file of the host, parsed once, with everything that is read from it:
    the preset its root names, its screens and its composition size, by the rules of
    SetupReader and HostFolders. A file that is refused gives no preset, no screens and the
    default composition size, as those readers give for a file they cannot parse.

    It only reads; the host's files are never written. It holds no reference to the file, so
    it may be read on one thread and used on another.
*/
class HostSetupFile
{
public:
    explicit HostSetupFile (const juce::File& file);

    /** Why the file was not read; XmlRefusal::none when it was. */
    XmlRefusal getRefusal() const noexcept { return refusal; }

    /** The preset named by the root's `presetFile`: when it is empty, the file is itself the
        setup in use. */
    const juce::String& getPresetName() const noexcept { return presetName; }

    /** The screens in file order; empty when the file holds nothing usable. */
    const juce::Array<Screen>& getScreens() const noexcept { return screens; }

    /** The composition width and height; SetupReader's default for what the file does not give. */
    CompositionSize getCompositionSize() const noexcept { return compositionSize; }

private:
    XmlRefusal refusal;
    juce::String presetName;
    juce::Array<Screen> screens;
    CompositionSize compositionSize;
};
