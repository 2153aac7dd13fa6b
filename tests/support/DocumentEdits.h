#pragma once

#include "controller/ProjectController.h"

/** Writes a document's tree straight, without the controller's checks or notifications, as a
    hand-edited file or an earlier session would have left it. */
namespace DocumentEdits
{
    /** The sequence of this index, appended with the default name and sixteen steps when missing. */
    inline juce::ValueTree sequence (ProjectController& controller, int index)
    {
        auto& data = controller.getDataManager();
        auto node = data.getSequence (index);

        if (node.isValid())
            return node;

        node = juce::ValueTree (IDs::sequence);
        node.setProperty (IDs::index, index, nullptr);
        node.setProperty (IDs::name, DataManager::getDefaultSequenceName (index), nullptr);

        juce::ValueTree steps (IDs::steps);
        steps.setProperty (IDs::last, DataManager::defaultLastIndex, nullptr);
        node.appendChild (steps, nullptr);

        data.getOrCreateChild (IDs::sequences).appendChild (node, nullptr);
        return node;
    }

    /** Replaces the slices of a step of the sequence. */
    inline void putStep (ProjectController& controller, int sequenceIndex, int stepIndex, const SliceIds& ids)
    {
        auto steps = sequence (controller, sequenceIndex).getChildWithName (IDs::steps);
        auto step = DataManager::getStep (sequence (controller, sequenceIndex), stepIndex);

        if (! step.isValid())
        {
            step = juce::ValueTree (IDs::step);
            step.setProperty (IDs::index, stepIndex, nullptr);
            steps.appendChild (step, nullptr);
        }

        step.removeAllChildren (nullptr);
        step.removeProperty (IDs::packedSlices, nullptr);

        for (auto id : ids)
            step.appendChild (juce::ValueTree (IDs::slice).setProperty (IDs::uniqueId, id, nullptr), nullptr);
    }
}
