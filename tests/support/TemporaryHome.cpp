#include "TemporaryHome.h"

#include <cstdlib>

namespace
{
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
      previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
{
    getFolder().createDirectory();
    setHome (getFolder().getFullPathName());
}

TemporaryHome::~TemporaryHome()
{
    setHome (previousHome);
    getFolder().deleteRecursively();
}
