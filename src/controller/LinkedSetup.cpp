#include "LinkedSetup.h"

#include "core/NumberParser.h"

namespace
{
    // A setup that is missing or caught while the host writes it is no news: the host's next
    // write is read.
    bool isWorthTelling (XmlRefusal reason)
    {
        switch (reason)
        {
            case XmlRefusal::none:
            case XmlRefusal::missing:
            case XmlRefusal::unreadable:
            case XmlRefusal::empty:
            case XmlRefusal::cutOff:
                return false;
            case XmlRefusal::tooLarge:
            case XmlRefusal::notText:
            case XmlRefusal::tooManyElements:
            case XmlRefusal::processingInstruction:
            case XmlRefusal::notWellFormed:
            case XmlRefusal::tooDeep:
                return true;
        }

        return false;
    }
}

LinkedSetup::LinkedSetup (Environment& environment, DataManager& dataToUse) : data (dataToUse), setupLink (environment)
{
    data.getDocument().addListener (this);
    watcher.onChange = [this]
    {
        if (onChange != nullptr)
            onChange();
    };
}

LinkedSetup::~LinkedSetup()
{
    data.getDocument().removeListener (this);
}

bool LinkedSetup::link()
{
    auto screensNode = data.getOrCreateChild (IDs::screens);

    // A linked document keeps its screens until the host's setup changes while it is open.
    if (! SetupLink::isLinked (screensNode))
    {
        const auto source = setupLink.askSource();

        if (source == SetupSource::none)
            return false;

        // Another link may have happened while the user was asked: never two setups in one node.
        if (! SetupLink::isLinked (screensNode))
            noteRead (setupLink.fill (screensNode, source));
    }

    watcher.watch (SetupLink::getLinkedFile (screensNode));
    return true;
}

bool LinkedSetup::isLinked() const
{
    return SetupLink::isLinked (getScreensNode());
}

void LinkedSetup::readHostSetup (std::function<void (CurrentHostSetup&)> whenRead)
{
    hostSetupReader.read (
        [folder = setupLink.getReloadFolder (getScreensNode()), whenRead]
        {
            auto current = std::make_shared<CurrentHostSetup> (folder);
            return [current, whenRead] { whenRead (*current); };
        });
}

void LinkedSetup::waitForHostSetup()
{
    hostSetupReader.waitUntilIdle();
}

bool LinkedSetup::reload (CurrentHostSetup& current)
{
    noteRead ({ current.getRefusedFile(), current.getRefusal() });
    auto screensNode = data.getOrCreateChild (IDs::screens);

    // The screens taken out, and those read that the document did not need, are freed on the
    // reading thread: for a large setup that is much of the work of a reload.
    juce::Array<juce::ValueTree> previousNodes;

    for (const auto& node : screensNode)
        previousNodes.add (node);

    auto previousScreens = std::exchange (screens, std::nullopt);

    if (! SetupLink::reload (screensNode, current, screenComparers))
    {
        screens = std::move (previousScreens);
        return false;
    }

    hostSetupReader.release (
        std::make_tuple (std::move (previousNodes), current.takeScreenNodes(), std::move (previousScreens)));

    // The reading thread decoded the nodes before screens were switched off in them.
    auto decoded = current.takeStoredScreens();

    for (int i = 0; i < decoded.size(); ++i)
        decoded.getReference (i).enabled = NumberParser::toBool (screensNode.getChild (i)[IDs::enabled]);

    screens = std::move (decoded);
    return true;
}

void LinkedSetup::noteRead (const SetupLink::Refusal& read)
{
    const auto told = refusal.has_value();
    refusal.reset();

    if (isWorthTelling (read.reason))
        refusal = read;

    if ((told || refusal.has_value()) && onRefusal != nullptr)
        onRefusal();
}

//==============================================================================
juce::ValueTree LinkedSetup::getScreensNode() const
{
    return data.getDocument().getChildWithName (IDs::screens);
}

const juce::Array<Screen>& LinkedSetup::getScreens() const
{
    if (! screens.has_value())
        screens = SetupLink::readScreens (getScreensNode());

    return *screens;
}

int LinkedSetup::getSliceCount() const
{
    int count = 0;

    for (const auto& screen : getScreens())
        count += screen.slices.size();

    return count;
}

juce::String LinkedSetup::getSetupName() const
{
    return SetupLink::getSetupName (getScreensNode());
}

CompositionSize LinkedSetup::getCompositionSize() const
{
    return SetupLink::getCompositionSize (getScreensNode());
}

//==============================================================================
void LinkedSetup::screensMayHaveChanged (const juce::ValueTree& tree)
{
    const auto screensNode = getScreensNode();

    if (tree == screensNode || tree.isAChildOf (screensNode) || ! screensNode.isValid())
        screens.reset();
}

bool LinkedSetup::takeEnabledFlag (const juce::ValueTree& tree)
{
    if (! screens.has_value())
        return false;

    // Screens and slices are decoded one for one from the children, in order.
    const auto screensNode = getScreensNode();
    const auto enabled = NumberParser::toBool (tree[IDs::enabled]);

    if (tree.getParent() == screensNode && screensNode.isValid())
    {
        auto& screen = screens->getReference (screensNode.indexOf (tree));
        screen.enabled = enabled;
        return true;
    }

    const auto screenNode = tree.getParent();

    if (screenNode.getParent() == screensNode && screensNode.isValid())
    {
        auto& screen = screens->getReference (screensNode.indexOf (screenNode));
        screen.slices.getReference (screenNode.indexOf (tree)).enabled = enabled;
        return true;
    }

    return false;
}

void LinkedSetup::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // Switching a screen or slice on or off is the change made again and again: the decoded
    // record takes the flag, instead of the whole setup being decoded anew.
    if (property == IDs::enabled && takeEnabledFlag (tree))
        return;

    screensMayHaveChanged (tree);
}

void LinkedSetup::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    screensMayHaveChanged (parent);
}

void LinkedSetup::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    // A screens node taken away from the root takes the decoded screens with it.
    screensMayHaveChanged (parent);
    screensMayHaveChanged (child);
}

void LinkedSetup::valueTreeRedirected (juce::ValueTree&)
{
    screens.reset();
}
