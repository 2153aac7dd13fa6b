/*
 * Parses the arguments into one of four setup commands or a request for usage or version, checks
 * the operands, and hands the work to SetupCommands, returning the exit status it gives. run
 * handles help and version before any command check, so they count only as the first argument.
 * runCommand then rejects unknown commands, strips --json only for check-setup, refuses any other
 * dash-led operand, and checks the operand count before it turns the operands into files relative
 * to the working directory. Every misuse goes through reportMisuse, which writes one line through
 * report and returns the misuse status.
 */
#include "CommandLine.h"

#include "SetupCommands.h"

#include <ProductInfo.h>
#include <juce_events/juce_events.h>

namespace
{
    // Either spelling prints the usage; run takes it as the first argument whatever follows, while
    // asksForInformation needs it to be the only argument.
    const juce::StringArray helpOptions { "--help", "-h" };
    constexpr auto versionOption = "--version";
    // Accepted only by check-setup; with any other command it falls to the unknown-option check
    // and is misuse.
    constexpr auto jsonOption = "--json";

    // runCommand compares these names exactly, case included; the usage text spells the same four.
    constexpr auto checkSetup = "check-setup";
    constexpr auto exportInputMap = "export-input-map";
    constexpr auto exportOutputMaps = "export-output-maps";
    constexpr auto exportDocument = "export-document";

    bool isOption (const juce::String& argument)
    {
        // Any operand that begins with a dash counts as an option, a lone "-" too, so a path
        // starting with a dash is refused as an unknown option.
        return argument.startsWith ("-");
    }
}

juce::String CommandLine::getUsage()
{
    return juce::String ("Usage: ") + programName
           + " <command> <arguments>\n"
             "\n"
             "Commands:\n"
             "  check-setup [--json] <setup>          print the composition size, screens and slices\n"
             "  export-input-map <setup> <out.png>    write the input map (\".png\" is added when missing)\n"
             "  export-output-maps <setup> <folder>   write an output map per enabled screen into the folder\n"
             "  export-document <setup> <out.xml>     write a new document linked to the setup\n"
             "  --help                                print this text\n"
             "  --version                             print the version\n"
             "\n"
             "<setup> is a host's setup file (its Preferences/AdvancedOutput.xml, which is followed to the\n"
             "preset it names, or a preset itself) or a stage show file.\n"
             "\n"
             "Exit status: 0 done, 1 the setup could not be read or not all could be written, 2 wrong arguments.\n"
             "The window program "
           + ProductInfo::name + " answers --help and --version too.\n";
}

bool CommandLine::asksForInformation (const juce::StringArray& arguments)
{
    // False as soon as there is a second argument, although run would still print the usage for
    // "--help x".
    return arguments.size() == 1 && (helpOptions.contains (arguments[0]) || arguments[0] == versionOption);
}

juce::StringArray CommandLine::getArguments (int argc, const char* const* argv)
{
#if JUCE_WINDOWS
    // main's arguments are in the local code page there; the system keeps them in UTF-16.
    juce::ignoreUnused (argc, argv);
    return juce::JUCEApplicationBase::getCommandLineParameterArray();
#else
    juce::StringArray arguments;

    // Starts at 1 to skip argv[0], the program's own name; each argument is taken as UTF-8.
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::CharPointer_UTF8 (argv[i]));

    return arguments;
#endif
}

int CommandLine::run (const juce::StringArray& arguments, std::ostream& out, std::ostream& errors)
{
    // An empty list is misuse, status 2, and does not print the usage.
    if (arguments.isEmpty())
        return reportMisuse ("no command given.", errors);

    if (helpOptions.contains (arguments[0]))
    {
        out << getUsage().toStdString();
        return success;
    }

    if (arguments[0] == versionOption)
    {
        out << (juce::String (ProductInfo::name) + " " + ProductInfo::version).toStdString() << "\n";
        return success;
    }

    // Drops the command so that operands[0] is the setup file: {"export-input-map", "a.xml",
    // "b.png"} gives {"a.xml", "b.png"}.
    auto operands = arguments;
    operands.remove (0);
    return runCommand (arguments[0], operands, out, errors);
}

int CommandLine::runCommand (const juce::String& command, juce::StringArray operands, std::ostream& out,
                             std::ostream& errors)
{
    // Checked before the operands, so a wrong command is reported even when its operands are wrong
    // too.
    if (! juce::StringArray { checkSetup, exportInputMap, exportOutputMaps, exportDocument }.contains (command))
        return reportMisuse ("unknown command \"" + command + "\".", errors);

    // --json is taken out before the option check and the count; removeString drops every copy, so
    // "check-setup --json x --json" still leaves one operand.
    const auto asJson = command == checkSetup && operands.contains (jsonOption);

    if (asJson)
        operands.removeString (jsonOption);

    for (const auto& operand : operands)
        if (isOption (operand))
            return reportMisuse ("unknown option \"" + operand + "\".", errors);

    // check-setup needs exactly one operand once --json is gone; each export needs exactly two.
    if (command == checkSetup && operands.size() != 1)
        return reportMisuse (command + " takes one setup file.", errors);

    if (command != checkSetup && operands.size() != 2)
        return reportMisuse (command + " takes a setup file and where to write.", errors);

    const auto setup = toFile (operands[0]);

    if (command == checkSetup)
        return SetupCommands::checkSetup (setup, asJson, out, errors);

    const auto target = toFile (operands[1]);

    if (command == exportInputMap)
        return SetupCommands::exportInputMap (setup, target, errors);

    if (command == exportOutputMaps)
        return SetupCommands::exportOutputMaps (setup, target, errors);

    // Only export-document is left here, because the command was checked against the list of four
    // above.
    return SetupCommands::exportDocument (setup, target, errors);
}

int CommandLine::reportMisuse (const juce::String& problem, std::ostream& errors)
{
    report (errors, problem + " Run " + programName + " --help for the commands.");
    return misuse;
}

void CommandLine::report (std::ostream& errors, const juce::String& problem)
{
    // Every line starts with the program's name and a colon, then the problem, and ends with a
    // newline.
    errors << (juce::String (programName) + ": " + problem).toStdString() << "\n";
}

juce::File CommandLine::toFile (const juce::String& argument)
{
    // Relative to where the command was run, as every command-line tool takes paths.
    return juce::File::getCurrentWorkingDirectory().getChildFile (argument);
}
