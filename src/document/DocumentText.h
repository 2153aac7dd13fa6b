#pragma once

#include "core/BackgroundWriter.h"

#include <juce_data_structures/juce_data_structures.h>

/** The text of the document file, kept in pieces so that a save writes again only what changed
    since the last one.

    The text is the framework's XML format byte for byte (see XmlTextWriter). Each element below
    the document's two top levels keeps its text until something in it changes; one whose text
    grew large keeps its start and end tags and the texts of its children instead, so that an
    edit costs the text of the small part it touched.
*/
class DocumentText : private juce::ValueTree::Listener
{
public:
    /** Follows the document tree, also when the tree is replaced by assignment. */
    explicit DocumentText (juce::ValueTree& document);
    ~DocumentText() override;

    /** The whole file's text as it is now. Message thread only. */
    BackgroundWriter::Pieces snapshot();

    /** An element whose text is longer is split into the texts of its children. */
    static constexpr size_t largestWholePiece = 64 * 1024;

private:
    struct Node
    {
        juce::ValueTree element;
        std::shared_ptr<const std::string> whole, startTag, endTag;
        bool split = false;
        std::vector<Node> children;
    };

    void write (Node& node, const juce::ValueTree& element, int depth, BackgroundWriter::Pieces& pieces);
    void writeWhole (Node& node, int depth, BackgroundWriter::Pieces& pieces);
    void writeSplit (Node& node, int depth, BackgroundWriter::Pieces& pieces);
    Node* forgetTextOf (const juce::ValueTree& element);

    void valueTreePropertyChanged (juce::ValueTree& element, const juce::Identifier&) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree& parent, int, int) override;
    void valueTreeRedirected (juce::ValueTree&) override;

    juce::ValueTree& document;
    Node root;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DocumentText)
};
