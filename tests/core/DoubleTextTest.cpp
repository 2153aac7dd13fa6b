/*
 * Checks DoubleText::write, which writes a double into a caller's buffer and returns its length,
 * against the text juce::var gives for the same value. One test covers chosen values: signed
 * zeros, values either side of where the exponent notation starts, int limits, double extremes,
 * subnormals, infinities and NaN. The other test compares 100000 random draws of three kinds each.
 */
#include "core/DoubleText.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace
{
    // The buffer has maximumLength bytes, and the length that write returns bounds the string.
    std::string textOf (double value)
    {
        char buffer[DoubleText::maximumLength];
        return { buffer, DoubleText::write (value, buffer) };
    }

    std::string frameworkTextOf (double value)
    {
        // juce::var's text is the reference that every expectation compares against.
        return juce::var (value).toString().toStdString();
    }
}

TEST (DoubleTextTest, writesEveryKindOfNumberAsTheFrameworkDoes)
{
    const double values[] = { 0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              5.0,
                              999999.0,
                              1.0e6,
                              -1.0e6,
                              1.5e6,
                              1.0e-5,
                              1.5e-5,
                              9.99e-6,
                              0.1,
                              0.5,
                              0.25,
                              1.0 / 3.0,
                              2.0 / 3.0,
                              123.456,
                              -123.456,
                              1920.5,
                              0.001,
                              0.0099999,
                              12345.678901234,
                              99999.99999999,
                              2147483647.0,
                              -2147483648.0,
                              4294967296.5,
                              1.0e300,
                              -1.0e-300,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::epsilon(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN() };

    for (auto value : values)
        EXPECT_EQ (textOf (value), frameworkTextOf (value)) << frameworkTextOf (value);
}

TEST (DoubleTextTest, writesRandomNumbersOfEveryMagnitudeAsTheFrameworkDoes)
{
    // A fixed seed makes any failing value come back on the next run.
    std::mt19937_64 random (20261213);
    std::uniform_int_distribution<int> exponent (-12, 12);
    std::uniform_real_distribution<double> mantissa (-10.0, 10.0);
    std::uniform_int_distribution<int> pixels (-40000, 40000);
    std::uniform_int_distribution<std::uint64_t> bits;

    for (int i = 0; i < 100000; ++i)
    {
        // Coordinates as setups hold them, numbers of every size, and any bit pattern at all.
        const auto coordinate = pixels (random) / 8.0;
        // Spreads the values over magnitudes from about 1e-12 to 1e13, with either sign.
        const auto scaled = mantissa (random) * std::pow (10.0, exponent (random));
        const auto pattern = bits (random);
        double anything;
        // memcpy turns random bits into a double without undefined behaviour. This reaches NaN
        // payloads, infinities and subnormals.
        std::memcpy (&anything, &pattern, sizeof (anything));

        for (auto value : { coordinate, scaled, anything })
            ASSERT_EQ (textOf (value), frameworkTextOf (value)) << frameworkTextOf (value);
    }
}
