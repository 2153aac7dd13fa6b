#pragma once

#include <juce_graphics/juce_graphics.h>

/** The named colours that every custom-drawn part of Torvek uses. */
namespace Palette
{
    inline const juce::Colour navy { 0xff002033 };
    inline const juce::Colour blueDark { 0xff035180 };
    inline const juce::Colour blue { 0xff19a9ff };
    inline const juce::Colour blueLight { 0xff45baff };
    inline const juce::Colour orange { 0xffff920b };
    inline const juce::Colour orangeDark { 0xff331c00 };
    inline const juce::Colour skyBlue { 0xff72cafd };
    inline const juce::Colour peach { 0xffffbc6a };
    inline const juce::Colour slate { 0xff1c2c3a };
    inline const juce::Colour slateDeep { 0xff152029 };
    inline const juce::Colour slateDark { 0xff16222d };
    inline const juce::Colour greyBlue { 0xff99a8b7 };

    /** The alpha of the panels that float over the canvas. */
    inline constexpr juce::uint8 floatingPanelAlpha = 0xbf;

    // Dialogs
    inline const juce::Colour dialogAccent { 0xff19abff };
    inline const juce::Colour dialogTitle { 0xffff9200 };
    inline const juce::Colour dialogText { 0xfff5f5f5 };

    /** Selected text in the pill text fields. */
    inline const juce::Colour selectedText { 0xfff5f5f5 };

    // Pixel maps: lines and light label boxes, dark label boxes, the dots on a slice's corners.
    inline const juce::Colour pixelMapLight { 0xffffffff };
    inline const juce::Colour pixelMapDark { 0xff000000 };
    inline const juce::Colour pixelMapCorner { 0xffff0000 };
}
