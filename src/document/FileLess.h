#pragma once

#include "DocumentReader.h"
#include "DocumentText.h"
#include "Preferences.h"

#include <juce_events/juce_events.h>

/** Keeps the open document on disk without a save command.

    The document tree belongs to a file, and every change is written to that file about a
    second later. The preferences remember the last used document across starts (the playback
    plugin finds the current document through them). New, Load and Save as are the only file
    operations.

    Saves are written on a thread of their own, from a snapshot of the document's text that the
    message thread takes at once. A save that fails never replaces what the file held: the
    document is kept in memory, the failure is reported, and the save is tried again after a
    growing pause until it succeeds.
*/
class FileLess : public juce::Timer
{
public:
    /** Reads the preferences and loads the last used document, or starts a new one. The
        environment gives the user's folders and disk and tells the user what went wrong. */
    explicit FileLess (Environment& environment);

    /** Writes a save that is still pending, so that the last edits are kept. */
    ~FileLess() override;

    //==============================================================================
    /** The document root, of type "Torvek", with its "sequences" and "screens" children. */
    juce::ValueTree& getDocument() noexcept { return document; }
    const juce::ValueTree& getDocument() const noexcept { return document; }

    /** The file the document is written to. */
    const juce::File& getDocumentFile() const noexcept { return documentFile; }

    Preferences& getPreferences() noexcept { return preferences; }

    /** True when the preferences showed that another version of the program, or none, ran
        before, or that the plugins still wait for their update. */
    bool getAppWasUpdated() const noexcept { return preferences.getAppWasUpdated(); }

    /** Stores the document file and the running version in the preferences. */
    void writePreferences();

    //==============================================================================
    /** A file that the last attempt could not write, and the reason the system gave. */
    struct SaveProblem
    {
        juce::File file;
        juce::String reason;
    };

    /** The first file that could not be written, until a later save of everything succeeds. */
    const std::optional<SaveProblem>& getSaveProblem() const noexcept { return saveProblem; }

    /** True while edits wait to be written or could not be. */
    bool hasUnsavedChanges() const noexcept { return savedEdit != lastEdit; }

    /** Called on the message thread whenever the save problem appears, changes or goes. */
    std::function<void()> onSaveProblemChanged;

    //==============================================================================
    /** Starts an empty document in the default new-document file, or in the first numbered
        variant of it when that file holds a document with content.
    */
    void newDocument();

    /** Asks for a document and opens it; false when nothing was loaded, which leaves the
        open document as it was.
    */
    bool loadDocument();

    /** Asks for a file that the document is written to from now on. */
    void saveDocumentAs();

    /** Counts an edit, and writes the document a second after the first of any number of calls;
        while saves fail, at the next try. */
    void scheduleSave();

    /** Writes what is unsaved at once and waits for it; false when it could not. */
    bool saveNow();

    /** Returns once the saves under way are written and their outcomes known. */
    void waitForWrites();

    void timerCallback() override;

    /** The pause before the first save, and the longest pause between tries while saves fail. */
    static constexpr int saveDelayMs = 1000, longestRetryDelayMs = 30000;

private:
    void openStartUpDocument();
    juce::File findStartUpDocument() const;
    juce::File findNewestReadableDocument() const;
    void startInNewDocument();
    void takeDocument (juce::ValueTree tree);
    void addMissingChildren();
    juce::File getNewDocumentFile (int number) const;
    juce::File findNewDocumentFile() const;
    bool isFreeForNewDocument (const juce::File& file) const;
    void savePendingChanges();
    void markUnsaved();
    BackgroundWriter::Job makeSaveJob();
    void saveWritten (const BackgroundWriter::Outcome& outcome);
    void setSaveProblem (std::optional<SaveProblem> problem);
    void showMessage (const juce::String& title, const juce::String& message);

    Environment& environment;
    Preferences preferences;
    juce::ValueTree document { IDs::Torvek };
    DocumentText documentText { document };
    juce::File documentFile;

    // Edits are numbered; a save holds the edits up to the number of its job.
    int lastEdit = 0, savedEdit = 0;

    std::optional<SaveProblem> saveProblem;
    int retryDelayMs = saveDelayMs;

    // Last, so that it has finished writing before anything it reports to goes.
    BackgroundWriter writer { environment.getDisk() };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileLess)
};
