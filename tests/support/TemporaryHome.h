#pragma once

#include <juce_core/juce_core.h>

/** Points HOME at a fresh, empty folder for its lifetime, so that the user's documents and
    application-data folders are the test's own. Restores the previous HOME afterwards.
*/
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    juce::File getFolder() const { return folder.getFile(); }
    juce::File getDocuments() const { return getFolder().getChildFile ("Documents"); }

private:
    juce::TemporaryFile folder;
    juce::String previousHome;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};
