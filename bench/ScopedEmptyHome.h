#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

/** Points HOME at an empty temporary folder while it exists, so that the program folder, the
    preferences and the achievement store of a benchmark are its own.
*/
class ScopedEmptyHome
{
public:
    ScopedEmptyHome() : previous (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
    {
        folder.getFile().createDirectory();
        setHome (folder.getFile().getFullPathName());
    }

    ~ScopedEmptyHome()
    {
        setHome (previous);
        folder.getFile().deleteRecursively();
    }

private:
    static void setHome (const juce::String& path)
    {
#if JUCE_WINDOWS
        ::_putenv_s ("HOME", path.toRawUTF8());
#else
        ::setenv ("HOME", path.toRawUTF8(), 1);
#endif
    }

    juce::TemporaryFile folder { "bench-home" };
    juce::String previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedEmptyHome)
};
