#include "SetupReadings.h"

#include "core/XmlLimits.h"
#include "support/HostSetupWriter.h"

#include <optional>

// Files from outside the program may be anything: what cannot be a real setup is refused with
// its reason, and gives no preset, no screens and the default size, as today's readers give.
namespace
{
    void expectNothingRead (const HostSetupFile& setup)
    {
        EXPECT_TRUE (setup.getPresetName().isEmpty());
        EXPECT_TRUE (setup.getScreens().isEmpty());
        EXPECT_EQ (setup.getCompositionSize(), SetupReader::defaultCompositionSize);
    }

    std::string repeated (const char* text, size_t times)
    {
        std::string result;
        result.reserve (std::strlen (text) * times);

        for (size_t i = 0; i < times; ++i)
            result += text;

        return result;
    }

    std::string nested (int depth)
    {
        return repeated ("<a>", (size_t) depth) + repeated ("</a>", (size_t) depth);
    }
}

TEST (HostSetupFileRefusalTest, refusesWhatNoRealSetupIsWithItsReason)
{
    const struct
    {
        const char* name;
        std::string bytes;
        XmlRefusal expected;
        std::optional<bool> refusedToday; // unasked where the framework takes too long
    } cases[] = {
        { "an empty file", "", XmlRefusal::empty, true },
        { "only a byte order mark", "\xef\xbb\xbf", XmlRefusal::empty, true },
        { "white space only", " \r\n\t", XmlRefusal::cutOff, true },
        { "cut off in the declaration", "<?xml version=", XmlRefusal::cutOff, true },
        { "cut off before its last end tag", "<ScreenSetup><screens><Screen/></screens>", XmlRefusal::cutOff, true },
        { "cut off in a tag", "<ScreenSetup><screens><Screen name=\"A", XmlRefusal::cutOff, true },
        { "nested as deep as the limit", nested (XmlLimits::maxDepth), XmlRefusal::none, false },
        { "nested one level deeper", nested (XmlLimits::maxDepth + 1), XmlRefusal::tooDeep, true },
        { "nested 300 deep in a setup", "<ScreenSetup>" + nested (299) + "</ScreenSetup>", XmlRefusal::tooDeep, true },
        // A reference makes the parse check every node, nesting included.
        { "a reference, nested as deep as the limit", "<a b=\"&amp;\">" + nested (XmlLimits::maxDepth - 1) + "</a>",
          XmlRefusal::none, false },
        { "a reference, nested one level deeper", "<a b=\"&amp;\">" + nested (XmlLimits::maxDepth) + "</a>",
          XmlRefusal::tooDeep, true },
        { "an instruction in the document element", "<ScreenSetup><?pi data?></ScreenSetup>",
          XmlRefusal::processingInstruction, true },
        { "an instruction after it", "<ScreenSetup/><?pi?>", XmlRefusal::processingInstruction, true },
        { "not XML", "Screens: 4", XmlRefusal::notWellFormed, true },
        { "text before the document element", "junk<ScreenSetup/>", XmlRefusal::notWellFormed, true },
        { "a second document type", "<!DOCTYPE a><!DOCTYPE a><a/>", XmlRefusal::notWellFormed, true },
        // Found by fuzzing: pugixml read this document type to the end of the file.
        { "a document type after the document element",
          "<r/><!DOCTYPEa=\"->b>d=\"e\"?><f<![CDATA[g=\"h\" i<!DOCTYPEj=\"->k", XmlRefusal::notWellFormed, true },
        // Found by fuzzing: a quote in a document type, where pugixml and the framework part.
        { "a document type with a quote", "<!DOCTYPE a \"b>\n<c\">\n<d/>", XmlRefusal::notWellFormed, true },
        { "a document type holding an element", "<!DOCTYPE a \"<b\" c>\n<d/>", XmlRefusal::notWellFormed, true },
        // Found by fuzzing: XmlReader's check and the parsers part on where this comment ends.
        { "a comment of no text", "<r/><!-->a<b \"-->", XmlRefusal::notWellFormed, true },
        // The parsers and XmlReader's check part on where such a declaration ends, and the
        // framework expands declared entities by rules of its own.
        { "a document type with declarations", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", XmlRefusal::notWellFormed,
          false },
        { "a document type declaring entities", "<!DOCTYPE a [<!ENTITY e \"x\">]><a b=\"&e;\"/>",
          XmlRefusal::notWellFormed, false },
        // The framework's parser does not check the names of end tags.
        { "end tags that do not match", "<ScreenSetup><screens></ScreenSetup></screens>", XmlRefusal::notWellFormed,
          false },
        { "a picture", std::string ("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), XmlRefusal::notText, true },
        { "a zero byte first", std::string ("\0<ScreenSetup/>", 15), XmlRefusal::notText, true },
        // The framework's parser reads on past the end of the value, or takes "a" for a digit.
        { "a reference without its end", "<ScreenSetup><screens><Screen name=\"a &amp b\"/></screens></ScreenSetup>",
          XmlRefusal::notWellFormed, true },
        { "a number that is none", "<ScreenSetup name=\"&#12a;\"/>", XmlRefusal::notWellFormed, true },
        { "an ampersand alone", "<ScreenSetup>fish & chips</ScreenSetup>", XmlRefusal::notWellFormed, true },
        // The framework reads these as Windows-1252 and so parses them.
        { "a lone continuation byte", "<ScreenSetup name=\"\x80\"/>", XmlRefusal::notText, false },
        { "a sequence cut short", "<ScreenSetup name=\"\xe2\x82\"/>", XmlRefusal::notText, false },
        { "a code point beyond Unicode", "<ScreenSetup name=\"\xf4\x90\x80\x80\"/>", XmlRefusal::notText, false },
        // Found by fuzzing: the framework takes a quote written in two bytes for a quote.
        { "a character written in too many bytes", "<ScreenSetup name=\"a\xc0\xa2 b=\"c\"/>", XmlRefusal::notText,
          false },
        // Valid XML, refused for the memory it would take.
        { "more elements than a real setup has",
          "<a>" + repeated ("<b/>", XmlLimits::maxElements) + "</a>",
          XmlRefusal::tooManyElements,
          {} },
        { "more attributes than a real setup has",
          "<a" + repeated (" b=''", XmlLimits::maxAttributes + 1) + "/>",
          XmlRefusal::tooManyElements,
          {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TemporaryXmlFile file (c.bytes.data(), c.bytes.size());
        file.getFile().create(); // the framework writes no file for no bytes
        const HostSetupFile setup (file.getFile());

        EXPECT_EQ (setup.getRefusal(), c.expected);
        expectNothingRead (setup);
        if (c.refusedToday.has_value())
        {
            EXPECT_EQ (SetupReading::readToday (file.getFile()).readable, ! *c.refusedToday);
        }
    }
}

TEST (HostSetupFileRefusalTest, aMissingOrOversizedFileIsNotRead)
{
    const juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());

    for (const auto& file : { juce::File(), folder.getFile().getChildFile ("none.xml"), folder.getFile() })
    {
        const HostSetupFile setup (file);
        EXPECT_EQ (setup.getRefusal(), XmlRefusal::missing) << file.getFullPathName();
        expectNothingRead (setup);
    }

    juce::TemporaryFile huge (".xml");

    {
        juce::FileOutputStream out (huge.getFile());
        ASSERT_TRUE (out.openedOk());
        out << "<ScreenSetup><CurrentCompositionTextureSize width=\"1\" height=\"1\"/><screens>";
        out.setPosition (XmlLimits::maxFileSize);
        out << "</screens></ScreenSetup>";
    }

    const HostSetupFile setup (huge.getFile());
    EXPECT_EQ (setup.getRefusal(), XmlRefusal::tooLarge);
    expectNothingRead (setup);
}

TEST (HostSetupFileRefusalTest, everyTruncationOfASetupIsRefusedAsCutOff)
{
    const auto text = HostSetupWriter::createSetup (2, 4).toStdString();

    for (size_t length = 1; length < text.size(); length += 7)
    {
        TemporaryXmlFile file (text.data(), length);
        const HostSetupFile setup (file.getFile());
        EXPECT_EQ (setup.getRefusal(), XmlRefusal::cutOff) << "truncated at " << length;
        expectNothingRead (setup);
    }
}

// The framework's parser takes much that is not well-formed, such as end tags that name another
// element; such files may be refused. A file that is read reads as today.
TEST (HostSetupFileRefusalTest, aDamagedSetupThatIsReadReadsAsToday)
{
    const auto original = HostSetupWriter::createSetup (2, 6).toStdString();
    const char* damage[] = { "\"1e999\"", "\"-inf\"", "\"nan\"", "\"99999999999999999999999\"",
                             "\"\"",      "<v/>",     "<",       "&amp;",
                             "&#",        "\xc3\xa9", "\r\n",    "\0" };
    juce::Random random (42);
    int read = 0;

    for (int i = 0; i < 400; ++i)
    {
        auto text = original;

        for (int n = 0; n < 1 + i % 3; ++n)
        {
            const auto position = (size_t) random.nextInt ((int) text.size());
            const auto* replacement = damage[random.nextInt (juce::numElementsInArray (damage))];
            text.replace (position, (size_t) random.nextInt (6), replacement,
                          juce::jmax ((size_t) 1, std::strlen (replacement)));
        }

        TemporaryXmlFile file (text.data(), text.size());
        const HostSetupFile setup (file.getFile());

        if (setup.getRefusal() == XmlRefusal::none)
        {
            ++read;
            expectReadAsToday (file.getFile(), "sample " + juce::String (i));
        }
    }

    EXPECT_GT (read, 50) << "the damage should leave many files readable";
}
