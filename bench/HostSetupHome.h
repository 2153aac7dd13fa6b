#pragma once

#include "setup/HostFolders.h"
#include "support/TemporaryHome.h"

/** Puts the setup text where the version-7 host keeps its setup in the home; the file. */
inline juce::File writeHostSetup (const TemporaryHome& home, const juce::String& setup)
{
    const auto file = HostFolders::getPreferencesFile (HostFolders (home.getDocuments()).getHostFolder (7));
    file.getParentDirectory().createDirectory();
    file.replaceWithText (setup);
    return file;
}
