/*
 * Draws the main window's flat style on top of the V4 look: a colour scheme built from the
 * palette, one bold font scaled to many heights, and pill-shaped fills for buttons, text editors,
 * combo boxes and labels. Button and label text heights are half the component height, capped at
 * 20, so text grows with the widget. The off-state text of a button and the text of a label are
 * drawn at half opacity when the component or its parent is disabled. Bar, two-value and
 * three-value sliders keep the base class drawing.
 */
#include "FlatLookAndFeel.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

namespace
{
    bool isDisabled (const juce::Component& component)
    {
        const auto* parent = component.getParentComponent();
        return ! component.isEnabled() || (parent != nullptr && ! parent->isEnabled());
    }

    // Half the height, capped at 20: a 24-pixel label gets 12, and anything 40 pixels or taller
    // gets 20.
    float labelFontHeight (int height)
    {
        return juce::jmin ((float) height * 0.5f, 20.0f);
    }
}

// The font is made once here; getDefaultFont only changes its height.
FlatLookAndFeel::FlatLookAndFeel() : defaultFont (Typefaces::getFont (14.0f, juce::Font::bold))
{
    // The nine entries follow the order of LookAndFeel_V4's ColourScheme colours, so swapping two
    // lines swaps those roles.
    setColourScheme ({ Palette::navy,      // window background
                       Palette::blueDark,  // widget background
                       Palette::blue,      // menu background
                       Palette::navy,      // outline
                       Palette::blueLight, // default text
                       Palette::blue,      // default fill
                       Palette::blueDark,  // highlighted text
                       Palette::orange,    // highlighted fill
                       Palette::blueLight /* menu text */ });

    // Set after the scheme, because setColourScheme assigns the popup menu colours again from the
    // scheme and would overwrite these.
    setColour (juce::PopupMenu::highlightedBackgroundColourId, Palette::blue);
    setColour (juce::PopupMenu::highlightedTextColourId, Palette::blueDark);
}

juce::Font FlatLookAndFeel::getDefaultFont (float height) const
{
    return defaultFont.withHeight (height);
}

// Tick marks, such as those of toggle buttons and checked menu items, become a filled circle as
// wide and high as the given height.
juce::Path FlatLookAndFeel::getTickShape (float height)
{
    juce::Path dot;
    dot.addEllipse (0.0f, 0.0f, height, height);
    return dot;
}

//==============================================================================
void FlatLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                            const juce::Colour& backgroundColour, bool isHighlighted, bool isDown)
{
    // Later checks override earlier ones: the disabled colour, then the pressed or on colour, and
    // the highlight then strengthens whichever won. A saturation of 0.5 becomes 0.65; 0.9 is
    // capped at 1.0.
    auto colour = backgroundColour;

    if (isDisabled (button))
        colour = button.findColour (juce::TextButton::buttonColourId);

    if (isDown || button.getToggleState())
        colour = button.findColour (juce::TextButton::buttonOnColourId);

    if (isHighlighted || button.hasKeyboardFocus (true))
        colour = colour.withSaturation (juce::jmin (1.0f, colour.getSaturation() * 1.3f));

    // Inset by half a pixel on each side so the antialiased edge stays inside; the radius of half
    // the height makes round ends. A 30-pixel button becomes a 29-pixel-high pill with a 14.5
    // radius; jmax keeps empty buttons at zero.
    const auto width = juce::jmax (0.0f, (float) button.getWidth() - 1.0f);
    const auto height = juce::jmax (0.0f, (float) button.getHeight() - 1.0f);

    g.setColour (colour);
    g.fillRoundedRectangle (0.5f, 0.5f, width, height, height * 0.5f);
}

juce::Font FlatLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // A 30-pixel button gets 15-point text; 40 pixels and up get 20.
    return getDefaultFont (juce::jmin ((float) buttonHeight * 0.5f, 20.0f));
}

void FlatLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool isDown)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);

    // Only the off colour is dimmed when disabled; a pressed or toggled-on button keeps its on
    // colour at full opacity.
    if (isDown || button.getToggleState())
        g.setColour (button.findColour (juce::TextButton::textColourOnId));
    else
        g.setColour (button.findColour (juce::TextButton::textColourOffId)
                         .withMultipliedAlpha (isDisabled (button) ? 0.5f : 1.0f));

    // For a 100×30 button with 15-point text: yIndent is 4, cornerSize 15, fontHeight 9, both side
    // indents 9, leaving 82 pixels of text width. Joined on the left, that indent is 2 + 15/4 = 5.
    const int yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    const int cornerSize = juce::jmin (button.getHeight(), button.getWidth()) / 2;
    const int fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
    const int leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const int rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    const int textWidth = button.getWidth() - leftIndent - rightIndent;

    // A button too narrow for its indents draws no text instead of fitting it into a negative
    // width.
    if (textWidth > 0)
        g.drawFittedText (button.getButtonText(), leftIndent, yIndent, textWidth, button.getHeight() - yIndent * 2,
                          juce::Justification::centred, 2);
}

//==============================================================================
void FlatLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int, int height, juce::TextEditor& editor)
{
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    // The width argument is not used; the fill spans the editor's bounds with a radius of half the
    // given height.
    g.fillRoundedRectangle (editor.getLocalBounds().toFloat(), (float) height * 0.5f);
}

void FlatLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    g.setColour (editor.findColour (juce::TextEditor::outlineColourId));
    // The outline is a plain one-pixel rectangle and does not follow the rounded fill.
    g.drawRect (0, 0, width, height, 1);
}

//==============================================================================
void FlatLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // Menus take the window background colour, not the menu background colour of the scheme.
    g.setColour (findColour (juce::ResizableWindow::backgroundColourId));
    g.fillRect (0, 0, width, height);
}

juce::Font FlatLookAndFeel::getPopupMenuFont()
{
    return getDefaultFont (20.0f);
}

//==============================================================================
void FlatLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                    juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    // height / 2 is integer division, so an odd height rounds the radius down: 25 gives 12.
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, (float) (height / 2));

    // The chevron sits 13 to 22 pixels from the right edge, centred vertically; the arrow button
    // area passed in is not used.
    const auto centre = (float) (height / 2);
    const auto right = (float) width;

    juce::Path arrow;
    arrow.startNewSubPath (right - 22.0f, centre - 2.0f);
    arrow.lineTo (right - 18.0f, centre + 3.0f);
    arrow.lineTo (right - 13.0f, centre - 2.0f);

    // Drawn at 0.2 alpha while the box is disabled.
    g.setColour (box.findColour (juce::ComboBox::outlineColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    g.strokePath (arrow, juce::PathStrokeType (2.0f));
}

void FlatLookAndFeel::drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label)
{
    g.setColour (box.findColour (juce::ComboBox::textColourId).withMultipliedAlpha (0.5f));

    // The label's own look and feel gives the font, which may differ from this one.
    const auto font = label.getLookAndFeel().getLabelFont (label);
    g.setFont (font);

    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    // As many lines as fit, at least one: a 30-pixel area with a 15-point font allows 2.
    g.drawFittedText (box.getTextWhenNothingSelected(), area, juce::Justification::centred,
                      juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight())),
                      label.getMinimumHorizontalScale());
}

//==============================================================================
void FlatLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto bounds = label.getLocalBounds();

    g.setColour (label.findColour (juce::Label::backgroundColourId));
    g.fillRoundedRectangle (bounds.toFloat(), (float) bounds.getHeight() * 0.5f);

    // While being edited, the label's editor shows the text, so only the background is drawn.
    if (label.isBeingEdited())
        return;

    const auto font = getLabelFont (label);
    g.setFont (font);
    g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (isDisabled (label) ? 0.5f : 1.0f));
    // The line count is the height over the font height, truncated; a minimum horizontal scale of
    // 1.0 keeps the text from being squeezed narrower.
    g.drawFittedText (label.getText(), bounds, label.getJustificationType(),
                      (int) ((float) bounds.getHeight() / font.getHeight()), 1.0f);
}

juce::Font FlatLookAndFeel::getLabelFont (juce::Label& label)
{
    return getDefaultFont (labelFontHeight (label.getHeight()));
}

//==============================================================================
void FlatLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                        float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                        juce::Slider& slider)
{
    if (slider.isBar() || slider.isTwoValue() || slider.isThreeValue())
    {
        LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        return;
    }

    const bool horizontal = slider.isHorizontal();
    // A quarter of the cross dimension, at most 6: a horizontal slider 16 pixels high gets a
    // 4-pixel track.
    const auto trackWidth = juce::jmin (6.0f, horizontal ? (float) height * 0.25f : (float) width * 0.25f);

    // A vertical track starts at the bottom and ends at the top, so the value part grows upward
    // from the minimum.
    const juce::Point<float> start (horizontal ? (float) x : (float) x + (float) width * 0.5f,
                                    horizontal ? (float) y + (float) height * 0.5f : (float) (height + y));
    const juce::Point<float> end (horizontal ? (float) (width + x) : start.x, horizontal ? start.y : (float) y);
    // sliderPos is already a pixel position along the slider's axis; the other coordinate stays on
    // the track's centre line.
    const juce::Point<float> thumb (horizontal ? sliderPos : start.x, horizontal ? start.y : sliderPos);

    const juce::PathStrokeType stroke (trackWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path backgroundTrack;
    backgroundTrack.startNewSubPath (start);
    backgroundTrack.lineTo (end);
    g.setColour (findColour (juce::Slider::trackColourId));
    g.strokePath (backgroundTrack, stroke);

    juce::Path valueTrack;
    valueTrack.startNewSubPath (start);
    valueTrack.lineTo (thumb);
    // The value part of the track uses the text box text colour.
    g.setColour (findColour (juce::Slider::textBoxTextColourId));
    g.strokePath (valueTrack, stroke);

    // The value reported as the thumb radius is used as the full width and height of the circle.
    const auto thumbSize = (float) getSliderThumbRadius (slider);
    g.setColour (findColour (juce::Slider::trackColourId));
    g.fillEllipse (juce::Rectangle<float> (thumbSize, thumbSize).withCentre (thumb));
}
