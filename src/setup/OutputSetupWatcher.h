#pragma once

#include <juce_events/juce_events.h>

#include <map>

/** Polls the linked setup file and the host's preferences file once a second, and calls
    onChange once for each tick in which any of them was modified.

    Polling by modification time works the same for a file that is rewritten in place, replaced
    or created, which the host does in turn while its setup is edited.
*/
class OutputSetupWatcher : public juce::Timer
{
public:
    ~OutputSetupWatcher() override;

    /** Forgets what was watched and watches the linked file and the host preferences file
        three folder levels above it, each from its current modification time. */
    void watch (const juce::File& linkedFile);

    /** The files watched now, in the order of their paths. */
    juce::Array<juce::File> getWatchedFiles() const;

    void timerCallback() override;

    std::function<void()> onChange;

private:
    static juce::int64 getModificationTime (const juce::File& file);

    struct PathOrder
    {
        bool operator() (const juce::File& a, const juce::File& b) const
        {
            return a.getFullPathName().compareIgnoreCase (b.getFullPathName()) < 0;
        }
    };

    std::map<juce::File, juce::int64, PathOrder> files;
};
