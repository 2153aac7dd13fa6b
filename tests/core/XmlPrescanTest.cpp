#include "core/XmlPrescan.h"

#include <gtest/gtest.h>

namespace
{
    struct Findings
    {
        bool utf8, nonAscii, ampersand;
        size_t length;
        XmlRefusal markup;

        bool operator== (const Findings& other) const
        {
            return utf8 == other.utf8 && nonAscii == other.nonAscii && ampersand == other.ampersand
                   && length == other.length && markup == other.markup;
        }
    };

    // The bytes passed on in parts ending at the given sizes, then all at once; the text keeps
    // its terminating zero beyond the size.
    Findings prescan (std::string text, std::initializer_list<size_t> parts = {})
    {
        XmlPrescan prescan;

        for (auto available : parts)
            prescan.scan (text.data(), juce::jmin (available, text.size()), false);

        prescan.scan (text.data(), text.size(), true);
        auto markup = XmlRefusal::notText;

        if (prescan.isUtf8())
        {
            text[prescan.getTextLength()] = 0;
            const char* documentElement = nullptr;
            markup = prescan.checkMarkup (text.data(), documentElement);
        }

        return { prescan.isUtf8(), prescan.hasNonAscii(), prescan.hasAmpersand(), prescan.getTextLength(), markup };
    }
}

// Files are prescanned a part at a time as they are read: every cut between parts, inside a
// character, a run of them or a "<?", gives what the whole text at once gives, and that
// judges UTF-8 as the framework does, but for characters written in more bytes than they need.
TEST (XmlPrescanTest, partsGiveWhatTheWholeGives)
{
    const char* pieces[] = { "<a>",         "</a>",         "<b x=\"1\"/>",     "<?pi?>",    "<!-- c -->",
                             "caf\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "&amp;",     " \r\n\t",
                             "\x80",        "\xc3",         "\xf4\x90\x80\x80", "plain text" };
    juce::Random random (11);

    for (int i = 0; i < 3000; ++i)
    {
        std::string text = "<root>";

        for (int n = random.nextInt (40); --n >= 0;)
            text += pieces[random.nextInt (juce::numElementsInArray (pieces))];

        // Long stretches of ASCII, which are read many bytes at once.
        text += std::string ((size_t) random.nextInt (200), ' ') + "</root>";

        if (random.nextInt (10) == 0)
            text.insert ((size_t) random.nextInt ((int) text.size()), 1, '\0');

        const auto whole = prescan (text);
        const auto firstZero = std::min (text.find ('\0'), text.size());
        EXPECT_EQ (whole.utf8, juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size())) << text;

        if (whole.utf8)
        {
            EXPECT_EQ (whole.length, firstZero) << text;
        }

        for (int cut = 0; cut < 5; ++cut)
        {
            const auto a = (size_t) random.nextInt ((int) text.size() + 1);
            const auto b = a + (size_t) random.nextInt (70);
            EXPECT_TRUE (prescan (text, { a, b, b + 1 }) == whole) << text << " cut at " << a << ", " << b;
        }
    }
}

TEST (XmlPrescanTest, refusesCharactersWrittenInMoreBytesThanTheyNeed)
{
    for (const auto* overlong : { "\xc0\xa2", "\xc1\xbf", "\xe0\x80\xa2", "\xe0\x9f\xbf", "\xf0\x80\x80\xa2" })
    {
        const auto text = "<r a=\"" + std::string (overlong) + "\"/>";
        ASSERT_TRUE (juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size())) << text;
        EXPECT_FALSE (prescan (text).utf8) << text;
    }

    for (const auto* shortest : { "\xc2\x80", "\xe0\xa0\x80", "\xf0\x90\x80\x80", "\xed\xa0\x80" })
        EXPECT_TRUE (prescan ("<r a=\"" + std::string (shortest) + "\"/>").utf8) << shortest;
}

TEST (XmlPrescanTest, findsTheDocumentElementAndCountsWhatFollowsIt)
{
    const std::pair<const char*, XmlRefusal> cases[] = {
        { "<?xml version=\"1.0\"?><!-- a --><?pi?>\n<!DOCTYPE r SYSTEM \"r.dtd\"><!-- b --><r/>", XmlRefusal::none },
        { "<!DOCTYPE r [<!ELEMENT r ANY>]><r/>", XmlRefusal::notWellFormed },
        { "<?>?><r/>", XmlRefusal::notWellFormed },
        { "<r><?pi?></r>", XmlRefusal::processingInstruction },
        { "<r/><!-- <?pi?> -->", XmlRefusal::processingInstruction },
        { "<r a=\"&amp;<?\"/>", XmlRefusal::processingInstruction },
        { "<!-- open", XmlRefusal::cutOff },
        { "<?xml version=", XmlRefusal::cutOff },
        { "<!DOCTYPE r [", XmlRefusal::cutOff },
        { "<", XmlRefusal::cutOff },
        { "x<r/>", XmlRefusal::notWellFormed },
        { "<!DOCTYPE r><!DOCTYPE r><r/>", XmlRefusal::notWellFormed },
        { "< r/>", XmlRefusal::notWellFormed },
        { "<1/>", XmlRefusal::none },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (prescan (text).markup, expected) << text;
}
