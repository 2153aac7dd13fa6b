#pragma once

#include "Screen.h"
#include "core/XmlRefusal.h"

/** A stage show file parsed once, with its assets read by the rules of StageShowReader: one
    screen holding a slice per asset, or no screen when the file is refused.
*/
class StageShowFile
{
public:
    explicit StageShowFile (const juce::File& file);

    /** Why the file was not read; XmlRefusal::none when it was. */
    XmlRefusal getRefusal() const noexcept { return refusal; }

    /** The one screen of the show, not yet normalised; empty when the file was refused. */
    const juce::Array<Screen>& getScreens() const noexcept { return screens; }

private:
    XmlRefusal refusal;
    juce::Array<Screen> screens;
};
