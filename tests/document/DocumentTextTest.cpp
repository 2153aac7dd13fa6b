/*
 * Tests DocumentText, which follows a ValueTree and hands out snapshots as a list of text pieces.
 * When joined in order, the pieces must match the framework's own XmlElement::writeTo output for
 * the same tree. The tree is checked at several points: as first filled, after random edits, undos
 * and redos, after the variable is assigned another tree, and with snapshots held while the tree
 * changes. A second snapshot with no change in between is checked too, since it is built from the
 * pieces already kept.
 */
#include "document/DocumentText.h"

#include "core/IDs.h"
#include "support/Unpacked.h"

#include <gtest/gtest.h>

namespace
{
    using Tree = juce::ValueTree;

    std::string frameworkText (const Tree& tree)
    {
        juce::MemoryOutputStream stream;
        // writeTo with default options writes the XML declaration followed by the elements.
        tree.createXml()->writeTo (stream);
        return { static_cast<const char*> (stream.getData()), stream.getDataSize() };
    }

    std::string joined (const BackgroundWriter::Pieces& pieces)
    {
        std::string text;

        // Each piece is dereferenced and appended in list order.
        for (const auto& piece : pieces)
            text += *piece;

        return text;
    }

    /** Equal texts, or where they part, with a little of each around it. */
    testing::AssertionResult sameText (const BackgroundWriter::Pieces& pieces, const std::string& expected)
    {
        const auto ours = joined (pieces);

        if (ours == expected)
            return testing::AssertionSuccess();

        // The offset of the first differing byte. At 100, for example, both texts are shown from
        // byte 60 for 80 bytes.
        const auto at =
            (size_t) (std::mismatch (ours.begin(), ours.end(), expected.begin(), expected.end()).first - ours.begin());
        const auto from = at < 40 ? 0 : at - 40;
        return testing::AssertionFailure()
               << "the texts part at byte " << at << "\n  ours:     \"" << ours.substr (from, 80)
               << "\"\n  expected: \"" << expected.substr (from, 80) << "\"";
    }

    Tree step (int number, int numSlices)
    {
        // The index is stored as an int, while slice ids count up from 1000.
        Tree step (IDs::step, { { IDs::index, number } });

        for (int i = 0; i < numSlices; ++i)
            step.appendChild (Tree (IDs::slice, { { IDs::uniqueId, 1000 + i } }), nullptr);

        return step;
    }

    Tree sequence (const juce::String& name, int numSteps, int numSlices)
    {
        Tree steps (IDs::steps);

        for (int i = 0; i < numSteps; ++i)
            steps.appendChild (step (i, numSlices), nullptr);

        return Tree (IDs::sequence, { { IDs::name, name } }, { steps });
    }

    /** The document with the given sequences. */
    void fill (Tree& document, std::initializer_list<Tree> sequences)
    {
        // Clearing first lets the same tree be filled again, and the version is set on each fill.
        document.removeAllChildren (nullptr);
        document.setProperty (IDs::version, "3.2.3", nullptr);
        Tree list (IDs::sequences);

        for (const auto& s : sequences)
            list.appendChild (s, nullptr);

        document.appendChild (list, nullptr);
        document.appendChild (Tree (IDs::screens), nullptr);
    }
}

TEST (DocumentTextTest, theTextIsTheFrameworksForEveryKindOfDocument)
{
    struct Case
    {
        const char* name;
        std::vector<Tree> sequences;
    };

    const Case cases[] = {
        { "empty", {} },
        { "one sequence", { sequence ("Intro", 4, 3) } },
        { "XML-special and non-ASCII names",
          { sequence ("<a> & \"b\" 'c'\tline\r\nend", 1, 1),
            sequence (juce::CharPointer_UTF8 ("Kaç Ωmega 🎛"), 1, 1) } },
        { "1024 steps, split into pieces", { sequence ("Long", 1024, 8) } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Tree document (IDs::Torvek);
        // The DocumentText is made before the tree is filled, so everything it shows was picked up
        // by following changes.
        DocumentText text { document };
        fill (document, {});

        for (const auto& s : c.sequences)
            document.getChildWithName (IDs::sequences).appendChild (s, nullptr);

        EXPECT_TRUE (sameText (text.snapshot(), frameworkText (document)));
        EXPECT_TRUE (sameText (text.snapshot(), frameworkText (document))); // from the kept pieces
    }
}

// Edits of every kind, at every depth, in a document large enough to be split, each followed by
// a snapshot: a piece kept when it should have been written again shows as a difference.
TEST (DocumentTextTest, aSnapshotAfterAnyEditIsTheWholeNewText)
{
    Tree document (IDs::Torvek);
    DocumentText text { document };
    juce::UndoManager undo;
    // Sequence "A" holds 300 steps of 30 slices each, enough for its text to be split into pieces.
    fill (document, { sequence ("A", 300, 30), sequence ("B", 20, 2), sequence ("C", 1, 0) });
    ASSERT_TRUE (sameText (text.snapshot(), frameworkText (document)));

    // A fixed seed makes every run make the same edits, so a failure repeats.
    juce::Random random (1234);

    const auto anyElement = [&]
    {
        auto element = document;

        // At each level there is a 3 in 4 chance of going one child deeper, so any depth can be
        // picked, the root included.
        while (element.getNumChildren() > 0 && random.nextInt (4) != 0)
            element = element.getChild (random.nextInt (element.getNumChildren()));

        return element;
    };

    for (int edit = 0; edit < 400; ++edit)
    {
        auto element = anyElement();
        auto parent = element.getParent();
        // A kind whose condition fails falls through to redo(). This happens for a removal at the
        // top or a move among fewer than two siblings.
        const auto kind = random.nextInt (7);
        undo.beginNewTransaction();

        if (kind == 0)
            element.setProperty (IDs::name, "edit " + juce::String (edit), &undo);
        else if (kind == 1)
            element.appendChild (step (edit, random.nextInt (3)), &undo);
        else if (kind == 2 && parent.isValid() && parent != document)
            parent.removeChild (element, &undo);
        else if (kind == 3 && parent.getNumChildren() > 1)
            parent.moveChild (parent.indexOf (element), random.nextInt (parent.getNumChildren()), &undo);
        else if (kind == 4)
            undo.undo();
        else if (kind == 5)
            element.setProperty (IDs::packedSlices, PackedSlices::pack ({ edit, 1 }), &undo);
        else
            undo.redo();

        SCOPED_TRACE ("edit " + std::to_string (edit) + " of kind " + std::to_string (kind));
        ASSERT_TRUE (sameText (text.snapshot(), frameworkText (unpacked (document))));
    }
}

TEST (DocumentTextTest, aDocumentReplacedByAssignmentIsFollowed)
{
    Tree document (IDs::Torvek);
    DocumentText text { document };
    fill (document, { sequence ("Old", 200, 40) });
    text.snapshot();

    Tree other (IDs::Torvek);
    fill (other, { sequence ("New", 3, 1) });
    // After assignment the variable refers to the other tree, and the snapshot must show that tree
    // rather than the old one.
    document = other;
    EXPECT_TRUE (sameText (text.snapshot(), frameworkText (document)));

    // An edit made after the assignment must show too, so DocumentText follows changes in the new
    // tree.
    document.getChild (0).getChild (0).setProperty (IDs::name, "Renamed", nullptr);
    EXPECT_TRUE (sameText (text.snapshot(), frameworkText (document)));
}

// Pieces handed to a save stay as they were while the document goes on changing.
TEST (DocumentTextTest, aSnapshotTakenIsNotChangedByLaterEdits)
{
    Tree document (IDs::Torvek);
    DocumentText text { document };
    fill (document, { sequence ("A", 500, 20) });

    // The expected text is taken before the snapshot and before any edit.
    const auto before = frameworkText (document);
    const auto pieces = text.snapshot();
    // Clears the slices of step 7 in sequence "A".
    document.getChild (0).getChild (0).getChild (0).getChild (7).removeAllChildren (nullptr);
    document.getChild (0).getChild (0).setProperty (IDs::name, "B", nullptr);
    // A later snapshot that rebuilds pieces must leave the pieces of the earlier one as they were.
    text.snapshot();

    EXPECT_TRUE (sameText (pieces, before));
}
