#include "SetupCommands.h"

#include "CommandLine.h"
#include "CommandLineEnvironment.h"
#include "ScratchFolder.h"
#include "SetupFile.h"
#include "SetupReport.h"
#include "controller/ProjectController.h"
#include "core/IDs.h"
#include "export/PixelMapExport.h"
#include "setup/SetupLink.h"

namespace
{
    /** The setup, or nothing after saying why it could not be read. */
    std::optional<SetupFile> readSetup (const juce::File& file, std::ostream& errors)
    {
        auto setup = SetupFile::read (file);

        if (setup.wasRead())
            return setup;

        CommandLine::report (errors, setup.problem);
        return std::nullopt;
    }

    /** The document's screens node linked to the setup, as the window's linking leaves it. */
    juce::ValueTree makeLinkedScreens (const SetupFile& setup)
    {
        juce::ValueTree screens (IDs::screens);
        SetupLink::copyIn (screens, setup.file, setup.screens, setup.compositionSize);
        return screens;
    }

    /** Makes the folder, with any folders missing above it; false after saying why it cannot. */
    bool makeFolder (const juce::File& folder, std::ostream& errors)
    {
        if (folder.createDirectory().wasOk() && folder.isDirectory())
            return true;

        CommandLine::report (errors, "\"" + folder.getFullPathName() + "\" is not a folder and cannot be made one.");
        return false;
    }

    int getStatus (const CommandLineEnvironment& environment)
    {
        return environment.getMessageCount() == 0 ? CommandLine::success : CommandLine::failure;
    }
}

int SetupCommands::checkSetup (const juce::File& setupFile, bool asJson, std::ostream& out, std::ostream& errors)
{
    const auto setup = readSetup (setupFile, errors);

    if (! setup.has_value())
        return CommandLine::failure;

    out << (asJson ? SetupReport::asJson (*setup) : SetupReport::asTable (*setup)).toStdString();
    return CommandLine::success;
}

namespace
{
    /** The command waits for the export it started: it has nothing else to do meanwhile. */
    void finish (std::unique_ptr<PixelMapJob> job)
    {
        if (job != nullptr)
            job->finishNow();
    }
}

//==============================================================================
// The exports take the screens back out of the linked node, as the window's File menu does,
// so that the maps are the same.
int SetupCommands::exportInputMap (const juce::File& setupFile, const juce::File& imageFile, std::ostream& errors)
{
    const auto setup = readSetup (setupFile, errors);

    if (! setup.has_value())
        return CommandLine::failure;

    if (! makeFolder (imageFile.getParentDirectory(), errors))
        return CommandLine::failure;

    const auto screens = makeLinkedScreens (*setup);
    CommandLineEnvironment environment (UserFolders::findSystemFolders(), errors);
    environment.setChosenFile (imageFile);

    PixelMapExport exporter (environment);
    finish (exporter.startInputMap (SetupLink::getSetupName (screens), SetupLink::readScreens (screens),
                                    SetupLink::getCompositionSize (screens)));
    return getStatus (environment);
}

int SetupCommands::exportOutputMaps (const juce::File& setupFile, const juce::File& folder, std::ostream& errors)
{
    const auto setup = readSetup (setupFile, errors);

    if (! setup.has_value())
        return CommandLine::failure;

    if (! makeFolder (folder, errors))
        return CommandLine::failure;

    CommandLineEnvironment environment (UserFolders::findSystemFolders(), errors);
    environment.setChosenFile (folder);

    PixelMapExport exporter (environment);
    finish (exporter.startOutputMaps (SetupLink::readScreens (makeLinkedScreens (*setup))));
    return getStatus (environment);
}

//==============================================================================
namespace
{
    /** Runs an empty session on the setup and saves its document as the user's Save as does. */
    int saveLinkedDocument (const SetupFile& setup, const juce::File& documentFile, std::ostream& errors)
    {
        // The session's own files (its new document and preferences) stay in a folder of their own.
        const ScratchFolder scratch;
        const auto home = scratch.getFolder();
        CommandLineEnvironment environment ({ home, home, home }, errors);
        ProjectController controller (environment);

        // Linked as the window links a document that holds its screens already.
        auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);
        SetupLink::copyIn (screens, setup.file, setup.screens, setup.compositionSize);
        controller.linkOutputSetup();

        environment.setChosenFile (documentFile);
        controller.saveDocumentAs();

        if (environment.getMessageCount() > 0)
            return CommandLine::failure;

        if (controller.getDataManager().saveNow())
            return CommandLine::success;

        const auto& problem = *controller.getSaveProblem();
        CommandLine::report (errors,
                             "\"" + problem.file.getFullPathName() + "\" could not be written: " + problem.reason);
        return CommandLine::failure;
    }
}

int SetupCommands::exportDocument (const juce::File& setupFile, const juce::File& documentFile, std::ostream& errors)
{
    const auto setup = readSetup (setupFile, errors);

    if (! setup.has_value())
        return CommandLine::failure;

    const auto existed = documentFile.exists();
    const auto status = saveLinkedDocument (*setup, documentFile, errors);

    // Save as makes the file before the document is written into it; a failed save leaves no
    // empty file behind.
    if (status != CommandLine::success && ! existed)
        documentFile.deleteFile();

    return status;
}
