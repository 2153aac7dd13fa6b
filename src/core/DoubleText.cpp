/*
 * write picks one of four forms: the text of a juce::var for infinity and NaN, scientific with 15
 * digits after the point at or beyond 1e6 or at or below 1e-5, one decimal for whole numbers, and
 * otherwise fixed with decimalPlacesFor digits. Scientific and fixed fractions then pass through
 * shorten, which cuts padding out in place and returns the new end.
 */
#include "DoubleText.h"

#include <charconv>
#include <cstring>

namespace
{
    // As the framework picks them: enough digits for a double, fewer as the number grows.
    int decimalPlacesFor (double magnitude)
    {
        // For example, 0.05 gives 17 places, 250 gives 13 and 12345 gives 11; only magnitudes
        // between 1e-5 and 1e6 get here.
        if (magnitude < 1.0)
        {
            if (magnitude >= 1.0e-3)
            {
                if (magnitude >= 1.0e-1)
                    return 16;

                return magnitude >= 1.0e-2 ? 17 : 18;
            }

            return magnitude >= 1.0e-4 ? 19 : 20;
        }

        if (magnitude < 1.0e3)
        {
            if (magnitude < 1.0e1)
                return 15;

            return magnitude < 1.0e2 ? 14 : 13;
        }

        if (magnitude < 1.0e4)
            return 12;

        return magnitude < 1.0e5 ? 11 : 10;
    }

    char* writeFormatted (double value, char* buffer, std::chars_format format, int precision)
    {
        return std::to_chars (buffer, buffer + DoubleText::maximumLength, value, format, precision).ptr;
    }

    // The pieces kept are moved down over those dropped; they never overlap wrongly, as each
    // lands at or before where it was.
    char* join (char* out, const char* from, const char* to)
    {
        const auto length = (size_t) (to - from);
        std::memmove (out, from, length);
        return out + length;
    }
}

char* DoubleText::write (double value, char* buffer)
{
    if (! std::isfinite (value))
    {
        const auto text = juce::var (value).toString();
        return join (buffer, text.toRawUTF8(), text.toRawUTF8() + text.getNumBytesAsUTF8());
    }

    const auto magnitude = std::abs (value);

    // Zero falls here too: "0.000000000000000e+00" shortens to "0.0".
    if (magnitude >= 1.0e6 || magnitude <= 1.0e-5)
        return shorten (buffer, writeFormatted (value, buffer, std::chars_format::scientific, 15));

    // The magnitude is below 1e6 here, so the cast cannot overflow; 3.0 becomes "3.0".
    if ((double) (int) value == value)
        return writeFormatted (value, buffer, std::chars_format::fixed, 1);

    return shorten (buffer, writeFormatted (value, buffer, std::chars_format::fixed, decimalPlacesFor (magnitude)));
}

/** Drops the trailing zeros of the fraction (keeping one digit after the point) and the sign
    and leading zeros of the exponent, exactly as the framework does after formatting. */
char* DoubleText::shorten (char* start, char* end)
{
    auto trimStart = end, trimEnd = end, exponentTrimStart = end, exponentTrimEnd = end;
    char current = '\0';

    for (auto c = end - 1; c > start; --c)
    {
        current = *c;

        if (current == '0' && c + 1 == trimStart)
        {
            --trimStart;
        }
        else if (current == '.')
        {
            // Keeps one zero after the point, so 2e6 is written as "2.0e6".
            if (trimStart == c + 1 && trimStart != end && *trimStart == '0')
                ++trimStart;

            break;
        }
        else if (current == 'e' || current == 'E')
        {
            auto next = c + 1;

            if (next != end)
            {
                // A minus sign is kept, while a plus sign and the zeros after it are dropped, so
                // "e-06" becomes "e-6" and "e+07" becomes "e7".
                if (*next == '-')
                    ++next;

                exponentTrimStart = next;

                if (next != end && *next == '+')
                    ++next;

                exponentTrimEnd = next;
            }

            while (next != end && *next++ == '0')
                exponentTrimEnd = next;

            // An exponent of only zeros is dropped along with its "e".
            if (exponentTrimEnd == end)
                exponentTrimStart = c;

            // Trimming of the fraction starts over at the "e", since the zeros before it end the
            // mantissa.
            trimStart = c;
            trimEnd = trimStart;
        }
    }

    // Zeros count only once the point was reached, so a text without a point keeps them; with
    // nothing to drop, the text stays as it is.
    if (! ((trimStart != trimEnd && current == '.') || exponentTrimStart != exponentTrimEnd))
        return end;

    if (trimStart == trimEnd)
        return join (join (start, start, exponentTrimStart), exponentTrimEnd, end);

    if (exponentTrimStart == exponentTrimEnd)
        return join (join (start, start, trimStart), trimEnd, end);

    // The two cuts touch when the whole exponent goes, as in "0.0", so one join is enough.
    if (trimEnd == exponentTrimStart)
        return join (join (start, start, trimStart), exponentTrimEnd, end);

    return join (join (join (start, start, trimStart), trimEnd, exponentTrimStart), exponentTrimEnd, end);
}
