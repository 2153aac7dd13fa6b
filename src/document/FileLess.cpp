#include "FileLess.h"

#include "core/XmlWriter.h"

#include <ProductInfo.h>

namespace
{
    const juce::String documentPattern ("*.xml");

    juce::String describe (const juce::File& file)
    {
        return "\"" + file.getFullPathName() + "\"";
    }
}

FileLess::FileLess (Environment& environmentToUse) : environment (environmentToUse), preferences (environment)
{
    writer.onWritten = [this] (const BackgroundWriter::Outcome& outcome) { saveWritten (outcome); };
    AtomicFile::removeLeftovers (preferences.getFile());
    openStartUpDocument();

    document.setProperty (IDs::version, ProductInfo::version, nullptr);
    addMissingChildren();
    writePreferences();
}

FileLess::~FileLess()
{
    savePendingChanges();
}

//==============================================================================
void FileLess::openStartUpDocument()
{
    documentFile = findStartUpDocument();

    if (documentFile == juce::File())
    {
        startInNewDocument();
        return;
    }

    AtomicFile::removeLeftovers (documentFile);
    auto read = DocumentReader::read (documentFile);

    if (read.problem == DocumentReader::Problem::none)
    {
        takeDocument (read.document);
    }
    else if (documentFile.getSize() > 0)
    {
        // What the file holds is the user's: it stays as it is, and the empty document gets a
        // file of its own. (An empty file has nothing to lose.)
        showMessage ("Couldn't open the last document",
                     describe (documentFile)
                         + " can't be read. It stays as it is, and an empty document is "
                           "started in a file of its own.");
        startInNewDocument();
    }
}

juce::File FileLess::findStartUpDocument() const
{
    const auto lastUsed = preferences.readLastUsedDocument();

    // The preferences can't say: the user's newest document is the likeliest to be the last.
    if (! lastUsed.has_value())
        return findNewestReadableDocument();

    if (lastUsed->existsAsFile())
        return *lastUsed;

    // The last document is gone; the default one may still hold work.
    const auto defaultDocument = getNewDocumentFile (1);
    return defaultDocument.existsAsFile() && defaultDocument.getSize() > 0 ? defaultDocument : juce::File();
}

juce::File FileLess::findNewestReadableDocument() const
{
    auto files = preferences.getProgramFolder().findChildFiles (juce::File::findFiles, false, documentPattern);

    std::sort (files.begin(), files.end(),
               [] (const juce::File& a, const juce::File& b)
               { return a.getLastModificationTime() > b.getLastModificationTime(); });

    for (const auto& file : files)
        if (DocumentReader::read (file).problem == DocumentReader::Problem::none)
            return file;

    return {};
}

void FileLess::startInNewDocument()
{
    newDocument();
    scheduleSave();
}

void FileLess::writePreferences()
{
    // A save still being written holds the preferences as they were.
    waitForWrites();
    const auto written = preferences.write (documentFile);

    if (written.failed() && ! saveProblem.has_value())
        setSaveProblem (SaveProblem { preferences.getFile(), written.getErrorMessage() });
}

void FileLess::takeDocument (juce::ValueTree tree)
{
    document = tree;
    addMissingChildren();
}

void FileLess::addMissingChildren()
{
    // Every document has both, in this order when it gets them here.
    for (const auto& type : { IDs::sequences, IDs::screens })
        if (! document.getChildWithName (type).isValid())
            document.appendChild (juce::ValueTree (type), nullptr);
}

//==============================================================================
void FileLess::newDocument()
{
    savePendingChanges();

    document.removeAllChildren (nullptr);
    addMissingChildren();
    documentFile = findNewDocumentFile();

    // The folder may be gone; then the next save reports it.
    if (! documentFile.exists())
        documentFile.create();

    writePreferences();
}

juce::File FileLess::getNewDocumentFile (int number) const
{
    const auto name = juce::String ("New") + ProductInfo::name + "Document";
    return preferences.getProgramFolder().getChildFile (number == 1 ? name + ".xml"
                                                                    : name + " " + juce::String (number) + ".xml");
}

juce::File FileLess::findNewDocumentFile() const
{
    for (int number = 1;; ++number)
        if (const auto file = getNewDocumentFile (number); isFreeForNewDocument (file))
            return file;
}

bool FileLess::isFreeForNewDocument (const juce::File& file) const
{
    // Only a file that holds nothing of the user's may take the next new document.
    if (! file.exists())
        return true;

    if (! file.existsAsFile())
        return false;

    if (file.getSize() == 0)
        return true;

    const auto read = DocumentReader::read (file);
    return read.problem == DocumentReader::Problem::none && ! DocumentReader::holdsSequence (read.document);
}

bool FileLess::loadDocument()
{
    // Edits of the last second belong to the document they were made in.
    savePendingChanges();

    const auto chosen = environment.chooseFileToOpen ("Load " + juce::String (ProductInfo::name) + " document...",
                                                      preferences.getProgramFolder(), documentPattern);

    if (! chosen.has_value())
        return false;

    if (chosen->getFullPathName().isEmpty())
    {
        showMessage ("Eh?", "This file appears to be empty.");
        return false;
    }

    // A show's document takes a while to read, and the one it replaces to free.
    environment.showBusy();
    const auto read = DocumentReader::read (*chosen);

    if (read.problem == DocumentReader::Problem::tooOld)
    {
        showMessage ("Whoops! Older version eror...", "This file can't be loaded, because it was created "
                                                      "using an older version and this version cannot read it.");
        return false;
    }

    if (read.problem != DocumentReader::Problem::none)
    {
        showMessage ("Oh no! Load error...", "I couldn't read that file. Are you sure it's a valid "
                                                 + juce::String (ProductInfo::name) + " document?");
        return false;
    }

    takeDocument (read.document);
    documentFile = *chosen;
    writePreferences();
    return true;
}

void FileLess::saveDocumentAs()
{
    const auto chosen =
        environment.chooseFileToSave ("Save file as...", preferences.getProgramFolder(), documentPattern);

    if (! chosen.has_value() || chosen->getFullPathName().isEmpty())
        return;

    // A place where no file can be made would swallow every later save: keep the current file.
    if (! chosen->existsAsFile() && chosen->create().failed())
    {
        showMessage ("Can't save there", "No file can be made at " + describe (*chosen) + ".");
        return;
    }

    documentFile = *chosen;
    retryDelayMs = saveDelayMs;
    stopTimer();
    scheduleSave();
}

//==============================================================================
void FileLess::scheduleSave()
{
    ++lastEdit;

    if (! isTimerRunning())
        startTimer (saveProblem.has_value() ? retryDelayMs : saveDelayMs);
}

void FileLess::timerCallback()
{
    stopTimer();
    writer.write (makeSaveJob());
}

bool FileLess::saveNow()
{
    timerCallback();
    waitForWrites();
    return ! saveProblem.has_value();
}

void FileLess::waitForWrites()
{
    writer.waitUntilIdle();
}

BackgroundWriter::Job FileLess::makeSaveJob()
{
    BackgroundWriter::Job job { lastEdit, {} };

    // The document first: the preferences name it as the last used one.
    if (hasUnsavedChanges())
        job.targets.push_back ({ documentFile, documentText.snapshot() });

    job.targets.push_back (
        { preferences.getFile(), { std::make_shared<const std::string> (preferences.makeText (documentFile)) } });
    return job;
}

void FileLess::saveWritten (const BackgroundWriter::Outcome& outcome)
{
    std::optional<SaveProblem> problem;

    for (const auto& [file, result] : outcome.files)
        if (result.failed() && ! problem.has_value())
            problem = SaveProblem { file, result.getErrorMessage() };

    // A job without the document was made when every edit up to its number was saved already.
    if (outcome.files.front().result.wasOk())
        savedEdit = juce::jmax (savedEdit, outcome.jobNumber);

    setSaveProblem (problem);

    if (problem.has_value())
    {
        // Tried again later, whether or not the user goes on editing, each pause longer than the last.
        retryDelayMs = juce::jmin (retryDelayMs * 2, longestRetryDelayMs);
        startTimer (retryDelayMs);
    }
    else
    {
        retryDelayMs = saveDelayMs;
    }
}

void FileLess::setSaveProblem (std::optional<SaveProblem> problem)
{
    const auto changed =
        problem.has_value() != saveProblem.has_value()
        || (problem.has_value() && (problem->file != saveProblem->file || problem->reason != saveProblem->reason));
    saveProblem = std::move (problem);

    if (changed && onSaveProblemChanged != nullptr)
        onSaveProblemChanged();
}

void FileLess::savePendingChanges()
{
    if (isTimerRunning())
        saveNow();
    else
        waitForWrites();
}

void FileLess::showMessage (const juce::String& title, const juce::String& message)
{
    environment.askUser (title, message, { "Ok" });
}
