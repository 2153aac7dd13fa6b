#pragma once

#include "FileLess.h"

/** Holds the open document with its file, and the rules every reader and writer of the
    document tree follows.
*/
class DataManager : public FileLess
{
public:
    /** Loads the last used document, or starts a new one. */
    explicit DataManager (Environment& environment);

    //==============================================================================
    /** What a document that does not say otherwise holds: sixteen sequences of sixteen steps. */
    static constexpr int defaultLastIndex = 15;

    /** The last sequence a document can hold: 513 sequences. */
    static constexpr int maxSequenceIndex = 512;

    /** The last step a sequence can hold: 1024 steps. */
    static constexpr int maxLastStep = 1023;

    /** The last step that can become the current one. */
    static constexpr int maxSelectableStep = 999;

    /** The name of a sequence that was never named. */
    static juce::String getDefaultSequenceName (int index);

    //==============================================================================
    /** The root's first child of the given type, appended (without undo) when missing. */
    juce::ValueTree getOrCreateChild (const juce::Identifier& type);

    /** The sequence whose index matches, or an invalid tree. The last match wins. */
    juce::ValueTree getSequence (int index) const;

    /** The step of the sequence whose index matches, or an invalid tree. The last match wins. */
    static juce::ValueTree getStep (const juce::ValueTree& sequence, int index);

    /** Drops empty steps, steps beyond the last one, and sequences that equal the default. */
    void prune();

private:
    static juce::ValueTree findByIndex (const juce::ValueTree& parent, int index);
    static void pruneSteps (juce::ValueTree& steps);
    static bool isDefaultSequence (const juce::ValueTree& sequence);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DataManager)
};
