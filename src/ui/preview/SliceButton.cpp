#include "SliceButton.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

#include <mutex>

namespace
{
    constexpr float pressedInset = 0.01f;
    constexpr float labelHeight = 24.0f;
    constexpr float minimumLabelSide = 32.0f; // both sides of the inner area must be longer
    constexpr float centreDiameter = 6.0f;
    constexpr float ghostDash[] = { 8.0f, 8.0f };
    constexpr float hoverBrightening = 0.1f;
}

SliceButton::SliceButton (const Slice& sliceToShow) : SliceOutline (sliceToShow, true), slice (sliceToShow)
{
    setName (slice.name);

    // Each button clips its drawing to its outline's area itself.
    setPaintingIsUnclipped (true);

    pathBounds = getPath().getBounds();
    rectangle = isAxisAlignedRectangle();

    // Outlines are drawn half a pixel inside their bounds, so that a stroke or an antialiased
    // edge stays within the slice's own pixels.
    fill = getPath();

    if (pathBounds.getWidth() > 1.0f && pathBounds.getHeight() > 1.0f)
    {
        inner = pathBounds.reduced (0.5f);
        fill.applyTransform (
            juce::AffineTransform::translation (-pathBounds.getX(), -pathBounds.getY())
                .scaled (inner.getWidth() / pathBounds.getWidth(), inner.getHeight() / pathBounds.getHeight())
                .translated (inner.getX(), inner.getY()));
    }
    else
    {
        inner = pathBounds;
    }

    area = pathBounds.getUnion (getCentreDot (inner)).getSmallestIntegerContainer();
}

bool SliceButton::isAxisAlignedRectangle() const
{
    // Four sides that turn between level and upright, from any corner and in either direction
    // (a rotated slice starts elsewhere): hit testing can stop at the bounds.
    const auto& p = getPoints();

    if (p.size() != 4)
        return false;

    const auto level = [&] (int i) { return p[i].y == p[(i + 1) % 4].y && p[i].x != p[(i + 1) % 4].x; };
    const auto upright = [&] (int i) { return p[i].x == p[(i + 1) % 4].x && p[i].y != p[(i + 1) % 4].y; };

    return (level (0) && upright (1) && level (2) && upright (3))
           || (upright (0) && level (1) && upright (2) && level (3));
}

void SliceButton::setGhost (bool isGhost)
{
    if (ghost == isGhost)
        return;

    ghost = isGhost;

    // Made here, not while drawing, where several threads may draw at once.
    if (ghost && dashes.isEmpty())
        juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
            .createDashedStroke (dashes, fill, ghostDash, juce::numElementsInArray (ghostDash));

    repaint();
}

void SliceButton::setShowCentre (bool shouldShow)
{
    if (showCentre != shouldShow)
    {
        showCentre = shouldShow;
        repaint();
    }
}

//==============================================================================
bool SliceButton::hitTest (int x, int y)
{
    if (ghost || ! isVisible())
        return false;

    const auto px = (float) (x + getX()), py = (float) (y + getY());

    if (px < pathBounds.getX() || px >= pathBounds.getRight() || py < pathBounds.getY() || py >= pathBounds.getBottom())
        return false;

    return rectangle || getPath().contains (px, py);
}

juce::Rectangle<float> SliceButton::getCentreDot (juce::Rectangle<float> area)
{
    return juce::Rectangle<float> (centreDiameter, centreDiameter).withCentre (area.getCentre());
}

SliceButton::Look SliceButton::takeLook (juce::Graphics& unused)
{
    const juce::ScopedValueSetter<bool> taking (takingLook, true);
    paint (unused);
    return takenLook;
}

void SliceButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const Look look { getToggleState(), isHighlighted, isDown, ghost, showCentre };

    if (takingLook)
    {
        takenLook = look;
        return;
    }

    g.setOrigin (-getPosition());
    drawSlice (g, look);
}

void SliceButton::drawSlice (juce::Graphics& g, Look look) const
{
    // Within what the slice shows: its outline, and its centre dot while centres are shown.
    // Clipping to that small area first also spares each fill the test against every piece of
    // a clip region that the panels above cut up.
    const auto shown = look.showCentre ? pathBounds.getUnion (getCentreDot (inner)) : pathBounds;
    const juce::Graphics::ScopedSaveState saved (g);

    if (! g.reduceClipRegion (shown.getSmallestIntegerContainer()))
        return;

    if (look.ghost)
    {
        paintGhost (g);
        return;
    }

    if (look.lit)
        g.setColour (look.highlighted ? Palette::peach : Palette::orange);
    else
        g.setColour (look.highlighted ? Palette::blueDark.brighter (hoverBrightening) : Palette::blueDark);

    // Most slices are rectangles, which need no edge table built from their outline.
    if (rectangle)
        g.fillRect (inner);
    else
        g.fillPath (fill);

    paintMarker (g, look);
}

void SliceButton::paintGhost (juce::Graphics& g) const
{
    g.setColour (Palette::blueDark);
    g.fillPath (dashes);
}

void SliceButton::paintMarker (juce::Graphics& g, Look look) const
{
    auto marker = inner;

    if (look.down)
        marker = marker.reduced (marker.getWidth() * pressedInset, marker.getHeight() * pressedInset);

    if (look.highlighted && marker.getWidth() > minimumLabelSide && marker.getHeight() > minimumLabelSide)
    {
        // A typeface lays out and outlines its glyphs for one thread at a time.
        static std::mutex textLock;
        const std::lock_guard<std::mutex> oneAtATime (textLock);

        g.setColour (Palette::navy);
        g.setFont (Typefaces::getFont (labelHeight, juce::Font::bold));
        g.drawFittedText (slice.name, marker.toNearestInt(), juce::Justification::centred, 1);
    }
    else if (look.showCentre)
    {
        g.setColour (look.lit ? Palette::orangeDark : Palette::orange);
        g.fillEllipse (getCentreDot (marker));
    }
}
