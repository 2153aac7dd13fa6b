/*
 * Gives the window-less environment its one answer with logic: a question becomes lines on the
 * error stream and a count.
 */
#include "CommandLineEnvironment.h"

#include "CommandLine.h"

CommandLineEnvironment::CommandLineEnvironment (const UserFolders& foldersToUse, std::ostream& errorStream)
    : folders (foldersToUse), errors (errorStream)
{
}

int CommandLineEnvironment::askUser (const juce::String& title, const juce::String& message, const juce::StringArray&)
{
    // Blank lines are dropped: title T and message "A\n\nB" write "T: A" and "T: B"; the count
    // rises once per message, which SetupCommands turns into failure.
    auto lines = juce::StringArray::fromLines (message);
    lines.removeEmptyStrings();

    for (const auto& line : lines)
        CommandLine::report (errors, title + ": " + line);

    ++messageCount;
    return -1;
}
