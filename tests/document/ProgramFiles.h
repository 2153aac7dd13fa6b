#pragma once

#include "core/IDs.h"
#include "support/TemporaryHome.h"

/** An empty home of its own for the program, with helpers for the files of its program folder. */
class ProgramFiles
{
public:
    juce::File programFolder() const { return home.getDocuments().getChildFile ("Torvek"); }
    juce::File preferencesFile() const { return programFolder().getChildFile ("preferences/preferences.xml"); }

    juce::File newDocumentFile (int number = 1) const
    {
        return programFolder().getChildFile (number == 1 ? "NewTorvekDocument.xml"
                                                         : "NewTorvekDocument " + juce::String (number) + ".xml");
    }

    static juce::File writeText (const juce::File& file, const juce::String& text)
    {
        file.create();
        file.replaceWithText (text, false, false, nullptr);
        return file;
    }

    /** A document of the given version (none when empty) holding one named sequence, or none. */
    static juce::String documentText (const juce::String& version, bool withSequence = true)
    {
        return "<Torvek" + (version.isEmpty() ? juce::String() : " version=\"" + version + "\"") + ">"
               + (withSequence ? "<sequences><sequence index=\"0\" name=\"Kick\"/></sequences>" : "") + "</Torvek>";
    }

    /** Preferences naming the document as the last used one, as a previous run left them. */
    void rememberAsLastUsed (const juce::File& document) const
    {
        juce::XmlElement preferences ("preferences");
        preferences.createNewChildElement ("lastusedfile")->setAttribute ("fullpathname", document.getFullPathName());
        preferences.createNewChildElement ("app")->setAttribute ("version", "3.2.3");
        preferencesFile().create();
        preferences.writeTo (preferencesFile());
    }

    /** A readable last used document with one sequence: the program starts with nothing to save. */
    juce::File startWithShow() const
    {
        const auto show = writeText (programFolder().getChildFile ("Show.xml"), documentText ("3.2.3"));
        rememberAsLastUsed (show);
        return show;
    }

    /** A document with nothing but its empty sequences and screens. */
    static bool isEmptyDocument (const juce::ValueTree& document)
    {
        return document.getNumChildren() == 2 && document.getChild (0).hasType (IDs::sequences)
               && document.getChild (1).hasType (IDs::screens) && document.getChild (0).getNumChildren() == 0
               && document.getChild (1).getNumChildren() == 0;
    }

    juce::String lastUsedPath() const
    {
        if (auto preferences = juce::parseXML (preferencesFile()))
            if (auto* lastUsed = preferences->getChildByName ("lastusedfile"))
                return lastUsed->getStringAttribute ("fullpathname");

        return {};
    }

    TemporaryHome home;
};
