#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

/** The program's commands for scripts: checking a setup file and making from it what the File
    menu makes, without a window. torvek-cli runs them; the window program answers only the
    requests for its usage and version.
*/
class CommandLine
{
public:
    /** The exit statuses. */
    enum Status
    {
        success = 0,
        failure = 1, // a file could not be read or written
        misuse = 2   // the arguments name no command, or not what it needs
    };

    static constexpr auto programName = "torvek-cli";

    /** Runs what the arguments (without the program's own name) ask for; the exit status. */
    static int run (const juce::StringArray& arguments, std::ostream& out, std::ostream& errors);

    /** True when the arguments only ask for the usage or the version. */
    static bool asksForInformation (const juce::StringArray& arguments);

    /** The arguments after the program's name, in full Unicode also where the system hands
        them to main in a narrower encoding. */
    static juce::StringArray getArguments (int argc, const char* const* argv);

    static juce::String getUsage();

    /** Writes one line about a problem to the error stream, naming the program first. */
    static void report (std::ostream& errors, const juce::String& problem);

private:
    static int runCommand (const juce::String& command, juce::StringArray operands, std::ostream& out,
                           std::ostream& errors);
    static int reportMisuse (const juce::String& problem, std::ostream& errors);
    static juce::File toFile (const juce::String& argument);
};
