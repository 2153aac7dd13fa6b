#include "NumberParser.h"

#include <charconv>
#include <optional>

namespace
{
    bool isAsciiDigit (juce::juce_wchar c)
    {
        return c >= '0' && c <= '9';
    }

    template <typename IntType>
    IntType parseInteger (juce::StringRef text)
    {
        auto p = text.text.findEndOfWhitespace();
        const bool negative = *p == '-';

        if (*p == '-' || *p == '+')
            ++p;

        using Unsigned = juce::uint64;
        const auto limit = (Unsigned) std::numeric_limits<IntType>::max() + (negative ? 1u : 0u);
        Unsigned magnitude = 0;

        for (; isAsciiDigit (*p); ++p)
        {
            const auto digit = (Unsigned) (*p - '0');

            if (magnitude > (limit - digit) / 10)
                return 0;

            magnitude = magnitude * 10 + digit;
        }

        if (! negative || magnitude == 0)
            return (IntType) magnitude;

        // Written so that the most negative value does not overflow on its way.
        return (IntType) (-(IntType) (magnitude - 1) - 1);
    }

#if ! (JUCE_MINGW || JUCE_ANDROID)
    // A decimal of the plain form "-12.5" whose significant digits the framework's parser keeps
    // all of. Where that parser ends in the C library's strtod, its result is then the correctly
    // rounded double, which from_chars gives without the copy and the slower parse. Its own
    // arithmetic on MinGW may differ in the last digit, so it decides there.
    std::optional<double> parsePlainDecimal (const char* text)
    {
        constexpr int maxSignificantDigits = 18;
        auto p = text + (*text == '-' ? 1 : 0);
        int digits = 0, significantDigits = 0;
        bool pointFound = false;

        for (;; ++p)
        {
            if (isAsciiDigit (*p))
            {
                ++digits;

                // As the framework counts: the zeros leading the whole part are not significant.
                if (pointFound || significantDigits > 0 || *p != '0')
                    ++significantDigits;
            }
            else if (*p == '.' && ! pointFound)
            {
                pointFound = true;
            }
            else
            {
                break;
            }
        }

        if (*p != 0 || digits == 0 || significantDigits > maxSignificantDigits)
            return {};

        // The framework drops leading zeros before it parses, and its parse of a bare "-" gives +0.
        if (significantDigits == 0)
            return 0.0;

        double value = 0;
        const auto [end, error] = std::from_chars (text, p, value);

        if (error != std::errc() || end != p)
            return {};

        return value;
    }
#endif

    // The framework's parser accumulates the exponent in an int without a bound. An exponent
    // of ten or more significant digits puts the number far outside the float range anyway.
    bool hasOverlongExponent (juce::StringRef text)
    {
        auto p = text.text.findEndOfWhitespace();

        if (*p == '-' || *p == '+')
            ++p;

        while (isAsciiDigit (*p) || *p == '.')
            ++p;

        if (*p != 'e' && *p != 'E')
            return false;

        ++p;

        if (*p == '-' || *p == '+')
            ++p;

        while (*p == '0')
            ++p;

        int digits = 0;

        for (; isAsciiDigit (*p); ++p)
            if (++digits > 9)
                return true;

        return false;
    }
}

juce::int64 NumberParser::parseInt64 (juce::StringRef text)
{
    return parseInteger<juce::int64> (text);
}

int NumberParser::parseInt (juce::StringRef text)
{
    return parseInteger<int> (text);
}

float NumberParser::parseFloat (juce::StringRef text)
{
#if ! (JUCE_MINGW || JUCE_ANDROID)
    if (const auto value = parsePlainDecimal (text.text.getAddress()))
        return toFloat (*value);
#endif

    if (hasOverlongExponent (text))
        return 0.0f;

    return toFloat (juce::CharacterFunctions::getDoubleValue (text.text));
}

float NumberParser::toFloat (double value)
{
    // Halfway between the largest float and the next power of two: anything below it rounds to
    // a finite float. The largest float, saved as decimal text, reads back a little above itself.
    static const auto limit = std::ldexp (1.0, 128) - std::ldexp (1.0, 103);

    if (! std::isfinite (value) || std::abs (value) >= limit)
        return 0.0f;

    return (float) value;
}

juce::int64 NumberParser::toInt64 (const juce::var& value)
{
    if (value.isString())
        return parseInt64 (value.toString());

    if (value.isDouble())
    {
        const auto number = (double) value;
        const auto limit = (double) std::numeric_limits<juce::int64>::max();
        return std::isfinite (number) && std::abs (number) < limit ? (juce::int64) number : 0;
    }

    return (juce::int64) value;
}

bool NumberParser::toBool (const juce::var& value)
{
    if (! value.isString())
        return (bool) value;

    const auto text = value.toString().trim();
    return parseInt64 (text) != 0 || text.equalsIgnoreCase ("true") || text.equalsIgnoreCase ("yes");
}

float NumberParser::toFloat (const juce::var& value)
{
    if (value.isString())
        return parseFloat (value.toString());

    return toFloat ((double) value);
}
