/*
 * Turns the controller's setup refusal into a message, or hides the bar when there is none. Its OK
 * button only hides the bar; the next refusal change shows it again.
 */
#include "SetupRefusalBar.h"

SetupRefusalBar::SetupRefusalBar (ProjectController& controllerToFollow)
    : NoticeBar ("OK", 60), controller (controllerToFollow)
{
    getButton().onClick = [this] { setVisible (false); };
    controller.addListener (this);
    // Called once here so that a refusal made before the bar existed still shows.
    setupRefusalChanged();
}

SetupRefusalBar::~SetupRefusalBar()
{
    controller.removeListener (this);
}

// Size, element count, depth, non-text and unsafe-XML refusals get their own wording; every other
// reason, none included, leaves the switch and gets the generic wording.
juce::String SetupRefusalBar::describe (XmlRefusal reason)
{
    switch (reason)
    {
        case XmlRefusal::tooLarge:
            return "it is larger than any real setup";
        case XmlRefusal::tooManyElements:
            return "it holds more elements than any real setup";
        case XmlRefusal::tooDeep:
            return "its elements are nested deeper than in any real setup";
        case XmlRefusal::notText:
            return "it is not text";
        case XmlRefusal::processingInstruction:
        case XmlRefusal::notWellFormed:
            return "it is not XML that can be read safely";
        case XmlRefusal::none:
        case XmlRefusal::missing:
        case XmlRefusal::unreadable:
        case XmlRefusal::empty:
        case XmlRefusal::cutOff:
            break;
    }

    return "it cannot be read";
}

void SetupRefusalBar::setupRefusalChanged()
{
    const auto& refusal = controller.getSetupRefusal();

    // Example message: "Couldn't read name.xml: it is not text. The setup stays as it was."
    show (refusal.has_value() ? "Couldn't read " + refusal->file.getFileName() + ": " + describe (refusal->reason)
                                    + ". The setup stays as it was."
                              : juce::String());
}
