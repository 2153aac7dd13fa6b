/*
 * Creates and removes temporary home folders. Each one is made under a root taken from an
 * environment variable, or else the system temp folder. It then becomes the current home and sets
 * HOME, and it gives both back when destroyed.
 */
#include "TemporaryHome.h"

#include <cstdlib>

namespace
{
    // Each home keeps the one it replaced in previous, so homes must be destroyed in reverse order
    // of creation for this to stay valid.
    TemporaryHome* current = nullptr;

    void setHome (const juce::String& path)
    {
#if JUCE_WINDOWS
        ::_putenv_s ("HOME", path.toRawUTF8());
#else
        ::setenv ("HOME", path.toRawUTF8(), 1);
#endif
    }

    juce::File getHomesRoot()
    {
        const auto root = juce::SystemStats::getEnvironmentVariable ("TORVEK_TEST_HOME_ROOT", {});
        return root.isNotEmpty() ? juce::File (root) : juce::File::getSpecialLocation (juce::File::tempDirectory);
    }
}

TemporaryHome::TemporaryHome()
    : folder (getHomesRoot().getChildFile ("home"), juce::TemporaryFile::useHiddenFile),
      previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {})), previous (current)
{
    getFolder().createDirectory();
    setHome (getFolder().getFullPathName());
    current = this;
}

TemporaryHome::~TemporaryHome()
{
    current = previous;
    setHome (previousHome);
    getFolder().deleteRecursively();
}

UserFolders TemporaryHome::getUserFolders() const
{
    return { getDocuments(), getFolder().getChildFile ("AppData"), getFolder().getChildFile ("Desktop") };
}

TemporaryHome& TemporaryHome::getCurrent()
{
    jassert (current != nullptr);
    return *current;
}
