/*
 * Runs one achievement banner from construction to its end. The constructor puts it into the
 * window beyond the left edge and animates it in. A 16 ms timer reads the environment's clock,
 * fades the banner after ten seconds and finishes it after twelve. A mouse release inside it
 * finishes it early. Finishing only stops the timer and calls onFinished, and the owner then
 * deletes the banner.
 */
#include "AchievementComponent.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

#include <TorvekBinaryData.h>

namespace
{
    // Both rectangles share size and y. The hidden one ends exactly at the window's left edge
    // (-600 + 600 = 0); the shown one reaches 20 pixels beyond that edge.
    const juce::Rectangle<int> hiddenBounds { -600, 400, 600, 120 };
    const juce::Rectangle<int> shownBounds { -20, 400, 600, 120 };

    constexpr int animationMilliseconds = 1000;
    constexpr double secondsBeforeFading = 10.0;
    constexpr double secondsShown = 12.0;

    juce::ComponentAnimator& getAnimator()
    {
        return juce::Desktop::getInstance().getAnimator();
    }
}

AchievementComponent::AchievementComponent (const juce::String& titleText, const juce::String& descriptionText,
                                            juce::Component& window, Environment& environmentToUse)
    : environment (environmentToUse), trophy (TorvekBinaryData::trophy_svg, TorvekBinaryData::trophy_svgSize),
      title (titleText), description (descriptionText)
{
    trophy.setColours (Palette::orange, Palette::orange, Palette::orange, Palette::orange);
    addAndMakeVisible (trophy);

    // Clicks go on to what lies under the banner; a release on it still ends it.
    setInterceptsMouseClicks (false, false);
    // Since the banner takes no clicks itself, a global listener is how it sees the release; it
    // hears releases anywhere, so mouseUp filters them.
    juce::Desktop::getInstance().addGlobalMouseListener (this);

    window.addAndMakeVisible (this);
    setBounds (hiddenBounds);
    // Slides from hiddenBounds to shownBounds in one second at full alpha, through a proxy image,
    // starting at speed 1 and easing to 0.
    getAnimator().animateComponent (this, shownBounds, 1.0f, animationMilliseconds, true, 1.0, 0.0);

    // Every later time check is measured from this moment.
    creationTime = environment.getMillisecondsNow();
    startTimer (16);
}

AchievementComponent::~AchievementComponent()
{
    juce::Desktop::getInstance().removeGlobalMouseListener (this);

    // No picture of the banner may keep moving once it is gone.
    getAnimator().cancelAnimation (this, false);
}

void AchievementComponent::timerCallback()
{
    // For example, 10 500 ms after creation gives 10.5 s: past the fade point but short of the
    // end.
    const auto seconds = (double) (environment.getMillisecondsNow() - creationTime) * 0.001;

    if (seconds > secondsShown)
    {
        finish();
        return;
    }

    // The faded flag makes the fade start only once.
    if (seconds > secondsBeforeFading && ! faded)
    {
        faded = true;

        // A proxy can only picture a banner that is on screen; the banner itself is hidden right
        // after, so what fades to alpha 0 is the proxy.
        if (isShowing())
            getAnimator().animateComponent (this, getBounds(), 0.0f, animationMilliseconds, true, 1.0, 1.0);

        setVisible (false);
    }
}

void AchievementComponent::mouseUp (const juce::MouseEvent& event)
{
    // Compared in screen coordinates because the global listener delivers releases from any
    // component.
    if (getScreenBounds().contains (event.getScreenPosition()))
        finish();
}

void AchievementComponent::finish()
{
    // Stopping first means no further tick can finish the banner again if the owner keeps it.
    stopTimer();

    // The owner deletes this banner from within the call, so the callback must not live in it.
    if (auto callback = onFinished)
        callback();
}

//==============================================================================
void AchievementComponent::resized()
{
    // The trophy fills an 80-pixel column inside a 35-pixel margin, ending at x = 115.
    trophy.setBounds (getLocalBounds().reduced (35).removeFromLeft (80));
}

void AchievementComponent::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();

    g.setColour (Palette::slateDeep);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 20.0f);

    g.setColour (Palette::blueDark);
    g.fillRoundedRectangle (10.0f, 10.0f, width - 20.0f, height - 20.0f, 10.0f);

    // Text starts at 33 + 90 = 123 pixels, just right of the trophy's column.
    auto text = getLocalBounds().reduced (33);
    text.removeFromLeft (90);

    g.setColour (Palette::blue);
    g.setFont (Typefaces::getFont (12.0f, juce::Font::bold | juce::Font::italic));
    g.drawText ("ACHIEVEMENT UNLOCKED!", text.removeFromTop (12), juce::Justification::topLeft, true);

    g.setColour (Palette::orange);
    g.setFont (Typefaces::getFont (25.0f, juce::Font::bold));
    g.drawText (title, text.removeFromTop (24), juce::Justification::topLeft, true);

    g.setColour (Palette::blue);
    g.setFont (Typefaces::getFont (17.0f, juce::Font::bold));
    g.drawText (description, text, juce::Justification::topLeft, true);
}
