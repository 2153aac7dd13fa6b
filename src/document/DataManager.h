#pragma once

#include "FileLess.h"
#include "core/SliceIds.h"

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

    /** The last sequence the user can go to: the default unless the document says otherwise. */
    int getLastSequenceIndex() const;

    /** The last step of a sequence: the default unless it says otherwise, also for a sequence
        without a node. */
    static int getLastStepIndex (const juce::ValueTree& sequence);

    /** The ids of the step's slices, in order; empty for a step or sequence without a node. */
    SliceIds getStepSlices (int sequence, int step) const;

    /** Which steps of the sequence hold at least one slice, one bit per step index. */
    juce::BigInteger getStepsHoldingSlices (int sequence) const;

    //==============================================================================
    /** The writes of the user's edits, each recorded in the undo history. */

    /** Appends a sequence of the default name and length, or longer to reach the step, and
        makes it navigable. */
    juce::ValueTree createSequence (int sequence, int step, juce::UndoManager* undo);

    /** The sequence, created as createSequence does when it has no node. */
    juce::ValueTree getOrCreateSequence (int sequence, int step, juce::UndoManager* undo);

    /** Replaces the slices of a step, creating what it needs and lengthening the sequence and
        the navigable range to reach it. A write that pruning would leave without effect writes
        nothing, so that it leaves nothing to undo. */
    void writeStep (int sequence, int step, const SliceIds& ids, juce::UndoManager* undo);

    /** Sets the index of the sequence's last step. */
    void writeLastStep (int sequence, int last, juce::UndoManager* undo);

    /** Drops empty steps, steps beyond the last one, and sequences that equal the default,
        recorded as part of the edit being undone when an undo manager is given. */
    void prune (juce::UndoManager* undo);

private:
    static juce::ValueTree findByIndex (const juce::ValueTree& parent, int index);
    static void writeSlices (juce::ValueTree& step, const SliceIds& ids, juce::UndoManager* undo);
    bool writingChangesNothing (int sequence, int step, const SliceIds& ids) const;
    static bool holdsExactly (const juce::ValueTree& step, const SliceIds& ids);
    static bool isEmptyStep (const juce::ValueTree& step);
    static void pruneSteps (juce::ValueTree& steps, juce::UndoManager* undo);
    static bool isDefaultSequence (const juce::ValueTree& sequence);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DataManager)
};
