#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <string>
#include <string_view>

/** Writes a tree as XML text straight from its nodes: byte for byte what
    tree.createXml()->writeTo (stream) writes in the framework's default format, without the
    XmlElements in between.

    The format: the declaration and a blank line; every element on a line of its own, indented
    by two spaces a level; before an attribute, a new line indented to just past the tag name
    once the attributes since the line's start take more than 60 bytes; CR LF line ends, one
    after the root element too. Property values are turned into text and escaped as the
    framework does it. The rare trees only a hand-edited file brings in (a repeated attribute,
    a base64 attribute read as binary data) go through the framework's own conversion. A node
    of empty type, which only code can make, is written as the framework writes a text
    element: the escaped text of its "text" property, on the line of what comes before and
    after it. A step's packed slices (see PackedSlices) are written as the elements they stand
    for, after its children, as if they were its last children.

    Pieces: writeElement writes any subtree on its own, writeStartTag and writeEndTag the lines
    around the children of an element that has children, so that a caller can keep the text of
    subtrees that did not change and join it to the rest. A piece is one or more whole lines
    without the line end after its last one: the line ends go between the pieces. For every
    element e with children, none of them of empty type, and no packed slices:

        writeElement (e, depth) == writeStartTag (e, depth) + newLine
                                   + writeElement (child, depth + 1) + newLine  (each child in order)
                                   + writeEndTag (e, depth)

    and the whole document is

        writeDocument (root) == declaration + newLine + newLine + writeElement (root, 0) + newLine

    Every function appends to the string it is given. A string kept from one write to the next
    (cleared, not freed) spares the growth and the first touch of new memory, a good part of
    the time for a large document. The functions keep no state between calls: they can run on
    any thread, as long as nothing changes the tree while it is being written.
*/
class XmlTextWriter
{
public:
    /** The first line of every document; a blank line follows it. */
    static constexpr std::string_view declaration { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" };

    /** The line end, also the one after the root element. */
    static constexpr std::string_view newLine { "\r\n" };

    /** Appends the whole document: declaration, blank line, root element and the last line end. */
    static void writeDocument (const juce::ValueTree& root, std::string& out);

    /** Appends an element and its subtree, indented for the given nesting depth (the root's is
        0), with no line end before or after it. */
    static void writeElement (const juce::ValueTree& element, int depth, std::string& out);

    /** Appends the first line(s) of an element that has children: the indentation and the start
        tag with its attributes. */
    static void writeStartTag (const juce::ValueTree& element, int depth, std::string& out);

    /** Appends the last line of an element that has children: the indentation and the end tag. */
    static void writeEndTag (const juce::ValueTree& element, int depth, std::string& out);
};
