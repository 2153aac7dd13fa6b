#pragma once

#include <juce_core/juce_core.h>

/** References in attribute values and text ("&amp;", "&#233;"), read as the framework's XML
    parser reads them: the five named entities in any letter case, any other name standing for
    itself, and character numbers of up to 8 hex or 12 decimal digits, where the digit past the
    last is dropped.

    The framework reads a malformed reference on past the end of its value or text, so files
    holding one are refused (see areWellFormed) rather than read some other way.
*/
class XmlReferences
{
public:
    /** True when every "&" starts a name or a decimal or hexadecimal number ended by ";". */
    static bool areWellFormed (const char* text);

    /** True when the "&" at the start of the text starts a name or a decimal or hexadecimal
        number ended by ";". */
    static bool isWholeReference (const char* ampersand);

    /** An attribute value as the framework's parser gives it. Never longer than as written. */
    static juce::String decodeValue (const char* valueAsWritten);

    /** Text between markup as the framework's parser gives it: references decoded, and line
        ends, CR LF or a lone CR, made LF. */
    static void appendText (const char* textAsWritten, juce::MemoryOutputStream& out);
};
