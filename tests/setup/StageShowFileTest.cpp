/*
 * Checks that StageShowFile, built from a file, yields the same screens as
 * StageShowReader::readStageShow on that file for a wide range of accepted shows. For missing,
 * cut-off or malformed shows it must instead report a specific XmlRefusal and give no screens. The
 * fixture's TemporaryHome supplies the documents folder, and write puts the bytes at the reader's
 * own show path, so each case overwrites the previous file before a new StageShowFile reads it.
 */
#include "setup/StageShowFile.h"

#include "ScreenListing.h"
#include "setup/StageShowReader.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace
{
    class StageShowFileTest : public testing::Test
    {
    protected:
        // Writes the bytes unchanged with replaceWithData rather than as text, creating the folder
        // first, so carriage returns and bytes that are not valid text reach the parser exactly as
        // given.
        juce::File write (const std::string& bytes)
        {
            const auto file = StageShowReader::getStageShowFile (home.getDocuments());
            file.getParentDirectory().createDirectory();
            file.replaceWithData (bytes.data(), bytes.size());
            return file;
        }

        TemporaryHome home;
    };

    // One ControllableAsset with y fixed at 7; x and z are passed as text so malformed, extreme or
    // entity-encoded numbers can be tried.
    std::string asset (const std::string& name, const std::string& uid, const std::string& x, const std::string& z)
    {
        return "<ControllableAsset><displayName>" + name + "</displayName><uid>" + uid + "</uid><position><x>" + x
               + "</x><y>7</y><z>" + z + "</z></position></ControllableAsset>";
    }

    std::string showWith (const std::string& assets)
    {
        return "<Show><assets>" + assets + "</assets></Show>";
    }

    // A show with a single asset at the origin with uid 1, whose name is the given markup.
    std::string named (const std::string& name)
    {
        return showWith (asset (name, "1", "0", "0"));
    }
}

TEST_F (StageShowFileTest, readsWhatTheStageShowReaderReads)
{
    // Wraps the name in 150 nested a elements, so both readers face deep nesting inside
    // displayName.
    std::string deepName = "Par";

    for (int i = 0; i < 150; ++i)
        deepName = "<a>" + deepName + "</a>";

    // Every one of these must be accepted. They cover letter case, CRLF with an XML declaration,
    // shows without assets, non-finite and overflowing numbers, deep nesting, CDATA, comments,
    // whitespace, entity and character references (some unknown), and references inside ids and
    // coordinates.
    const std::string shows[] = {
        showWith (asset ("Par 1", "17", "1", "2") + asset ("Par 2", "-4", "0", "2")),
        "<show><Other><ControllableAsset/></Other><ASSETS><controllableasset><DISPLAYNAME>Beam <b>left</b>"
        "</DISPLAYNAME><UID>  12 wash</UID><Position><X>0.5</X><Z>-1.25</Z></Position></controllableasset>"
        "<Asset><displayName>skipped</displayName></Asset><ControllableAsset><uid>12</uid></ControllableAsset>"
        "</ASSETS><assets><ControllableAsset/></assets></show>",
        "<?xml version=\"1.0\"?>\r\n<Show>\r\n  <assets>\r\n    " + asset ("Wash\r\nleft", "3", "1e2", "-0.5")
            + "\r\n  </assets>\r\n</Show>\r\n",
        "<Show/>",
        "<Show><Asset/></Show>",
        showWith (asset ("a", "1", "nan", "inf") + asset ("b", "2", "3e38", "-3e38")
                  + asset ("d", "4", "1e99999999999", "2")),
        named (deepName),
        named ("<![CDATA[ <Spot> ]]>"),
        named ("Be<!-- x -->am"),
        named ("  <!-- c -->  "),
        named ("  <!-- c -->  <b>x</b>  "),
        named (" a\r\rb\r\n\n "),
        named ("Fish &amp; chips &AMP; &#233;&#xe9; &lt;b&gt; &unknown;"),
        named ("&#32;"),
        named ("&#32;<b/>&#xa0;"),
        named ("<![CDATA[]]>"),
        named ("\t<b> </b>\t"),
        showWith (asset ("x", "&#49;7", "0&#46;5", "1")),
    };

    for (const auto& text : shows)
    {
        SCOPED_TRACE (text);
        const auto file = write (text);
        const StageShowFile show (file);

        EXPECT_EQ (show.getRefusal(), XmlRefusal::none);
        // The expected list reads the same file again through StageShowReader, so both sides see
        // identical bytes.
        EXPECT_EQ (listScreens (show.getScreens()), listScreens (StageShowReader::readStageShow (
                                                        StageShowReader::getStageShowFile (home.getDocuments()))));
    }
}

TEST_F (StageShowFileTest, aMissingOrBrokenShowGivesNoScreenWithItsReason)
{
    // Before any write the temporary home holds no show file, which must count as missing.
    EXPECT_EQ (StageShowFile (StageShowReader::getStageShowFile (home.getDocuments())).getRefusal(),
               XmlRefusal::missing);

    // One input for each kind of refusal: unclosed elements, a processing instruction, a bare
    // ampersand, and a byte that is not text.
    const std::pair<std::string, XmlRefusal> cases[] = {
        { "<Show><assets>", XmlRefusal::cutOff },
        { "<Show><?pi?></Show>", XmlRefusal::processingInstruction },
        { "<Show>a & b</Show>", XmlRefusal::notWellFormed },
        { "<Show>\xff</Show>", XmlRefusal::notText },
    };

    for (const auto& [text, refusal] : cases)
    {
        const StageShowFile show (write (text));
        EXPECT_EQ (show.getRefusal(), refusal) << text;
        EXPECT_TRUE (show.getScreens().isEmpty()) << text;
    }

    const auto whole = named ("Spot");

    // Every third prefix of a complete show, from one byte up to one short of the whole, must
    // count as cut off rather than as any other refusal, and give no screens.
    for (size_t length = 1; length < whole.size(); length += 3)
    {
        const StageShowFile show (write (whole.substr (0, length)));
        EXPECT_EQ (show.getRefusal(), XmlRefusal::cutOff) << "truncated at " << length;
        EXPECT_TRUE (show.getScreens().isEmpty());
    }
}
