/*
 * Checks NumberParser. For integers, it skips leading blanks, reads an optional sign and digits,
 * and stops at the first other character. For floats, it gives zero for text that no finite float
 * holds. It also converts var tree values to int64, float and bool. The random test compares the
 * fast path for plain decimals bit for bit with the framework's parser.
 */
#include "core/NumberParser.h"

#include <gtest/gtest.h>

// Values outside the target type give 0, not a clamped value. "2147483648" is 2147483648 as int64
// but 0 as int, and "9223372036854775808" is 0 for both. The sign must be followed directly by
// digits, so "- 5" is 0.
TEST (NumberParserTest, integersReadSignAndDigitsAfterBlanksAndGiveZeroForNoOrAbsurdNumbers)
{
    const struct
    {
        const char* text;
        juce::int64 asInt64;
        int asInt;
    } cases[] = {
        { "1920", 1920, 1920 },
        { "  -42", -42, -42 },
        { "+7", 7, 7 },
        { "\t12px", 12, 12 },
        { "3.9", 3, 3 },
        { "", 0, 0 },
        { "abc", 0, 0 },
        { "-", 0, 0 },
        { "- 5", 0, 0 },
        { "1784373714049", 1784373714049, 0 },
        { "2147483647", 2147483647, 2147483647 },
        { "-2147483648", -2147483648LL, std::numeric_limits<int>::min() },
        { "2147483648", 2147483648LL, 0 },
        { "9223372036854775807", std::numeric_limits<juce::int64>::max(), 0 },
        { "-9223372036854775808", std::numeric_limits<juce::int64>::min(), 0 },
        { "9223372036854775808", 0, 0 },
        { "99999999999999999999999999", 0, 0 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (NumberParser::parseInt64 (c.text), c.asInt64) << c.text;
        EXPECT_EQ (NumberParser::parseInt (c.text), c.asInt) << c.text;
    }
}

// "12abc" reads 12. NaN, infinities and values beyond float range, such as "1e39" and "3.5e38",
// give 0, while "3.40282346638529e38" rounds to the largest float.
TEST (NumberParserTest, decimalsUseTheFrameworkParserAndGiveZeroForWhatNoFloatHolds)
{
    const struct
    {
        const char* text;
        float expected;
    } cases[] = {
        { "1.5", 1.5f },
        { " -1.57077", -1.57077f },
        { "1e3", 1000.0f },
        { "12abc", 12.0f },
        { "", 0.0f },
        { "x", 0.0f },
        { "nan", 0.0f },
        { "-inf", 0.0f },
        { "1e39", 0.0f },
        { "1e-999", 0.0f },
        { "1e99999999999999999999", 0.0f },
        { "1e-99999999999999999999", 0.0f },
        { "3.4e38", 3.4e38f },
        { "3.40282346638529e38", std::numeric_limits<float>::max() },
        { "3.5e38", 0.0f },
    };

    for (const auto& c : cases)
        EXPECT_EQ (NumberParser::parseFloat (c.text), c.expected) << c.text;
}

// Plain decimals take a faster way to the same result.
TEST (NumberParserTest, decimalsOfEveryLengthReadAsTheFrameworkReadsThem)
{
    // A fixed seed makes any failing text come back on the next run.
    juce::Random random (7);

    for (int i = 0; i < 20000; ++i)
    {
        juce::String text (random.nextBool() ? "-" : "");
        const auto numDigits = 1 + random.nextInt (22);
        // Ranges from -1 to numDigits. A value of -1 means no point, 0 puts the point before the
        // first digit, and numDigits puts it after the last. For example, 3 digits with point 3
        // gives "123.".
        const auto point = random.nextInt (numDigits + 2) - 1;

        for (int d = 0; d < numDigits; ++d)
        {
            if (d == point)
                text << ".";

            // Zeros often, where they count or not as significant digits.
            text << (random.nextInt (3) == 0 ? 0 : random.nextInt (10));
        }

        if (point == numDigits)
            text << ".";

        // The expectation goes through the framework's double parser and then toFloat, so the fast
        // path must round to float exactly as that two-step route does.
        const auto expected = NumberParser::toFloat (juce::CharacterFunctions::getDoubleValue (text.getCharPointer()));
        const auto actual = NumberParser::parseFloat (text);
        // memcmp compares the bits, so -0 against 0 counts as a mismatch, where a float comparison
        // would treat them as equal.
        EXPECT_EQ (std::memcmp (&actual, &expected, sizeof (float)), 0)
            << text << ": " << actual << " for " << expected;
    }
}

TEST (NumberParserTest, treeValuesAcceptTypedValuesAndText)
{
    // Numbers and numeric text both convert. A double far outside the int64 range and a void var
    // give 0.
    EXPECT_EQ (NumberParser::toInt64 (juce::var (juce::int64 (1) << 40)), juce::int64 (1) << 40);
    EXPECT_EQ (NumberParser::toInt64 (juce::var ("-12")), -12);
    EXPECT_EQ (NumberParser::toInt64 (juce::var (1e300)), 0);
    EXPECT_EQ (NumberParser::toInt64 (juce::var()), 0);

    EXPECT_EQ (NumberParser::toFloat (juce::var (0.25)), 0.25f);
    EXPECT_EQ (NumberParser::toFloat (juce::var ("0.25")), 0.25f);
    EXPECT_EQ (NumberParser::toFloat (juce::var (std::numeric_limits<double>::quiet_NaN())), 0.0f);
    EXPECT_EQ (NumberParser::toFloat (juce::var()), 0.0f);

    // The cases show true for non-zero numbers, "true" in any case and "yes" with surrounding
    // blanks; "y", "no", "abc" and empty text are false.
    for (const auto* text : { "1", "-3", "true", "TRUE", " yes ", "Yes" })
        EXPECT_TRUE (NumberParser::toBool (juce::var (text))) << text;

    for (const auto* text : { "0", "", "false", "no", "y", "abc" })
        EXPECT_FALSE (NumberParser::toBool (juce::var (text))) << text;

    EXPECT_TRUE (NumberParser::toBool (juce::var (true)));
    EXPECT_FALSE (NumberParser::toBool (juce::var()));
}
