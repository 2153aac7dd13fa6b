/*
 * Reads and edits the document tree of sequences, each holding a steps node with step nodes.
 * Lookups match the index property, where the last match wins, and fall back to defaults when a
 * node or a "last" property is missing. Edits go through getOrCreateSequence and writeStep, which
 * create any missing nodes and raise the "last" properties so that the written step stays
 * navigable. A step node keeps its slices packed in one property. prune drops what equals the
 * defaults, so writeStep first asks writingChangesNothing whether pruning would undo the write.
 */
#include "DataManager.h"

#include "core/PackedSlices.h"

DataManager::DataManager (Environment& environmentToUse) : FileLess (environmentToUse) {}

juce::String DataManager::getDefaultSequenceName (int index)
{
    // The index is zero-based and the name one-based: index 0 gives "Sequence 1".
    return "Sequence " + juce::String (index + 1);
}

juce::ValueTree DataManager::getOrCreateChild (const juce::Identifier& type)
{
    auto& root = getDocument();
    auto child = root.getChildWithName (type);

    if (! child.isValid())
    {
        child = juce::ValueTree (type);
        // The append is not recorded, so undoing an edit keeps the sequences node itself.
        root.appendChild (child, nullptr);
    }

    return child;
}

juce::ValueTree DataManager::getSequence (int index) const
{
    return findByIndex (getDocument().getChildWithName (IDs::sequences), index);
}

int DataManager::getLastSequenceIndex() const
{
    // With no sequences node or no "last" property this is 15, so a new document offers 16
    // sequences.
    return getDocument().getChildWithName (IDs::sequences).getProperty (IDs::last, defaultLastIndex);
}

int DataManager::getLastStepIndex (const juce::ValueTree& sequence)
{
    return sequence.getChildWithName (IDs::steps).getProperty (IDs::last, defaultLastIndex);
}

SliceIds DataManager::getStepSlices (int sequence, int step) const
{
    // A missing sequence or step gives an invalid tree, which has no children, so the ids come out
    // empty.
    const auto stepNode = getStep (getSequence (sequence), step);
    SliceIds ids;

    // A hand-edited step may hold nodes beside its packed slices; every child is read as a slice.
    for (const auto& slice : stepNode)
        ids.add ((juce::int64) slice.getProperty (IDs::uniqueId, 0));

    // Packed slices come after the plain children, in the order they are written out.
    PackedSlices::appendTo (ids, stepNode[IDs::packedSlices]);
    return ids;
}

// Steps without an index read as -1 and, like indices above maxLastStep, set no bit. setBit with
// false clears a bit set by an earlier node of the same index.
juce::BigInteger DataManager::getStepsHoldingSlices (int sequence) const
{
    juce::BigInteger holding;

    // One pass over the steps; where an index repeats, the later node counts, as when a single
    // step is read.
    for (const auto& step : getSequence (sequence).getChildWithName (IDs::steps))
        if (const auto index = (int) step.getProperty (IDs::index, -1);
            juce::isPositiveAndNotGreaterThan (index, maxLastStep))
            holding.setBit (index, ! isEmptyStep (step));

    return holding;
}

juce::ValueTree DataManager::getStep (const juce::ValueTree& sequence, int index)
{
    return findByIndex (sequence.getChildWithName (IDs::steps), index);
}

juce::ValueTree DataManager::findByIndex (const juce::ValueTree& parent, int index)
{
    // Indices are unique in documents we write; a hand-edited file may repeat one, and then
    // the later node is the one that counts.
    juce::ValueTree match;

    // A child without an index property reads as -1.
    for (const auto& child : parent)
        if ((int) child.getProperty (IDs::index, -1) == index)
            match = child;

    return match;
}

//==============================================================================
juce::ValueTree DataManager::createSequence (int sequence, int step, juce::UndoManager* undo)
{
    auto sequences = getOrCreateChild (IDs::sequences);
    // The jmax never lowers the range or drops it below the default: with last 15 and sequence 20
    // it becomes 20.
    sequences.setProperty (IDs::last, juce::jmax (getLastSequenceIndex(), defaultLastIndex, sequence), undo);

    juce::ValueTree sequenceNode (IDs::sequence);
    // These sets on the detached node are not recorded; only the append below is, so undoing
    // removes the sequence whole.
    sequenceNode.setProperty (IDs::index, sequence, nullptr);
    sequenceNode.setProperty (IDs::name, getDefaultSequenceName (sequence), nullptr);

    juce::ValueTree steps (IDs::steps);
    // The steps reach at least the default and the requested step: step 30 gives 30, step 3 gives
    // 15.
    steps.setProperty (IDs::last, juce::jmax (step, defaultLastIndex), nullptr);
    sequenceNode.appendChild (steps, nullptr);

    sequences.appendChild (sequenceNode, undo);
    return sequenceNode;
}

juce::ValueTree DataManager::getOrCreateSequence (int sequence, int step, juce::UndoManager* undo)
{
    const auto sequenceNode = getSequence (sequence);
    return sequenceNode.isValid() ? sequenceNode : createSequence (sequence, step, undo);
}

void DataManager::writeStep (int sequence, int step, const SliceIds& ids, juce::UndoManager* undo)
{
    // Returning here leaves no entry in the undo history.
    if (writingChangesNothing (sequence, step, ids))
        return;

    auto sequenceNode = getOrCreateSequence (sequence, step, undo);
    // A hand-edited sequence may lack its steps node.
    auto steps = sequenceNode.getOrCreateChildWithName (IDs::steps, undo);
    auto stepNode = getStep (sequenceNode, step);

    if (stepNode.isValid())
    {
        // Both forms of the old slices go before writeSlices writes the new ones.
        stepNode.removeAllChildren (undo);
        stepNode.removeProperty (IDs::packedSlices, undo);
    }
    else
    {
        stepNode = juce::ValueTree (IDs::step);
        stepNode.setProperty (IDs::index, step, nullptr);
        steps.appendChild (stepNode, undo);
    }

    // A step past the sequence's last one lengthens the sequence to reach it.
    if (getLastStepIndex (sequenceNode) < step)
        steps.setProperty (IDs::last, step, undo);

    // createSequence raises the range only for a new sequence; an existing sequence beyond it
    // needs this.
    if (getLastSequenceIndex() < sequence)
        getOrCreateChild (IDs::sequences).setProperty (IDs::last, sequence, undo);

    writeSlices (stepNode, ids, undo);
}

// A node of another type, which a hand-edited file can give a step's place, keeps nodes: a file
// read again packs the slices of steps only.
void DataManager::writeSlices (juce::ValueTree& step, const SliceIds& ids, juce::UndoManager* undo)
{
    // Empty ids leave the step with neither children nor packed slices, which isEmptyStep counts
    // as empty and prune then drops.
    if (ids.isEmpty())
        return;

    if (step.hasType (IDs::step))
    {
        step.setProperty (IDs::packedSlices, PackedSlices::pack (ids), undo);
        return;
    }

    for (auto id : ids)
        step.appendChild (juce::ValueTree (IDs::slice, { { IDs::uniqueId, id } }), undo);
}

// True when the step already holds exactly these ids, or when they are none and the empty step
// that writing them would add is one that pruning drops again, with nothing else changed.
bool DataManager::writingChangesNothing (int sequence, int step, const SliceIds& ids) const
{
    const auto sequences = getDocument().getChildWithName (IDs::sequences);

    // Any write sets the sequences node's "last" property when it is missing, and raises it for a
    // sequence beyond it.
    if (! sequences.hasProperty (IDs::last) || sequence > getLastSequenceIndex())
        return false;

    const auto sequenceNode = getSequence (sequence);

    // A new sequence would also raise a navigable range shorter than the default.
    if (! sequenceNode.isValid())
        return ids.isEmpty() && step <= defaultLastIndex && getLastSequenceIndex() >= defaultLastIndex;

    // A write raises the steps' "last" to reach a step beyond it.
    if (! sequenceNode.getChildWithName (IDs::steps).isValid() || step > getLastStepIndex (sequenceNode))
        return false;

    const auto stepNode = getStep (sequenceNode, step);
    // A missing step written empty becomes an empty step, which pruning drops.
    return stepNode.isValid() ? holdsExactly (stepNode, ids) : ids.isEmpty();
}

// The ids either packed or as plain slice nodes, and nothing else.
bool DataManager::holdsExactly (const juce::ValueTree& step, const SliceIds& ids)
{
    if (step.getNumChildren() == 0)
        return step[IDs::packedSlices] == PackedSlices::pack (ids);

    // Plain slice nodes count only when their number matches and no packed property sits beside
    // them.
    if (step.getNumChildren() != ids.size() || step.hasProperty (IDs::packedSlices))
        return false;

    for (int i = 0; i < ids.size(); ++i)
    {
        const auto slice = step.getChild (i);

        // Each child must be a slice node whose only property is the id at the same position.
        if (! slice.hasType (IDs::slice) || slice.getNumProperties() != 1 || ! slice.hasProperty (IDs::uniqueId)
            || (juce::int64) slice[IDs::uniqueId] != ids.getUnchecked (i))
            return false;
    }

    return true;
}

bool DataManager::isEmptyStep (const juce::ValueTree& step)
{
    // Other properties do not keep a step from counting as empty.
    return step.getNumChildren() == 0 && ! step.hasProperty (IDs::packedSlices);
}

void DataManager::writeLastStep (int sequence, int last, juce::UndoManager* undo)
{
    // A new sequence gets the default length first; the given last is then set as it is.
    getOrCreateSequence (sequence, 0, undo)
        .getOrCreateChildWithName (IDs::steps, undo)
        .setProperty (IDs::last, last, undo);
}

//==============================================================================
void DataManager::prune (juce::UndoManager* undo)
{
    auto sequences = getOrCreateChild (IDs::sequences);
    juce::Array<juce::ValueTree> defaultSequences;

    // The sequences are collected first and removed after the loop, so that removal does not
    // disturb the iteration.
    for (auto sequence : sequences)
    {
        if (! sequence.hasType (IDs::sequence))
            continue;

        auto steps = sequence.getChildWithName (IDs::steps);
        pruneSteps (steps, undo);

        if (isDefaultSequence (sequence))
            defaultSequences.add (sequence);
    }

    for (auto& sequence : defaultSequences)
        sequences.removeChild (sequence, undo);
}

void DataManager::pruneSteps (juce::ValueTree& steps, juce::UndoManager* undo)
{
    // With last 15, a step of index 16 is removed.
    const int last = steps.getProperty (IDs::last, 0);
    juce::Array<juce::ValueTree> unwanted;

    for (const auto& step : steps)
        if (step.hasType (IDs::step) && (isEmptyStep (step) || (int) step.getProperty (IDs::index, 0) > last))
            unwanted.add (step);

    for (auto& step : unwanted)
        steps.removeChild (step, undo);
}

bool DataManager::isDefaultSequence (const juce::ValueTree& sequence)
{
    const auto steps = sequence.getChildWithName (IDs::steps);
    const int index = sequence.getProperty (IDs::index, 0);

    int stepCount = 0;

    for (const auto& step : steps)
        stepCount += step.hasType (IDs::step) ? 1 : 0;

    // A sequence without a steps node reads last as 0, so it is never default. Sequence index 2
    // must be named "Sequence 3" to count.
    return stepCount == 0 && (int) steps.getProperty (IDs::last, 0) == defaultLastIndex
           && sequence.getProperty (IDs::name).toString() == getDefaultSequenceName (index);
}
