#pragma once

#include <juce_core/juce_core.h>

/** The user's own folders that the program reads and writes. The program never looks them up by
    itself: the environment hands them out, so that every file it touches can be placed elsewhere.
*/
struct UserFolders
{
    /** Where the program, the host and the stage show application keep their files. */
    juce::File documents;

    /** Where the program keeps what is not the user's work (the achievement store). */
    juce::File applicationData;

    /** Where exports start. */
    juce::File desktop;

    /** The folders of the user running the program, as the system names them. */
    static UserFolders findSystemFolders()
    {
        using juce::File;
        return { File::getSpecialLocation (File::userDocumentsDirectory),
                 File::getSpecialLocation (File::userApplicationDataDirectory),
                 File::getSpecialLocation (File::userDesktopDirectory) };
    }
};
