#pragma once

#include "SetupFile.h"

/** What check-setup prints about a setup that was read: its composition size, and its screens
    with their slices (name, id and whether each is enabled), as a table or as JSON.
*/
class SetupReport
{
public:
    /** Aligned columns for people, the names last so that no name can shift them. */
    static juce::String asTable (const SetupFile& setup);

    /** One object for scripts: the file, its kind, the composition and the screens. */
    static juce::String asJson (const SetupFile& setup);

private:
    static juce::String describeKind (SetupFile::Kind kind);
    static int countSlices (const juce::Array<Screen>& screens);
    static juce::var toJson (const Slice& slice);
    static juce::var toJson (const Screen& screen);
};
