/*
 * Tests DataManager's document tree: finding or appending top-level children, looking up sequences
 * and steps by index, pruning steps and sequences that only hold defaults, and reading and writing
 * a step's slices. Documents are loaded from XML, so every property starts as text, as it would
 * after reading a file. Slices can sit in child nodes, in a packed property, or in both. Reading
 * merges the two, writing replaces both with the packed form, and writes go through an UndoManager
 * where one is given.
 */
#include "document/DataManager.h"
#include "core/PackedSlices.h"
#include "support/ScriptedEnvironment.h"

#include "support/JucePrinters.h"

#include <gtest/gtest.h>

namespace
{
    /** A document as it comes back from a file: every property is text. */
    juce::ValueTree fromXml (const char* xml)
    {
        return juce::ValueTree::fromXml (xml);
    }

    void load (DataManager& data, const char* xml)
    {
        // The document is copied into DataManager's own tree rather than swapped for a new one, so
        // DataManager keeps working on the tree it holds.
        data.getDocument().copyPropertiesAndChildrenFrom (fromXml (xml), nullptr);
    }

    juce::StringArray sequenceNames (DataManager& data)
    {
        juce::StringArray names;

        for (const auto& sequence : data.getOrCreateChild (IDs::sequences))
            names.add (sequence[IDs::name].toString());

        return names;
    }

    juce::StringArray stepIndexes (const juce::ValueTree& sequence)
    {
        juce::StringArray indexes;

        for (const auto& step : sequence.getChildWithName (IDs::steps))
            indexes.add (step[IDs::index].toString());

        return indexes;
    }
}

TEST (DataManagerTest, getOrCreateChildAppendsOnceWithoutUndo)
{
    ScriptedEnvironment environment;
    DataManager data { environment };
    auto sequences = data.getOrCreateChild (IDs::sequences);
    auto screens = data.getOrCreateChild (IDs::screens);

    // A second call returns the node already there; screens then becomes the second child, in the
    // order of the calls.
    EXPECT_EQ (data.getOrCreateChild (IDs::sequences), sequences);
    EXPECT_EQ (data.getDocument().getNumChildren(), 2);
    EXPECT_EQ (data.getDocument().indexOf (screens), 1);
}

TEST (DataManagerTest, lookupReadsTextIndexesAndTheLastMatchWins)
{
    ScriptedEnvironment environment;
    DataManager data { environment };
    // Two sequences share index "2", two steps share index "7", and the last sequence has no index
    // at all.
    load (data, R"(<Torvek version="3.2.3"><sequences>
                     <sequence index="2" name="first"><steps last="15">
                       <step index="7"><slice uniqueId="1"/></step>
                       <step index="7"><slice uniqueId="2"/></step>
                     </steps></sequence>
                     <sequence index="2" name="second"/>
                     <sequence name="no index"/>
                   </sequences></Torvek>)");

    EXPECT_EQ (data.getSequence (2)[IDs::name].toString(), "second");
    // A missing index is not read as 0 here, unlike the missing "last" that prune reads as 0
    // below.
    EXPECT_FALSE (data.getSequence (0).isValid()) << "a node without index is never found";

    const auto first = data.getOrCreateChild (IDs::sequences).getChild (0);
    EXPECT_EQ (DataManager::getStep (first, 7).getChild (0)[IDs::uniqueId].toString(), "2");
    EXPECT_FALSE (DataManager::getStep (first, 6).isValid());
    // The sequence found for index 2 is "second", which has no steps child, so the step lookup
    // finds nothing.
    EXPECT_FALSE (DataManager::getStep (data.getSequence (2), 7).isValid()) << "no steps child";
}

TEST (DataManagerTest, pruneDropsEmptyAndSurplusStepsAndDefaultSequences)
{
    ScriptedEnvironment environment;
    DataManager data { environment };
    // Each sequence holds one case for prune: an empty step, a step with a slice, a changed
    // length, a changed name, steps past "last", no "last", and a step without an index.
    load (data, R"(<Torvek><sequences last="20">
                     <sequence index="0" name="Sequence 1"><steps last="15"><step index="3"/></steps></sequence>
                     <sequence index="1" name="Sequence 2"><steps last="15"><step index="4"><slice uniqueId="9"/></step></steps></sequence>
                     <sequence index="2" name="Sequence 3"><steps last="7"/></sequence>
                     <sequence index="3" name="Mine"><steps last="15"/></sequence>
                     <sequence index="4" name="Sequence 5"><steps last="2">
                       <step index="2"><slice uniqueId="1"/></step>
                       <step index="3"><slice uniqueId="1"/></step>
                     </steps></sequence>
                     <sequence index="5" name="Sequence 6"><steps>
                       <step index="0"><slice uniqueId="1"/></step>
                       <step index="1"><slice uniqueId="1"/></step>
                     </steps></sequence>
                     <sequence index="6" name="Sequence 7"><steps last="15"><step><slice uniqueId="1"/></step></steps></sequence>
                   </sequences></Torvek>)");

    // No undo manager, so the pruning cannot be undone.
    data.prune (nullptr);

    // Sequence 1 only held an empty step; sequence 3 differs by its length, "Mine" by its name.
    EXPECT_EQ (sequenceNames (data),
               juce::StringArray ({ "Sequence 2", "Sequence 3", "Mine", "Sequence 5", "Sequence 6", "Sequence 7" }));
    // With last="2", step 3 lies past the end and is dropped, while step 2 stays.
    EXPECT_EQ (stepIndexes (data.getSequence (4)), juce::StringArray ({ "2" })) << "beyond the last step";
    EXPECT_EQ (stepIndexes (data.getSequence (5)), juce::StringArray ({ "0" })) << "a missing last reads as 0 here";
    // The sequences node keeps last="20" even though no kept sequence has an index above 6.
    EXPECT_EQ (data.getOrCreateChild (IDs::sequences)[IDs::last].toString(), "20") << "never lowered";

    // Sequence 1 was pruned, so child 5 is now "Sequence 7".
    const auto stepWithoutIndex = data.getOrCreateChild (IDs::sequences).getChild (5).getChildWithName (IDs::steps);
    EXPECT_EQ (stepWithoutIndex.getNumChildren(), 1) << "kept as index 0 while it holds slices";
}

TEST (DataManagerTest, aNameTypedBackToItsDefaultMakesTheSequenceDefault)
{
    ScriptedEnvironment environment;
    DataManager data { environment };
    // A sequence's default name is "Sequence " followed by its index plus one, so only the one at
    // index 2 carries its default.
    load (data, R"(<Torvek><sequences><sequence index="2" name="Sequence 3"><steps last="15"/></sequence>
                   <sequence index="3" name="Sequence 3"><steps last="15"/></sequence></sequences></Torvek>)");

    data.prune (nullptr);

    EXPECT_FALSE (data.getSequence (2).isValid());
    EXPECT_TRUE (data.getSequence (3).isValid()) << "the name must match its own index";
}

TEST (DataManagerTest, aStepsSlicesAreReadFromItsNodesAndItsPackedIdsAndWrittenPacked)
{
    ScriptedEnvironment environment;
    DataManager data { environment };
    // Step 0 holds two slice nodes, one of them disabled, step 1 holds none, and "beat" is a node
    // of another type that carries index 2.
    load (data, R"(<Torvek><sequences last="15"><sequence index="0" name="Mine"><steps last="15">
                     <step index="0"><slice uniqueId="1" enabled="0"/><slice uniqueId="2"/></step>
                     <step index="1"/>
                     <beat index="2"/>
                   </steps></sequence></sequences></Torvek>)");

    auto handEdited = DataManager::getStep (data.getSequence (0), 0);
    // Packed ids are added alongside the nodes; the read below puts the node slices first, then
    // the packed ones, and counts the disabled slice too.
    handEdited.setProperty (IDs::packedSlices, PackedSlices::pack ({ 3, 4 }), nullptr);
    const auto before = handEdited.createCopy();
    EXPECT_EQ (data.getStepSlices (0, 0), SliceIds ({ 1, 2, 3, 4 }));
    // Only bit 0 is set: step 1 holds no slices.
    EXPECT_EQ (data.getStepsHoldingSlices (0), juce::BigInteger (0b01));

    juce::UndoManager undo;
    // Each write is closed in its own transaction, so each undo() below reverts exactly one write.
    data.writeStep (0, 0, { 7 }, &undo);
    undo.beginNewTransaction();
    data.writeStep (0, 1, { 5, 6 }, &undo);
    undo.beginNewTransaction();

    EXPECT_EQ (data.getStepSlices (0, 0), SliceIds ({ 7 }));
    EXPECT_EQ (handEdited.getNumChildren(), 0) << "the nodes go with the rest of the old slices";
    EXPECT_EQ (data.getStepSlices (0, 1), SliceIds ({ 5, 6 }));
    EXPECT_EQ (data.getStepsHoldingSlices (0), juce::BigInteger (0b11));

    // Writing the same slices a step already holds records no action.
    data.writeStep (0, 1, { 5, 6 }, &undo);
    EXPECT_EQ (undo.getNumActionsInCurrentTransaction(), 0) << "nothing written";

    undo.undo();
    undo.undo();
    // Undo puts back the slice nodes and the hand-set packed property, so the step matches its
    // earlier copy exactly.
    EXPECT_TRUE (handEdited.isEquivalentTo (before));
    EXPECT_EQ (data.getStepSlices (0, 1), SliceIds());

    // Emptying the step clears its bit at once, but the node itself stays until prune.
    data.writeStep (0, 0, {}, nullptr);
    EXPECT_EQ (data.getStepsHoldingSlices (0), juce::BigInteger());
    data.prune (nullptr);
    EXPECT_FALSE (DataManager::getStep (data.getSequence (0), 0).isValid()) << "emptied, so pruned";

    // Read back from its file, a node of another type would not be packed again.
    data.writeStep (0, 2, { 8 }, nullptr);
    // getStep matches on the index whatever the node's type, so the write lands in the "beat"
    // node.
    const auto other = DataManager::getStep (data.getSequence (0), 2);
    EXPECT_EQ (other.getNumChildren(), 1);
    EXPECT_FALSE (other.hasProperty (IDs::packedSlices));
    EXPECT_EQ (data.getStepSlices (0, 2), SliceIds ({ 8 }));
}
