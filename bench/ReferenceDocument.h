/*
 * Builds a large, fixed document tree and writes it as text, so that benchmarks load and save the
 * same content. fill adds 64 sequences, each holding one steps node with 64 steps of 64 slices,
 * 262144 slices in all. write puts that tree under a versioned root and serialises it with
 * XmlTextWriter.
 */
#pragma once

#include "core/IDs.h"
#include "core/XmlTextWriter.h"

namespace ReferenceDocument
{
    constexpr int size = 64;

    /** The 12 MB reference document: 64 sequences of 64 steps, each step lighting 64 slices with
        host-sized ids. */
    inline void fill (juce::ValueTree& document)
    {
        auto sequences = document.getOrCreateChildWithName (IDs::sequences, nullptr);
        sequences.setProperty (IDs::last, size - 1, nullptr);

        for (int s = 0; s < size; ++s)
        {
            juce::ValueTree sequence (IDs::sequence);
            sequence.setProperty (IDs::index, s, nullptr);
            sequence.setProperty (IDs::name, "Sequence " + juce::String (s + 1), nullptr);

            juce::ValueTree steps (IDs::steps);
            steps.setProperty (IDs::last, size - 1, nullptr);

            for (int t = 0; t < size; ++t)
            {
                juce::ValueTree step (IDs::step);
                step.setProperty (IDs::index, t, nullptr);

                for (int i = 0; i < size; ++i)
                {
                    juce::ValueTree slice (IDs::slice);
                    /* Each step gets all 64 ids of the range, rotated by s + t: for s = 1, t = 2
                       and i = 63 the offset is 66 % 64 = 2. */
                    slice.setProperty (IDs::uniqueId, (juce::int64) 1612345678901 + (s + t + i) % size, nullptr);
                    step.appendChild (slice, nullptr);
                }

                steps.appendChild (step, nullptr);
            }

            sequence.appendChild (steps, nullptr);
            sequences.appendChild (sequence, nullptr);
        }
    }

    /** Writes the reference document as the program saves it. */
    inline bool write (const juce::File& file)
    {
        juce::ValueTree document (IDs::Torvek);
        document.setProperty (IDs::version, "3.2.3", nullptr);
        fill (document);

        std::string text;
        XmlTextWriter::writeDocument (document, text);
        /* Returns false when the file cannot be written. */
        return file.replaceWithData (text.data(), text.size());
    }
}
