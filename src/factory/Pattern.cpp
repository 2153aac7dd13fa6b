/*
 * Turns a pattern into a tree of Parameter children, each holding an id, a type tag and a value,
 * and reads such a tree back. Reading starts from the default pattern, parses numbers and flags
 * through NumberParser, and clamps block and repeat before returning.
 */
#include "Pattern.h"

#include "core/IDs.h"
#include "core/NumberParser.h"

namespace
{
    // A fold into more steps than a sequence can hold shows nothing more, and a hand-edited
    // value of billions would otherwise build billions of steps.
    constexpr int maxRepeat = 1024;

    juce::ValueTree createParameter (const juce::String& id, const juce::String& type, const juce::var& value)
    {
        juce::ValueTree parameter (IDs::Parameter);
        parameter.setProperty (IDs::id, id, nullptr);
        parameter.setProperty (IDs::type, type, nullptr);
        parameter.setProperty (IDs::value, value, nullptr);
        return parameter;
    }

    int toInt (const juce::var& value)
    {
        // Integers are parsed from the value's text, so a number stored as a string and one stored
        // as an int read the same.
        return NumberParser::parseInt (value.toString());
    }
}

bool Pattern::operator== (const Pattern& other) const
{
    // All eight fields take part, so a pattern that is written and read back compares equal only
    // if clamping changed nothing.
    return grain == other.grain && flipX == other.flipX && flipY == other.flipY && repeat == other.repeat
           && block == other.block && mirrorX == other.mirrorX && mirrorY == other.mirrorY && random == other.random;
}

juce::ValueTree Pattern::toValueTree() const
{
    juce::ValueTree tree (IDs::Pattern);
    // The children go in a fixed order, but reading matches them by id, so their order in the tree
    // does not matter.
    tree.appendChild (createParameter ("grain", "i", grain), nullptr);
    tree.appendChild (createParameter ("flipX", "b", flipX), nullptr);
    tree.appendChild (createParameter ("flipY", "b", flipY), nullptr);
    tree.appendChild (createParameter ("repeat", "i", repeat), nullptr);
    tree.appendChild (createParameter ("block", "i", block), nullptr);
    tree.appendChild (createParameter ("mirrorX", "b", mirrorX), nullptr);
    tree.appendChild (createParameter ("mirrorY", "b", mirrorY), nullptr);
    tree.appendChild (createParameter ("random", "b", random), nullptr);
    return tree;
}

Pattern Pattern::fromValueTree (const juce::ValueTree& tree)
{
    // Fields whose id is absent keep their default, and when an id appears twice the later child
    // wins.
    Pattern pattern;

    // Every child counts as a parameter, whatever its type; "type" is never read.
    for (const auto& parameter : tree)
    {
        const auto id = parameter[IDs::id].toString();
        const auto& value = parameter[IDs::value];

        // Children with an unknown id are skipped.
        if (id == "grain")
            pattern.grain = toInt (value);
        else if (id == "flipX")
            pattern.flipX = NumberParser::toBool (value);
        else if (id == "flipY")
            pattern.flipY = NumberParser::toBool (value);
        else if (id == "repeat")
            pattern.repeat = toInt (value);
        else if (id == "block")
            pattern.block = toInt (value);
        else if (id == "mirrorX")
            pattern.mirrorX = NumberParser::toBool (value);
        else if (id == "mirrorY")
            pattern.mirrorY = NumberParser::toBool (value);
        else if (id == "random")
            pattern.random = NumberParser::toBool (value);
    }

    // A block below 1 would merge nothing and never get through the walk.
    pattern.block = juce::jmax (1, pattern.block);
    // Only an upper bound is applied here: a repeat of 5000 becomes 1024, while smaller values
    // pass through unchanged.
    pattern.repeat = juce::jmin (pattern.repeat, maxRepeat);
    return pattern;
}
