#pragma once

#include "core/Environment.h"

/** The preferences file in the program folder, which the playback plugin reads too: the last
    used document, and the version of the program that last ran. Content that others put into
    the file stays as it is.
*/
class Preferences
{
public:
    /** Finds the program folder among the user's folders of the environment. */
    explicit Preferences (Environment& environment);

    /** The program's folder in the user's documents, created when missing. */
    juce::File getProgramFolder() const;

    /** The preferences file, created empty when missing. */
    juce::File getFile() const;

    /** The last used document as the file names it; nothing when the file cannot be read or
        names none. */
    std::optional<juce::File> readLastUsedDocument() const;

    /** Stores the document as the last used one, with the running version, and learns whether
        another version (or none) ran before. The reason when the file could not be written. */
    juce::Result write (const juce::File& document);

    /** The text that write() would write, for a writer of its own; learns what write() learns. */
    std::string makeText (const juce::File& document);

    /** True when the file showed that another version of the program, or none, ran before, or
        that the plugins still wait for their update. */
    bool getAppWasUpdated() const noexcept { return appWasUpdated; }

    /** Marks the plugins as waiting for their update, which the next start then tries again, or
        clears the mark. Until then the file keeps the mark it has. Written with the next write. */
    void setPluginUpdatePending (bool pending) { pluginUpdatePending = pending; }

private:
    Environment& environment;
    bool appWasUpdated = false;
    std::optional<bool> pluginUpdatePending;
};
