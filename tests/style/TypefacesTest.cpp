#include "style/Typefaces.h"

#include <gtest/gtest.h>

namespace
{
    /** The pixels that a text in the given style inks on a white image. */
    int inkedPixels (int styleFlags)
    {
        juce::Image image (juce::Image::RGB, 400, 60, true);
        juce::Graphics g (image);
        g.fillAll (juce::Colours::white);
        g.setColour (juce::Colours::black);
        g.setFont (Typefaces::getFont (40.0f, styleFlags));
        g.drawText ("Mmmm Wwww", image.getBounds(), juce::Justification::centredLeft);

        int inked = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                inked += image.getPixelAt (x, y).getBrightness() < 0.5f ? 1 : 0;

        return inked;
    }
}

// Each face draws with its own weight and says so, also where the system loads faces from
// memory by family name.
TEST (TypefacesTest, theBoldFacesDrawBoldAndAreNamedSo)
{
    EXPECT_GT (inkedPixels (juce::Font::bold), inkedPixels (juce::Font::plain) * 5 / 4);
    EXPECT_GT (inkedPixels (juce::Font::bold | juce::Font::italic), inkedPixels (juce::Font::italic) * 5 / 4);

    EXPECT_TRUE (Typefaces::getFont (14.0f, juce::Font::bold).isBold());
    EXPECT_FALSE (Typefaces::getFont (14.0f).isBold());
    EXPECT_TRUE (Typefaces::getFont (14.0f, juce::Font::italic).isItalic());

    const auto width = [] (const juce::Font& font)
    { return font.withHeight (40.0f).getStringWidthFloat ("Mmmm Wwww"); };
    EXPECT_LT (width (juce::Font (Typefaces::getCondensedBold())),
               width (Typefaces::getFont (14.0f, juce::Font::bold)) * 0.9f);
}
