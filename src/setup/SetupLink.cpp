/*
 * Links a document's screens node to a setup file. askSource picks the source, fill or copyIn
 * append the screens as children and record the path and composition size as properties, and
 * reload swaps in the host's current setup. The children are only screens and the properties only
 * the link, which lets reload clear every property and set the link again.
 */
#include "SetupLink.h"

#include "StageShowFile.h"
#include "StageShowReader.h"
#include "core/IDs.h"
#include "core/NumberParser.h"

SetupLink::SetupLink (Environment& environmentToUse)
    : environment (environmentToUse), hosts (environment.getUserFolders().documents)
{
}

juce::File SetupLink::getStageShowFile() const
{
    return StageShowReader::getStageShowFile (environment.getUserFolders().documents);
}

SetupSource SetupLink::askSource()
{
    const auto version = hosts.detectHostVersions();
    const auto hasStageShow = getStageShowFile().existsAsFile();

    // A version of 0 means no host was found. Only version 6 or 7 with no stage show, or a stage
    // show with no host, is decided here; every other case asks the user.
    if (version == 0)
        return hasStageShow ? SetupSource::stageShow : SetupSource::none;

    if (! hasStageShow && version == 6)
        return SetupSource::hostVersion6;

    if (! hasStageShow && version == 7)
        return SetupSource::hostVersion7;

    return environment.askSetupSource (hasStageShow);
}

SetupLink::Refusal SetupLink::fill (juce::ValueTree& screens, SetupSource source) const
{
    if (source == SetupSource::stageShow)
    {
        const auto showFile = getStageShowFile();
        const StageShowFile read (showFile);
        auto show = read.getScreens();
        // Normalising returns the composition size that is recorded with the link.
        const auto size = StageShowReader::normaliseStageShow (show);
        addScreens (screens, show);
        setLink (screens, showFile, size);
        return { showFile, read.getRefusal() };
    }

    if (source == SetupSource::none)
        return {};

    const CurrentHostSetup current (hosts.getHostFolder (source == SetupSource::hostVersion6 ? 6 : 7));

    for (const auto& node : current.getScreenNodes())
        screens.appendChild (node, nullptr);

    setLink (screens, current.getFile(), current.getCompositionSize());
    return { current.getRefusedFile(), current.getRefusal() };
}

void SetupLink::addScreens (juce::ValueTree& screens, const juce::Array<Screen>& setup)
{
    for (const auto& screen : setup)
        screens.appendChild (screen.toValueTree(), nullptr);
}

void SetupLink::setLink (juce::ValueTree& screens, const juce::File& file, CompositionSize size)
{
    screens.setProperty (IDs::assFile, file.getFullPathName(), nullptr);
    // x and y hold the composition width and height, not a position.
    screens.setProperty (IDs::x, size.width, nullptr);
    screens.setProperty (IDs::y, size.height, nullptr);
}

bool SetupLink::isLinked (const juce::ValueTree& screens)
{
    // A node that names a file but holds no screens still counts as unlinked.
    return screens.getNumChildren() > 0;
}

juce::File SetupLink::getLinkedFile (const juce::ValueTree& screens)
{
    // A hand-edited document may hold any text here.
    const auto path = screens[IDs::assFile].toString();
    // An empty or relative path gives an empty file rather than one resolved against the working
    // folder.
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

//==============================================================================
juce::File SetupLink::getReloadFolder (const juce::ValueTree& screens) const
{
    return hosts.getHostFolder (HostFolders::getVersionOf (screens[IDs::assFile].toString()));
}

bool SetupLink::reload (juce::ValueTree& screens, const CurrentHostSetup& current, BandWorkers& workers)
{
    // A file caught while the host rewrites it is refused; taking that in would throw away the
    // document's screens and which of them the user switched off. The watcher reports the host's
    // next write.
    if (current.getRefusal() != XmlRefusal::none)
        return false;

    const auto& setup = current.getScreens();
    const auto linkedPath = screens[IDs::assFile].toString();

    // Paths are compared ignoring case; failing that, one shared screen id is enough to treat the
    // setup as the linked one.
    if (! linkedPath.equalsIgnoreCase (current.getFile().getFullPathName()) && ! sharesScreen (screens, setup))
        return false;

    const auto switchedOff = getSwitchedOffScreens (screens);
    auto nodes = current.getScreenNodes();

    // Switch-offs are applied before comparing, so a screen the user switched off still matches
    // its old, switched-off node.
    for (auto& node : nodes)
        if (switchedOff.contains (NumberParser::toInt64 (node[IDs::uniqueId])))
            node.setProperty (IDs::enabled, false, nullptr);

    // A screen the host left as it was keeps its node, and with it everything made from it
    // since: telling thousands of nodes that they leave and join the document, and writing
    // their text again, is most of the work of a reload. Comparing only reads both trees, so
    // the screens are compared on all cores.
    std::vector<char> kept ((size_t) nodes.size(), false);
    const auto numOld = screens.getNumChildren();

    // Screens are compared by position, old node i against new node i, so a screen inserted near
    // the front makes every screen after it count as changed. kept holds chars rather than bools
    // so each worker writes its own byte.
    workers.run (
        nodes.size(),
        [&] (int i) { kept[(size_t) i] = i < numOld && screens.getChild (i).isEquivalentTo (nodes.getReference (i)); },
        [] { return false; });

    // Removing from the highest index down keeps the lower indices valid while children go.
    for (int i = numOld; --i >= 0;)
        if (i >= nodes.size() || ! kept[(size_t) i])
            screens.removeChild (i, nullptr);

    screens.removeAllProperties (nullptr);

    // Kept nodes stay in order below each gap, so inserting the new nodes in ascending order puts
    // each at its index: old [a, b, c] with kept [yes, no, yes] becomes [a, c] and then [a, B, c].
    for (int i = 0; i < nodes.size(); ++i)
        if (! kept[(size_t) i])
            screens.addChild (nodes.getReference (i), i, nullptr);

    setLink (screens, current.getFile(), current.getCompositionSize());
    return true;
}

bool SetupLink::sharesScreen (const juce::ValueTree& screens, const juce::Array<Screen>& setup)
{
    for (const auto& node : screens)
    {
        // A node without an id reads 0 and so matches a setup screen whose id is 0.
        const auto id = (juce::int64) node.getProperty (IDs::uniqueId, 0);

        for (const auto& screen : setup)
            if (screen.uniqueId == id)
                return true;
    }

    return false;
}

juce::Array<juce::int64> SetupLink::getSwitchedOffScreens (const juce::ValueTree& screens)
{
    juce::Array<juce::int64> ids;

    for (const auto& node : screens)
        if (! (bool) node.getProperty (IDs::enabled, false))
            ids.add ((juce::int64) node.getProperty (IDs::uniqueId, 0));

    return ids;
}

//==============================================================================
juce::Array<Screen> SetupLink::readScreens (const juce::ValueTree& screens)
{
    juce::Array<Screen> result;

    for (const auto& node : screens)
        result.add (Screen::fromValueTree (node));

    return result;
}

juce::String SetupLink::getSetupName (const juce::ValueTree& screens)
{
    // Either separator: the document may come from another system.
    const auto fileName = screens[IDs::assFile]
                              .toString()
                              .fromLastOccurrenceOf ("/", false, false)
                              .fromLastOccurrenceOf ("\\", false, false);

    // For "C:\Shows/Main.setup.xml" the name part is "Main.setup.xml" and the result "Main.setup";
    // a name without a dot is returned whole.
    return fileName.upToLastOccurrenceOf (".", false, false);
}

CompositionSize SetupLink::getCompositionSize (const juce::ValueTree& screens)
{
    return { (int) screens.getProperty (IDs::x, 0), (int) screens.getProperty (IDs::y, 0) };
}

void SetupLink::copyIn (juce::ValueTree& screens, const juce::File& file, const juce::Array<Screen>& setup,
                        CompositionSize size)
{
    addScreens (screens, setup);
    setLink (screens, file, size);
}
