/*
 * Links a TestProject session to a host setup and runs the File menu's exports through its
 * controller. It then runs the matching command-line command on the same setup and compares the
 * files byte for byte. The home folder and the files written are checked so that failed or refused
 * commands write nothing.
 */
#include "cli/CommandLine.h"

#include "setup/HostFiles.h"
#include "support/HostSetupWriter.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <sstream>

// The commands make what the window makes from the same setup: each is compared with the File
// menu's path through the controller of a session linked to the host's setup.
namespace
{
    int run (const juce::StringArray& arguments, std::string* errorText = nullptr)
    {
        std::ostringstream out, errors;
        // The error text is handed back only when the caller asks for it.
        const auto status = CommandLine::run (arguments, out, errors);

        if (errorText != nullptr)
            *errorText = errors.str();

        return status;
    }

    juce::File inHome (const juce::String& name)
    {
        return TemporaryHome::getCurrent().getFolder().getChildFile (name);
    }

    juce::MemoryBlock contentsOf (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return block;
    }

    /** Runs the message loop until the File menu's export has ended. */
    void waitForExportToEnd (ProjectController& controller)
    {
        // The export runs while the message loop turns, so the loop is pumped in 10 ms slices
        // until no progress is reported.
        while (controller.getExports().getProgress().has_value())
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    }

    /** Two screens of three slices with output devices, the first with a name no file may have. */
    juce::File writeHostSetup()
    {
        // The slash in "Left/Right" becomes an underscore in the output map's file name:
        // Left_Right.png.
        return HostFiles::writePreferences (
            7, HostSetupWriter::createSetup (2, 3).replace ("\"Screen 1\"", "\"Left/Right\""));
    }
}

TEST (SetupCommandsTest, theInputMapIsTheFileMenus)
{
    const auto setup = writeHostSetup();
    TestProject project;
    project.controller.linkOutputSetup();
    // Both paths are given without an extension. The menu writes menu.png, and the command must
    // write script.png and never a bare "script".
    project.environment.chosenFiles.push_back (inHome ("menu"));
    project.controller.exportInputMap();
    waitForExportToEnd (project.controller);

    ASSERT_EQ (run ({ "export-input-map", setup.getFullPathName(), inHome ("script").getFullPathName() }),
               CommandLine::success);

    // Both with the extension added to the name given.
    const auto fromMenu = contentsOf (inHome ("menu.png"));
    ASSERT_GT (fromMenu.getSize(), 0u);
    EXPECT_EQ (contentsOf (inHome ("script.png")), fromMenu);
    EXPECT_FALSE (inHome ("script").exists());
}

TEST (SetupCommandsTest, theOutputMapsAreTheFileMenusWithTheSameNames)
{
    const auto setup = writeHostSetup();
    TestProject project;
    project.controller.linkOutputSetup();
    const auto menuFolder = inHome ("menu");
    menuFolder.createDirectory();
    // The menu exports into an existing folder. The command is given maps/script, which does not
    // exist yet.
    project.environment.chosenFiles.push_back (menuFolder);
    project.controller.exportOutputMaps();
    waitForExportToEnd (project.controller);

    // A folder that does not exist yet is made.
    const auto scriptFolder = inHome ("maps/script");
    ASSERT_EQ (run ({ "export-output-maps", setup.getFullPathName(), scriptFolder.getFullPathName() }),
               CommandLine::success);

    const auto names = juce::StringArray { "Left_Right.png", "Screen 2.png" };

    for (const auto& name : names)
    {
        SCOPED_TRACE (name);
        const auto fromMenu = contentsOf (menuFolder.getChildFile (name));
        ASSERT_GT (fromMenu.getSize(), 0u);
        EXPECT_EQ (contentsOf (scriptFolder.getChildFile (name)), fromMenu);
    }

    // Counting everything in the command's folder proves it holds only the two maps, one per
    // screen.
    EXPECT_EQ (scriptFolder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), names.size());
}

TEST (SetupCommandsTest, theDocumentIsTheOneAnEmptySessionSaves)
{
    const auto setup = writeHostSetup();
    TestProject project;
    project.controller.linkOutputSetup();
    // Saving an empty linked session gives the reference document for the command's output.
    ASSERT_TRUE (project.controller.getDataManager().saveNow());
    const auto fromSession = project.controller.getDataManager().getDocumentFile().loadFileAsString();

    const auto document = inHome ("scripted.xml");
    ASSERT_EQ (run ({ "export-document", setup.getFullPathName(), document.getFullPathName() }), CommandLine::success);
    EXPECT_EQ (document.loadFileAsString(), fromSession);
    // The document records the setup's full path in its assFile attribute.
    EXPECT_TRUE (fromSession.contains ("assFile=\"" + setup.getFullPathName() + "\""));
}

TEST (SetupCommandsTest, commandsWriteNothingButWhatTheyAreAskedFor)
{
    // Where the system looks up the user's folders from HOME, they are all in the test's home:
    // no preferences, document or achievement may appear there.
    const auto setup = writeHostSetup();
    const auto outputs = inHome ("outputs");
    const auto into = [&] (const char* name) { return outputs.getChildFile (name).getFullPathName(); };

    EXPECT_EQ (run ({ "check-setup", setup.getFullPathName() }), CommandLine::success);
    EXPECT_EQ (run ({ "export-input-map", setup.getFullPathName(), into ("in.png") }), CommandLine::success);
    EXPECT_EQ (run ({ "export-output-maps", setup.getFullPathName(), into ("maps") }), CommandLine::success);
    EXPECT_EQ (run ({ "export-document", setup.getFullPathName(), into ("doc.xml") }), CommandLine::success);

    const auto home = TemporaryHome::getCurrent().getFolder();
    juce::StringArray others;

    // Walks the whole home recursively. Anything outside the outputs folder that is neither the
    // setup nor a folder holding it must not exist.
    for (const auto& file : home.findChildFiles (juce::File::findFilesAndDirectories, true))
        if (! file.isAChildOf (outputs) && file != outputs && ! setup.isAChildOf (file) && file != setup)
            others.add (file.getRelativePathFrom (home));

    EXPECT_EQ (others, juce::StringArray()) << others.joinIntoString (", ");
}

TEST (SetupCommandsTest, aFailedWriteSaysWhyAndLeavesNothingBehind)
{
    const auto setup = writeHostSetup();
    // Each target lies under a regular file, so no folder can be made there and every write must
    // fail.
    const auto notAFolder = HostFiles::write (inHome ("file.txt"), "kept");

    const std::vector<juce::StringArray> cases {
        { "export-input-map", setup.getFullPathName(), notAFolder.getChildFile ("map.png").getFullPathName() },
        { "export-output-maps", setup.getFullPathName(), notAFolder.getFullPathName() },
        { "export-document", setup.getFullPathName(), notAFolder.getChildFile ("doc.xml").getFullPathName() },
    };

    for (const auto& arguments : cases)
    {
        SCOPED_TRACE (arguments[0]);
        std::string errors;

        EXPECT_EQ (run (arguments, &errors), CommandLine::failure);
        // rfind at position 0 checks that the error text starts with the program's name.
        EXPECT_TRUE (errors.rfind (CommandLine::programName, 0) == 0) << errors;
        // The failed write must leave the file in the way unchanged.
        EXPECT_EQ (notAFolder.loadFileAsString(), "kept");
    }
}

TEST (SetupCommandsTest, anUnreadableSetupWritesNothing)
{
    // The text stops inside the setup element, so the file cannot be read as XML.
    const auto broken = HostFiles::write (inHome ("broken.xml"), "<XmlState><ScreenSetup>");
    const auto targets = inHome ("targets");

    for (const auto* command : { "export-input-map", "export-output-maps", "export-document" })
    {
        SCOPED_TRACE (command);
        EXPECT_EQ (run ({ command, broken.getFullPathName(), targets.getFullPathName() }), CommandLine::failure);
        // No command may create its target when the setup cannot be read.
        EXPECT_FALSE (targets.exists());
    }
}
