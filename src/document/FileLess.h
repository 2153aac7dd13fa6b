#pragma once

#include "core/Environment.h"
#include "core/IDs.h"

#include <juce_events/juce_events.h>

/** Keeps the open document on disk without a save command.

    The document tree belongs to a file, and every change is written to that file about a
    second later. A preferences file in the program folder remembers the last used document
    across starts (the playback plugin finds the current document through it) and the version
    of the program that last ran. New, Load and Save as are the only file operations.
*/
class FileLess : public juce::Timer
{
public:
    /** Reads the preferences and loads the last used document, or starts a new one. The
        environment gives the user's folders and asks the user what only the user can answer. */
    FileLess (Environment& environment, const juce::String& minimumReadableVersion);

    /** Writes a save that is still pending, so that the last edits are kept. */
    ~FileLess() override;

    //==============================================================================
    /** The document root, of type "Torvek", with its "sequences" and "screens" children. */
    juce::ValueTree& getDocument() noexcept { return document; }
    const juce::ValueTree& getDocument() const noexcept { return document; }

    /** The file the document is written to. */
    const juce::File& getDocumentFile() const noexcept { return documentFile; }

    /** True when the preferences showed that another version of the program, or none, ran before. */
    bool getAppWasUpdated() const noexcept { return appWasUpdated; }

    //==============================================================================
    /** The program's folder in the user's documents, created when missing. */
    juce::File getProgramFolder() const;

    /** The preferences file in the program folder, created empty when missing. */
    juce::File getPreferencesFile() const;

    /** Takes the last used document from the preferences, or starts a new document. */
    void readPreferences();

    /** Stores the document file and the running version in the preferences. */
    void writePreferences();

    /** True when each of the first three numbers of the version reaches the minimum's. */
    bool isReadableVersion (const juce::String& version) const;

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

    /** Writes the document a second after the first of any number of calls. */
    void scheduleSave();

    void timerCallback() override;

private:
    void takeDocument (const juce::XmlElement& element);
    void addMissingChildren();
    std::unique_ptr<juce::XmlElement> readDocument (const juce::File& file) const;
    juce::File findNewDocumentFile() const;
    bool isFreeForNewDocument (const juce::File& file) const;
    void savePendingChanges();
    void showLoadError (const juce::String& title, const juce::String& message);

    Environment& environment;
    juce::ValueTree document { IDs::Torvek };
    juce::File documentFile;
    bool appWasUpdated = false;
    const juce::String minimumVersion;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileLess)
};
