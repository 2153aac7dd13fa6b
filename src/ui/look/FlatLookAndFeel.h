/*
 * Declares the main window's flat look: LookAndFeel_V4 with overrides for buttons, text editors,
 * popup menus, combo boxes, labels and linear sliders. Every text they draw comes from one bold
 * font, held in defaultFont and handed out by getDefaultFont at whatever height is asked for.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The dark, flat style of the main window: pill-shaped buttons, labels and text fields,
    drawn with the embedded bold face.
*/
class FlatLookAndFeel : public juce::LookAndFeel_V4
{
public:
    FlatLookAndFeel();

    /** The default font at the given height. */
    juce::Font getDefaultFont (float height) const;

    /* Gives a filled circle where the framework would draw a check mark. */
    juce::Path getTickShape (float height) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted,
                               bool isDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    juce::Font getPopupMenuFont() override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    void drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) override;

    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

private:
    /* Made once in the constructor from Typefaces; each request copies it at a new height instead
       of asking Typefaces again. */
    juce::Font defaultFont;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FlatLookAndFeel)
};
