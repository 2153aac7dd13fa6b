#include "Typefaces.h"

#include <TorvekBinaryData.h>

namespace
{
    juce::Typeface::Ptr load (const char* data, int size)
    {
        return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
    }
}

juce::Typeface::Ptr Typefaces::getRegular()
{
    static auto face = load (TorvekBinaryData::OpenSansRegular_ttf, TorvekBinaryData::OpenSansRegular_ttfSize);
    return face;
}

juce::Typeface::Ptr Typefaces::getBold()
{
    static auto face = load (TorvekBinaryData::OpenSansBold_ttf, TorvekBinaryData::OpenSansBold_ttfSize);
    return face;
}

juce::Typeface::Ptr Typefaces::getItalic()
{
    static auto face = load (TorvekBinaryData::OpenSansItalic_ttf, TorvekBinaryData::OpenSansItalic_ttfSize);
    return face;
}

juce::Typeface::Ptr Typefaces::getBoldItalic()
{
    static auto face = load (TorvekBinaryData::OpenSansBoldItalic_ttf, TorvekBinaryData::OpenSansBoldItalic_ttfSize);
    return face;
}

juce::Typeface::Ptr Typefaces::getCondensedBold()
{
    static auto face = load (TorvekBinaryData::OpenSansCondBold_ttf, TorvekBinaryData::OpenSansCondBold_ttfSize);
    return face;
}

juce::Typeface::Ptr Typefaces::getFace (int styleFlags)
{
    const bool bold = (styleFlags & juce::Font::bold) != 0;
    const bool italic = (styleFlags & juce::Font::italic) != 0;

    if (bold)
        return italic ? getBoldItalic() : getBold();

    return italic ? getItalic() : getRegular();
}

juce::Font Typefaces::getFont (float height, int styleFlags)
{
    return juce::Font (getFace (styleFlags)).withHeight (height);
}

juce::String Typefaces::getFamilyName()
{
    return getRegular()->getName();
}
