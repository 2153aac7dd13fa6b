#include "controller/ProjectController.h"

#include "FuzzEnvironment.h"
#include "FuzzInput.h"

#include <cstdint>

// Starts the program's model on whatever libFuzzer makes as the last used document, as the
// preferences name it, and goes through what the views read and the edits write. A document
// that loads must come back the same through a save and a load.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static FuzzEnvironment environment;
    const auto documents = environment.getUserFolders().documents;
    const auto document = documents.getChildFile ("Torvek/Show.xml");
    writeInput (document, data, size);

    const auto preferences = documents.getChildFile ("Torvek/preferences/preferences.xml");
    preferences.replaceWithText ("<preferences><lastusedfile fullpathname=\"" + document.getFullPathName()
                                 + "\"/></preferences>");

    ProjectController controller (environment);

    for (int sequence = 0; sequence <= juce::jmin (20, controller.getLastSequenceIndex()); ++sequence)
    {
        controller.selectSequence (sequence);
        controller.getFactory().getFactoryGrid();
        controller.getSequenceName();
        controller.setCurrentStepSlices (controller.getStepSlices (sequence, 0));
    }

    controller.getScreens();
    controller.getEnabledSlices();

    // Written and read again, the document is what it was. A document that nothing edited is
    // left on disk as it came, so a save is asked for.
    auto& dataManager = controller.getDataManager();
    dataManager.scheduleSave();

    if (! dataManager.saveNow())
        std::abort();

    const auto copy = DocumentReader::read (dataManager.getDocumentFile());

    if (copy.problem != DocumentReader::Problem::none || ! copy.document.isEquivalentTo (dataManager.getDocument()))
        std::abort();

    return 0;
}
