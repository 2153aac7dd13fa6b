/*
 * Reads and rewrites the preferences XML in the program folder. readLastUsedDocument parses the
 * file and returns the lastusedfile path only when it is absolute. makeText parses the current
 * file, sets the last used document and the running version, and keeps, sets or removes the plugin
 * update mark; write hands that text to AtomicFile::replace and waits for the disk. makeText is
 * also the only place that sets appWasUpdated, so getAppWasUpdated reports nothing until write or
 * makeText has run. When the file parses, elements written by others stay, since the whole parsed
 * tree is written back.
 */
#include "Preferences.h"

#include "core/AtomicFile.h"
#include "core/XmlReader.h"

#include <ProductInfo.h>

namespace
{
    // Names in the file, which the playback plugin reads as well.
    const juce::String preferencesTag ("preferences");
    const juce::String lastUsedFileTag ("lastusedfile");
    const juce::String fullPathNameAttribute ("fullpathname");
    const juce::String appTag ("app");
    const juce::String versionAttribute ("version");

    // Ours alone: the plugins were not updated when this version first ran.
    const juce::String pluginUpdateTag ("pluginupdate");
    const juce::String pendingAttribute ("pending");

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
}

Preferences::Preferences (Environment& environmentToUse) : environment (environmentToUse) {}

juce::File Preferences::getProgramFolder() const
{
    const auto folder = environment.getUserFolders().documents.getChildFile (ProductInfo::name);

    if (! folder.exists())
        folder.createDirectory();

    return folder;
}

juce::File Preferences::getFile() const
{
    const auto file = getProgramFolder().getChildFile ("preferences").getChildFile ("preferences.xml");

    if (! file.existsAsFile())
        file.create();

    return file;
}

std::optional<juce::File> Preferences::readLastUsedDocument() const
{
    const auto preferences = XmlReader::parse (getFile());

    if (preferences == nullptr)
        return std::nullopt;

    const auto* lastUsed = findFirstChild (*preferences, lastUsedFileTag);
    // A missing element or attribute gives an empty path, which isAbsolutePath rejects, so the
    // result is nothing.
    const auto path = lastUsed != nullptr ? lastUsed->getStringAttribute (fullPathNameAttribute) : juce::String();

    // Only a full path names a file: another one would depend on where the program was started.
    if (! juce::File::isAbsolutePath (path))
        return std::nullopt;

    return juce::File (path);
}

juce::Result Preferences::write (const juce::File& document)
{
    const auto text = makeText (document);
    return AtomicFile::replace (environment.getDisk(), getFile(), text.data(), text.size(),
                                AtomicFile::Durability::waitForDisk);
}

std::string Preferences::makeText (const juce::File& document)
{
    auto preferences = XmlReader::parse (getFile());

    // An empty or unparsable file starts a fresh root, and whatever the file held is dropped on
    // this write.
    if (preferences == nullptr)
        preferences = std::make_unique<juce::XmlElement> (preferencesTag);

    findOrAppendChild (*preferences, lastUsedFileTag).setAttribute (fullPathNameAttribute, document.getFullPathName());

    auto& app = findOrAppendChild (*preferences, appTag);

    // A missing app element or version attribute reads as an empty string, which never matches the
    // running version, so a first run counts as an update.
    if (app.getStringAttribute (versionAttribute) != ProductInfo::version)
        appWasUpdated = true;

    app.setAttribute (versionAttribute, ProductInfo::version);

    if (auto* pluginUpdate = findFirstChild (*preferences, pluginUpdateTag))
    {
        // appWasUpdated only ever turns true; a pending mark left by an earlier run also counts as
        // an update.
        appWasUpdated = appWasUpdated || pluginUpdate->getBoolAttribute (pendingAttribute);

        // pluginUpdatePending is an optional: unset leaves the existing element as it is, false
        // removes it, and true writes pending="1" below.
        if (pluginUpdatePending == false)
            preferences->removeChildElement (pluginUpdate, true);
    }

    if (pluginUpdatePending == true)
        findOrAppendChild (*preferences, pluginUpdateTag).setAttribute (pendingAttribute, "1");

    return preferences->toString().toStdString();
}
