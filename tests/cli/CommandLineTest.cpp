/*
 * Runs CommandLine::run with string streams in place of standard output and error. It checks the
 * exit status and the exact text of check-setup as a table and as JSON. It checks which kinds of
 * setup file are read or refused, and how wrong arguments, --help and --version are handled. Each
 * refusal must write nothing to standard output and exactly one line to the error stream.
 */
#include "cli/CommandLine.h"

#include "setup/HostFiles.h"
#include "support/TemporaryHome.h"

#include <ProductInfo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{
    struct Run
    {
        // -1 is no status the tests expect, so a Run that was never filled in cannot pass.
        int status = -1;
        std::string out, errors;
    };

    Run run (const juce::StringArray& arguments)
    {
        std::ostringstream out, errors;
        Run result;
        result.status = CommandLine::run (arguments, out, errors);
        result.out = out.str();
        result.errors = errors.str();
        return result;
    }

    juce::String path (const juce::File& file)
    {
        return file.getFullPathName();
    }

    juce::File inHome (const juce::String& name)
    {
        return TemporaryHome::getCurrent().getFolder().getChildFile (name);
    }

    int countLines (const std::string& text)
    {
        // Counts newline characters, so a single error line ending in a newline counts as 1.
        return (int) std::count (text.begin(), text.end(), '\n');
    }

    /** One screen with a disabled slice, and a screen the host hides. */
    juce::String smallSetup()
    {
        // The replace inserts a Params block into slice 13's tag. This names the slice Beam and
        // disables it. If the tag text HostFiles::setup writes ever changes, nothing is replaced
        // and the expectations on slice 13 fail.
        return HostFiles::setup ({ { 11, { 12, 13 } }, { 21, {}, true } }, 640, 480)
            .replace ("<Slice uniqueId=\"13\">",
                      "<Slice uniqueId=\"13\"><Params name=\"Common\"><Param name=\"Name\" value=\"Beam\"/>"
                      "<Param name=\"Enabled\" value=\"0\"/></Params>");
    }
}

//==============================================================================
TEST (CommandLineTest, checkSetupPrintsTheCompositionScreensAndSlicesAsATable)
{
    const auto file = HostFiles::writePreferences (7, smallSetup());
    const auto result = run ({ "check-setup", path (file) });

    EXPECT_EQ (result.status, CommandLine::success);
    EXPECT_EQ (result.errors, "");
    // Slice names are indented further than screen names. The hidden screen 21 shows as disabled.
    // The slice count (2) covers every screen.
    EXPECT_EQ (result.out, "Setup:       " + path (file)
                               + "\n"
                                 "Kind:        host setup\n"
                                 "Composition: 640 x 480\n"
                                 "Screens:     2 (2 slices)\n"
                                 "\n"
                                 "TYPE    ID  ENABLED  NAME\n"
                                 "screen  11  yes      Screen 11\n"
                                 "slice   12  yes\n"
                                 "slice   13  no         Beam\n"
                                 "screen  21  no       Screen 21\n");
}

TEST (CommandLineTest, checkSetupWritesTheSameAsJson)
{
    const auto file = HostFiles::writePreferences (7, smallSetup());
    const auto result = run ({ "check-setup", "--json", path (file) });
    ASSERT_EQ (result.status, CommandLine::success);

    // The JSON carries the same facts as the table, with kind spelled hostSetup and the ids as
    // numbers.
    const auto report = juce::JSON::parse (juce::String (result.out));
    EXPECT_EQ (report["file"].toString(), path (file));
    EXPECT_EQ (report["kind"].toString(), "hostSetup");
    EXPECT_EQ ((int) report["composition"]["width"], 640);
    EXPECT_EQ ((int) report["composition"]["height"], 480);

    const auto& screens = *report["screens"].getArray();
    ASSERT_EQ (screens.size(), 2);
    EXPECT_EQ ((juce::int64) screens[0]["id"], 11);
    EXPECT_EQ (screens[0]["name"].toString(), "Screen 11");
    EXPECT_TRUE ((bool) screens[0]["enabled"]);
    EXPECT_FALSE ((bool) screens[1]["enabled"]);

    const auto& slices = *screens[0]["slices"].getArray();
    ASSERT_EQ (slices.size(), 2);
    EXPECT_EQ ((juce::int64) slices[1]["id"], 13);
    EXPECT_EQ (slices[1]["name"].toString(), "Beam");
    EXPECT_FALSE ((bool) slices[1]["enabled"]);
}

TEST (CommandLineTest, checkSetupReadsEveryKindOfSetupAndRefusesWhatItCannotRead)
{
    struct Case
    {
        const char* description;
        std::function<juce::File()> write;
        int status;
        juce::String expected; // in the output when read, in the one error line otherwise
    };

    const auto setupText = HostFiles::setup ({ { 31, { 32 } } });

    // Five kinds are read: preferences of version 7 and 6, preferences naming a preset, a preset,
    // and a stage show. Six inputs are refused: not XML, unknown XML, a missing file, a preset
    // path leaving the preset folder, a missing preset, and a preset named from a file outside a
    // host folder.
    const std::vector<Case> cases {
        { "the preferences of version 7", [&] { return HostFiles::writePreferences (7, setupText); },
          CommandLine::success, "screen  31  yes      Screen 31" },
        { "the preferences of version 6", [&] { return HostFiles::writePreferences (6, setupText); },
          CommandLine::success, "screen  31  yes      Screen 31" },
        { "preferences naming a preset",
          [&]
          {
              HostFiles::writePreset (7, "Club", setupText);
              return HostFiles::writePreferencesNaming (7, "Club");
          },
          CommandLine::success, "Club.xml\nKind:        host setup" },
        { "a preset", [&] { return HostFiles::writePreset (6, "Club", setupText); }, CommandLine::success,
          "Composition: 1920 x 1080" },
        { "a stage show", [] { return HostFiles::writeStageShow (7); }, CommandLine::success,
          "Kind:        stage show\nComposition: 50 x 50" },
        { "a file that is not XML", [] { return HostFiles::write (inHome ("broken.xml"), "<ScreenSetup><scr"); },
          CommandLine::failure, "cannot be read as XML" },
        { "XML that is no setup", [] { return HostFiles::write (inHome ("other.xml"), "<Torvek/>"); },
          CommandLine::failure, "holds neither" },
        { "a missing file", [] { return inHome ("missing.xml"); }, CommandLine::failure, "is not a file" },
        { "preferences naming a preset outside the preset folder",
          [&]
          {
              HostFiles::write (inHome ("secret.xml"), setupText);
              return HostFiles::writePreferencesNaming (7, "../../../../secret");
          },
          CommandLine::failure, "outside the host's preset folder" },
        { "preferences naming a missing preset", [] { return HostFiles::writePreferencesNaming (7, "Gone"); },
          CommandLine::failure, "which does not exist" },
        { "preferences naming a preset away from their host folder",
          [] { return HostFiles::write (inHome ("AdvancedOutput.xml"), "<ScreenSetup presetFile=\"Club\"/>"); },
          CommandLine::failure, "only the preferences file of a host folder can follow" },
    };

    for (const auto& each : cases)
    {
        // A fresh home for each case, made before write() runs, so files from one case cannot
        // satisfy another.
        const TemporaryHome home;
        const auto result = run ({ "check-setup", path (each.write()) });
        SCOPED_TRACE (each.description);

        EXPECT_EQ (result.status, each.status);

        if (each.status == CommandLine::success)
        {
            // A successful read must contain the expected text and write nothing to the error
            // stream.
            EXPECT_NE (result.out.find (each.expected.toStdString()), std::string::npos) << result.out;
            EXPECT_EQ (result.errors, "");
        }
        else
        {
            // A refusal writes nothing to standard output and exactly one error line holding the
            // expected reason.
            EXPECT_EQ (result.out, "");
            EXPECT_EQ (countLines (result.errors), 1) << result.errors;
            EXPECT_NE (result.errors.find (each.expected.toStdString()), std::string::npos) << result.errors;
        }
    }
}

TEST (CommandLineTest, wrongArgumentsAreRefusedWithAHint)
{
    // Cases: no arguments, an unknown command, a missing file, an extra file, an unknown option, a
    // missing output, an extra output, and --json on a command that is refused with it.
    const std::vector<juce::StringArray> cases {
        {},
        { "check-setups", "setup.xml" },
        { "check-setup" },
        { "check-setup", "one.xml", "two.xml" },
        { "check-setup", "--yaml", "setup.xml" },
        { "export-input-map", "setup.xml" },
        { "export-document", "setup.xml", "out.xml", "more.xml" },
        { "export-output-maps", "--json", "setup.xml", "maps" },
    };

    for (const auto& arguments : cases)
    {
        const auto result = run (arguments);
        SCOPED_TRACE (arguments.joinIntoString (" "));

        EXPECT_EQ (result.status, CommandLine::misuse);
        EXPECT_EQ (result.out, "");
        EXPECT_EQ (countLines (result.errors), 1);
        EXPECT_NE (result.errors.find ("--help"), std::string::npos);
    }
}

TEST (CommandLineTest, helpAndVersionAreAnsweredOnTheirOwn)
{
    // Only a lone --help or --version counts as a request for information. Mixed with a command,
    // neither does.
    EXPECT_TRUE (CommandLine::asksForInformation ({ "--help" }));
    EXPECT_TRUE (CommandLine::asksForInformation ({ "--version" }));
    EXPECT_FALSE (CommandLine::asksForInformation ({}));
    EXPECT_FALSE (CommandLine::asksForInformation ({ "--version", "check-setup" }));
    EXPECT_FALSE (CommandLine::asksForInformation ({ "check-setup", "--help" }));

    const auto help = run ({ "--help" });
    EXPECT_EQ (help.status, CommandLine::success);
    EXPECT_EQ (help.out, CommandLine::getUsage().toStdString());

    const auto version = run ({ "--version" });
    EXPECT_EQ (version.status, CommandLine::success);
    // The version line is the product name, a space, the version and a newline.
    EXPECT_EQ (version.out, juce::String (ProductInfo::name) + " " + ProductInfo::version + "\n");
}
