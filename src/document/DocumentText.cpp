#include "DocumentText.h"

#include "core/PackedSlices.h"
#include "core/XmlTextWriter.h"

namespace
{
    // The root and its children hold everything else: they are always split.
    constexpr int firstDepthKeptWhole = 2;

    template <typename Write>
    std::shared_ptr<const std::string> makeLine (Write&& write)
    {
        auto text = std::make_shared<std::string>();
        write (*text);
        text->append (XmlTextWriter::newLine);
        return text;
    }

    // The framework writes a child of empty type, a text node, on the line of its neighbours:
    // such an element has no lines of its children to split into. Packed slices have no nodes
    // to keep the text of.
    bool canSplit (const juce::ValueTree& element)
    {
        if (element.getNumChildren() == 0 || element.hasProperty (IDs::packedSlices))
            return false;

        for (const auto& child : element)
            if (child.getType().isNull())
                return false;

        return true;
    }
}

DocumentText::DocumentText (juce::ValueTree& documentToFollow) : document (documentToFollow)
{
    document.addListener (this);
}

DocumentText::~DocumentText()
{
    document.removeListener (this);
}

BackgroundWriter::Pieces DocumentText::snapshot()
{
    BackgroundWriter::Pieces pieces;
    pieces.push_back (makeLine (
        [] (std::string& text)
        {
            text.append (XmlTextWriter::declaration);
            text.append (XmlTextWriter::newLine);
        }));

    write (root, document, 0, pieces);
    return pieces;
}

// Each element's text is followed by its line end, which the framework writes after the
// root element too.
void DocumentText::write (Node& node, const juce::ValueTree& element, int depth, BackgroundWriter::Pieces& pieces)
{
    if (node.element != element)
        node = Node { element, {}, {}, {}, false, {} };

    if (depth >= firstDepthKeptWhole && ! node.split)
        writeWhole (node, depth, pieces);
    else if (canSplit (element))
        writeSplit (node, depth, pieces);
    else
        pieces.push_back (makeLine ([&] (std::string& text) { XmlTextWriter::writeElement (element, depth, text); }));
}

void DocumentText::writeWhole (Node& node, int depth, BackgroundWriter::Pieces& pieces)
{
    if (node.whole == nullptr)
    {
        node.whole = makeLine ([&] (std::string& text) { XmlTextWriter::writeElement (node.element, depth, text); });
        node.split = node.whole->size() > largestWholePiece && canSplit (node.element);
    }

    pieces.push_back (node.whole);
}

void DocumentText::writeSplit (Node& node, int depth, BackgroundWriter::Pieces& pieces)
{
    if (node.startTag == nullptr)
        node.startTag =
            makeLine ([&] (std::string& text) { XmlTextWriter::writeStartTag (node.element, depth, text); });

    if (node.endTag == nullptr)
        node.endTag = makeLine ([&] (std::string& text) { XmlTextWriter::writeEndTag (node.element, depth, text); });

    pieces.push_back (node.startTag);
    node.children.resize ((size_t) node.element.getNumChildren());

    for (int i = 0; i < node.element.getNumChildren(); ++i)
        write (node.children[(size_t) i], node.element.getChild (i), depth + 1, pieces);

    pieces.push_back (node.endTag);
}

// The node of the element, when the cache reaches down to it, after forgetting the whole text
// of the element and of every element around it. A node that no longer matches its element is
// made again on the next snapshot anyway.
DocumentText::Node* DocumentText::forgetTextOf (const juce::ValueTree& element)
{
    std::vector<int> indexes;

    for (auto child = element; child != document; child = child.getParent())
    {
        const auto parent = child.getParent();

        if (! parent.isValid())
            return nullptr;

        indexes.push_back (parent.indexOf (child));
    }

    auto* node = &root;
    node->whole.reset();

    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index)
    {
        if ((size_t) *index >= node->children.size())
            return nullptr;

        node = &node->children[(size_t) *index];
        node->whole.reset();
    }

    return node;
}

void DocumentText::valueTreePropertyChanged (juce::ValueTree& element, const juce::Identifier&)
{
    if (auto* node = forgetTextOf (element))
        node->startTag.reset();
}

void DocumentText::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    auto* node = forgetTextOf (parent);
    const auto index = (size_t) parent.indexOf (child);

    if (node != nullptr && index <= node->children.size())
        node->children.insert (node->children.begin() + (std::ptrdiff_t) index, Node {});
}

void DocumentText::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int index)
{
    auto* node = forgetTextOf (parent);

    if (node != nullptr && (size_t) index < node->children.size())
        node->children.erase (node->children.begin() + index);
}

void DocumentText::valueTreeChildOrderChanged (juce::ValueTree& parent, int, int)
{
    if (auto* node = forgetTextOf (parent))
        node->children.clear();
}

void DocumentText::valueTreeRedirected (juce::ValueTree&)
{
    root = {};
}
