#include "Typefaces.h"

#include <TorvekBinaryData.h>

namespace
{
    juce::Typeface::Ptr load (const char* data, int size, const char* styleName)
    {
        auto fromData = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);

#if JUCE_WINDOWS
        // Without DirectWrite, a face made from data names no style and so draws with the regular
        // face of its family. Loaded, the data stays installed for the process while its face
        // lives; the face looked up by family and style then draws with the right one.
        static juce::Array<juce::Typeface::Ptr> installed;
        installed.add (fromData);
        return juce::Typeface::createSystemTypefaceFor (juce::Font (fromData->getName(), styleName, 14.0f));
#else
        juce::ignoreUnused (styleName);
        return fromData;
#endif
    }
}

juce::Typeface::Ptr Typefaces::getRegular()
{
    static auto face =
        load (TorvekBinaryData::OpenSansRegular_ttf, TorvekBinaryData::OpenSansRegular_ttfSize, "Regular");
    return face;
}

juce::Typeface::Ptr Typefaces::getBold()
{
    static auto face = load (TorvekBinaryData::OpenSansBold_ttf, TorvekBinaryData::OpenSansBold_ttfSize, "Bold");
    return face;
}

juce::Typeface::Ptr Typefaces::getItalic()
{
    static auto face = load (TorvekBinaryData::OpenSansItalic_ttf, TorvekBinaryData::OpenSansItalic_ttfSize, "Italic");
    return face;
}

juce::Typeface::Ptr Typefaces::getBoldItalic()
{
    static auto face =
        load (TorvekBinaryData::OpenSansBoldItalic_ttf, TorvekBinaryData::OpenSansBoldItalic_ttfSize, "Bold Italic");
    return face;
}

juce::Typeface::Ptr Typefaces::getCondensedBold()
{
    static auto face =
        load (TorvekBinaryData::OpenSansCondBold_ttf, TorvekBinaryData::OpenSansCondBold_ttfSize, "Bold");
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
