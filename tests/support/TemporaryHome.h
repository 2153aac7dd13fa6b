#pragma once

#include "core/UserFolders.h"

/** A fresh, empty home folder for its lifetime, holding the user folders of a test: documents,
    application data and desktop, none of which exists until something makes it. The newest
    temporary home is the current one. On systems that look up the user's folders from HOME it
    also points HOME at it, so that nothing that slips past the environment reaches the real
    user's files; the previous HOME comes back afterwards.
*/
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    juce::File getFolder() const { return folder.getFile(); }
    juce::File getDocuments() const { return getFolder().getChildFile ("Documents"); }
    UserFolders getUserFolders() const;

    /** The newest temporary home that still exists. */
    static TemporaryHome& getCurrent();

private:
    juce::TemporaryFile folder;
    juce::String previousHome;
    TemporaryHome* previous = nullptr;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};
