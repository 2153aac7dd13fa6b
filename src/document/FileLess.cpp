#include "FileLess.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

#include <ProductInfo.h>

namespace
{
    // Names in the preferences file, which the playback plugin reads as well.
    const juce::String preferencesTag ("preferences");
    const juce::String lastUsedFileTag ("lastusedfile");
    const juce::String fullPathNameAttribute ("fullpathname");
    const juce::String appTag ("app");
    const juce::String versionAttribute ("version");

    /** Files without this attribute come from versions before it was written. */
    const juce::String versionOfUnversionedFiles ("1.0.0");

    const juce::String documentPattern ("*.xml");

    juce::XmlElement* findFirstChild (juce::XmlElement& parent, const juce::String& tag)
    {
        // Names compare exactly: the framework's own lookup ignores case.
        for (auto* child : parent.getChildIterator())
            if (child->getTagName() == tag)
                return child;

        return nullptr;
    }

    juce::XmlElement& findOrAppendChild (juce::XmlElement& parent, const juce::String& tag)
    {
        if (auto* child = findFirstChild (parent, tag))
            return *child;

        return *parent.createNewChildElement (tag);
    }

    bool holdsSequence (juce::XmlElement& root)
    {
        if (auto* sequences = findFirstChild (root, IDs::sequences.toString()))
            return findFirstChild (*sequences, IDs::sequence.toString()) != nullptr;

        return false;
    }
}

FileLess::FileLess (Environment& environmentToUse, const juce::String& minimumReadableVersion)
    : environment (environmentToUse), minimumVersion (minimumReadableVersion)
{
    readPreferences();

    if (auto element = readDocument (documentFile))
    {
        takeDocument (*element);
    }
    else if (documentFile.getSize() > 0)
    {
        // The last document can't be read, but what it holds is the user's: it stays as it is,
        // and the empty document gets a file of its own. (An empty file has nothing to lose.)
        newDocument();
        scheduleSave();
    }

    document.setProperty (IDs::version, ProductInfo::version, nullptr);
    addMissingChildren();
    writePreferences();
}

FileLess::~FileLess()
{
    savePendingChanges();
}

//==============================================================================
juce::File FileLess::getProgramFolder() const
{
    const auto folder = environment.getUserFolders().documents.getChildFile (ProductInfo::name);

    if (! folder.exists())
        folder.createDirectory();

    return folder;
}

juce::File FileLess::getPreferencesFile() const
{
    const auto file = getProgramFolder().getChildFile ("preferences").getChildFile ("preferences.xml");

    if (! file.existsAsFile())
        file.create();

    return file;
}

void FileLess::readPreferences()
{
    if (auto preferences = XmlReader::parse (getPreferencesFile()))
    {
        if (auto* lastUsed = findFirstChild (*preferences, lastUsedFileTag))
        {
            const auto path = lastUsed->getStringAttribute (fullPathNameAttribute);

            if (path.isNotEmpty() && juce::File::isAbsolutePath (path) && juce::File (path).existsAsFile())
            {
                documentFile = juce::File (path);
                return;
            }
        }
    }

    newDocument();
    scheduleSave();
}

void FileLess::writePreferences()
{
    const auto file = getPreferencesFile();
    auto preferences = XmlReader::parse (file);

    if (preferences == nullptr)
        preferences = std::make_unique<juce::XmlElement> (preferencesTag);

    findOrAppendChild (*preferences, lastUsedFileTag)
        .setAttribute (fullPathNameAttribute, documentFile.getFullPathName());

    auto& app = findOrAppendChild (*preferences, appTag);

    if (app.getStringAttribute (versionAttribute) != ProductInfo::version)
        appWasUpdated = true;

    app.setAttribute (versionAttribute, ProductInfo::version);

    XmlWriter::write (*preferences, file);
}

void FileLess::takeDocument (const juce::XmlElement& element)
{
    document = juce::ValueTree::fromXml (element);
    addMissingChildren();
}

void FileLess::addMissingChildren()
{
    // Every document has both, in this order when it gets them here.
    for (const auto& type : { IDs::sequences, IDs::screens })
        if (! document.getChildWithName (type).isValid())
            document.appendChild (juce::ValueTree (type), nullptr);
}

bool FileLess::isReadableVersion (const juce::String& version) const
{
    juce::StringArray numbers, minimumNumbers;
    numbers.addTokens (version, ".", {});
    minimumNumbers.addTokens (minimumVersion, ".", {});

    // A missing number reads as an empty token, that is as 0.
    for (int i = 0; i < 3; ++i)
        if (numbers[i].getIntValue() < minimumNumbers[i].getIntValue())
            return false;

    return true;
}

std::unique_ptr<juce::XmlElement> FileLess::readDocument (const juce::File& file) const
{
    auto element = XmlReader::parse (file);

    if (element != nullptr && element->getTagName() == IDs::Torvek.toString()
        && isReadableVersion (element->getStringAttribute (versionAttribute, versionOfUnversionedFiles)))
        return element;

    return {};
}

//==============================================================================
void FileLess::newDocument()
{
    savePendingChanges();

    document.removeAllChildren (nullptr);
    addMissingChildren();
    documentFile = findNewDocumentFile();

    if (! documentFile.exists())
        documentFile.create();

    writePreferences();
}

juce::File FileLess::findNewDocumentFile() const
{
    const auto folder = getProgramFolder();
    const auto name = juce::String ("New") + ProductInfo::name + "Document";

    for (int number = 1;; ++number)
    {
        const auto file =
            folder.getChildFile (number == 1 ? name + ".xml" : name + " " + juce::String (number) + ".xml");

        if (isFreeForNewDocument (file))
            return file;
    }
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

    const auto element = readDocument (file);
    return element != nullptr && ! holdsSequence (*element);
}

bool FileLess::loadDocument()
{
    // Edits of the last second belong to the document they were made in.
    savePendingChanges();

    const auto chosen = environment.chooseFileToOpen ("Load " + juce::String (ProductInfo::name) + " document...",
                                                      getProgramFolder(), documentPattern);

    if (! chosen.has_value())
        return false;

    if (chosen->getFullPathName().isEmpty())
    {
        showLoadError ("Eh?", "This file appears to be empty.");
        return false;
    }

    auto element = XmlReader::parse (*chosen);

    if (element == nullptr || element->getTagName() != IDs::Torvek.toString())
    {
        showLoadError ("Oh no! Load error...", "I couldn't read that file. Are you sure it's a valid "
                                                   + juce::String (ProductInfo::name) + " document?");
        return false;
    }

    if (! isReadableVersion (element->getStringAttribute (versionAttribute, versionOfUnversionedFiles)))
    {
        showLoadError ("Whoops! Older version eror...", "This file can't be loaded, because it was created "
                                                        "using an older version and this version cannot read it.");
        return false;
    }

    takeDocument (*element);
    documentFile = *chosen;
    writePreferences();
    return true;
}

void FileLess::saveDocumentAs()
{
    const auto chosen = environment.chooseFileToSave ("Save file as...", getProgramFolder(), documentPattern);

    if (! chosen.has_value() || chosen->getFullPathName().isEmpty())
        return;

    // A place where no file can be made would swallow every later save: keep the current file.
    if (! chosen->existsAsFile() && chosen->create().failed())
        return;

    documentFile = *chosen;
    scheduleSave();
}

//==============================================================================
void FileLess::scheduleSave()
{
    if (! isTimerRunning())
        startTimer (1000);
}

void FileLess::timerCallback()
{
    stopTimer();

    if (auto xml = document.createXml())
        XmlWriter::write (*xml, documentFile);

    writePreferences();
}

void FileLess::showLoadError (const juce::String& title, const juce::String& message)
{
    environment.askUser (title, message, { "Ok" });
}

void FileLess::savePendingChanges()
{
    if (isTimerRunning())
        timerCallback();
}
