#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

/** The commands that take a setup file: each reads the setup with the program's own readers and
    does what the window does with it, without a window and without the user's preferences,
    documents or achievements. Each returns the exit status (see CommandLine) and writes any
    problem to the error stream.
*/
class SetupCommands
{
public:
    /** Prints the composition size, screens and slices, as a table or as JSON. */
    static int checkSetup (const juce::File& setupFile, bool asJson, std::ostream& out, std::ostream& errors);

    /** Writes the input map as the File menu does, ".png" added when the name lacks it, making
        the folder when it does not exist yet. */
    static int exportInputMap (const juce::File& setupFile, const juce::File& imageFile, std::ostream& errors);

    /** Writes the output maps into the folder as the File menu does, making the folder when it
        does not exist yet. */
    static int exportOutputMaps (const juce::File& setupFile, const juce::File& folder, std::ostream& errors);

    /** Writes a new document linked to the setup, as the program saves it at the start of an
        empty session. */
    static int exportDocument (const juce::File& setupFile, const juce::File& documentFile, std::ostream& errors);
};
