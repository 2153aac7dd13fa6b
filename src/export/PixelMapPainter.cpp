#include "PixelMapPainter.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

#include <ProductInfo.h>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace
{
    // The second checker colour scales each channel of the first by this (the float nearest 5/7).
    constexpr float darkCheckFactor = 0.71428573f;

    // Checker cells: the sizes tried, largest first, and the size used when none fits.
    constexpr int largestCell = 124, smallestCell = 64, cellStep = 4, fallbackCell = 80;

    // A slice shows the logo when it is larger than this both ways; the logo is at most
    // half the slice and never larger than the maximum.
    constexpr int logoThreshold = 400;
    constexpr int logoMaximum = 300;

    constexpr int labelPadding = 16;
    constexpr float nameHeightRatio = 0.33f, largestNameHeight = 32.0f;
    constexpr float labelWidthRatio = 0.9f;
    constexpr float textToBoxHeight = 0.75f;
    constexpr float lineThickness = 1.0f, outlineThickness = 2.0f, cornerDotDiameter = 10.0f;

    constexpr float captionFontHeight = 45.0f;
    constexpr int captionHeight = 60, captionMargin = 10;

    /** Impact where the system has it, else the embedded condensed bold face, which is close;
        with its typeface found, so that drawing need not look for it. Each use sets a height. */
    juce::Font findLabelFont (const juce::String& style)
    {
        static const bool hasImpact = juce::Font::findAllTypefaceNames().contains ("Impact");
        auto font =
            hasImpact ? juce::Font ("Impact", style, largestNameHeight) : juce::Font (Typefaces::getCondensedBold());
        font.getTypefacePtr();
        return font;
    }

    /** Text is drawn by one thread at a time, whichever painter it draws with. */
    std::mutex& getTextLock()
    {
        static std::mutex lock;
        return lock;
    }

    int getLabelWidth (const juce::Font& font, const juce::String& text)
    {
        return (int) std::ceil (font.getStringWidthFloat (text)) + labelPadding;
    }

    /** A size in whole pixels. Sizes come from the host's setup file, so absurd ones are held
        to a range that converts safely. */
    int truncateToPixels (float size)
    {
        return (int) juce::jlimit (0.0f, 1.0e9f, size);
    }

    /** The value rounded to a whole number, halves to even. */
    juce::String formatRounded (float value)
    {
        return juce::String ((juce::int64) std::nearbyint (juce::jlimit (-1.0e15f, 1.0e15f, value)));
    }

    juce::String describePosition (juce::Rectangle<float> frame)
    {
        return formatRounded (frame.getX()) + ", " + formatRounded (frame.getY()) + " // "
               + formatRounded (frame.getWidth()) + " x " + formatRounded (frame.getHeight());
    }

    void drawLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box, juce::Colour boxColour,
                    juce::Colour textColour)
    {
        g.setColour (boxColour);
        g.fillRect (box);
        g.setColour (textColour);
        g.drawText (text, box, juce::Justification::centred, true);
    }

    /** Sets the font's height for a box of the given height, shrinking both when the text would
        be wider than the limit, and returns the box's width. */
    float fitLabel (juce::Font& font, float& boxHeight, const juce::String& text, float limit)
    {
        font.setHeight (boxHeight * textToBoxHeight);
        auto width = (float) getLabelWidth (font, text);

        if (width > limit)
        {
            boxHeight *= limit / width;
            font.setHeight (boxHeight * textToBoxHeight);
            width = (float) getLabelWidth (font, text);
        }

        return width;
    }

    /** The column and row of the frame's cell that holds the visible area's top-left corner. */
    juce::Point<int> findFirstVisibleCell (juce::Rectangle<float> frame, juce::Point<float> cellSize,
                                           juce::Rectangle<int> visible)
    {
        return ((visible.getPosition().toFloat() - frame.getPosition()) / cellSize).toInt();
    }

    /** Every other cell of the frame that reaches the visible area, starting in its first row with
        its first visible cell when the first is true, else with the one after that. */
    juce::RectangleList<float> listCells (juce::Rectangle<float> frame, juce::Point<float> cellSize,
                                          juce::Rectangle<int> visible, bool first)
    {
        const auto startCell = findFirstVisibleCell (frame, cellSize, visible);
        const auto start = frame.getPosition() + startCell.toFloat() * cellSize;
        auto column = first ? 0 : 1;
        juce::RectangleList<float> cells;

        for (auto y = start.y; y < (float) visible.getBottom(); y += cellSize.y)
            for (auto x = start.x + (float) (column++ & 1) * cellSize.x; x < (float) visible.getRight();
                 x += cellSize.x * 2.0f)
                cells.addWithoutMerging ({ x, y, cellSize.x, cellSize.y });

        cells.clipTo (frame);
        return cells;
    }

    /** A checkerboard of the hue and its darker shade, starting with the hue at the top left.

        The framework's own checkerboard lays its cells out from the clip's bounds, which a band
        of rows narrows: it would then fill some cells one by one instead of in a list, which
        rounds their soft edges differently. So the cells are laid out here, from the part of
        the frame that the whole map shows, the same way for every band. */
    void drawChecks (juce::Graphics& g, juce::Rectangle<float> frame, juce::Rectangle<int> shown, float hueSelector)
    {
        const auto visible = shown.getIntersection (frame.getSmallestIntegerContainer());

        if (frame.isEmpty() || visible.isEmpty())
            return;

        const auto counts = PixelMapPainter::getCheckerCounts (frame);
        const juce::Point<float> cellSize (frame.getWidth() / (float) counts.across,
                                           frame.getHeight() / (float) counts.down);
        const juce::Colour first (1.0f - hueSelector, 1.0f, 1.0f, (juce::uint8) 255);
        const auto scale = [] (juce::uint8 channel) { return (juce::uint8) ((float) channel * darkCheckFactor); };
        const auto second =
            juce::Colour (scale (first.getRed()), scale (first.getGreen()), scale (first.getBlue()), first.getAlpha());

        const auto startCell = findFirstVisibleCell (frame, cellSize, visible);
        const auto startsWithFirst = ((startCell.x ^ startCell.y) & 1) == 0;

        juce::Graphics::ScopedSaveState colours (g);

        for (auto firstCells : { true, false })
        {
            g.setColour (firstCells == startsWithFirst ? first : second);
            g.fillRectList (listCells (frame, cellSize, visible, firstCells));
        }
    }

    /** The candidate cell sizes that divide the length exactly, largest first. */
    juce::Array<int> getDividingCells (int length)
    {
        juce::Array<int> cells;

        for (int cell = largestCell; cell >= smallestCell; cell -= cellStep)
            if (length % cell == 0)
                cells.add (cell);

        return cells;
    }

    /** The cell that leaves the smallest remainder of the other side; ties go to the smaller cell. */
    int getCellForRemainder (const juce::Array<int>& cells, int otherLength)
    {
        auto best = cells.getFirst();

        for (auto cell : cells)
            if (otherLength % cell <= otherLength % best)
                best = cell;

        return best;
    }

    /** The pair of cells closest to square; ties go to the smaller cells. */
    std::pair<int, int> getSquarestCells (const juce::Array<int>& across, const juce::Array<int>& down)
    {
        std::pair<int, int> best { across.getFirst(), down.getFirst() };

        for (auto a : across)
            for (auto b : down)
                if (std::abs (a - b) <= std::abs (best.first - best.second))
                    best = { a, b };

        return best;
    }
}

//==============================================================================
void PixelMapPainter::drawSliceShape (const SliceOutline& shape, juce::Graphics& g, float hueSelector,
                                      juce::Rectangle<int> mapBounds)
{
    const auto& outline = shape.getPath();
    const auto centre = outline.getBounds().getCentre();
    const auto angle = shape.getOrientation();

    auto unrotated = outline;
    unrotated.applyTransform (juce::AffineTransform::rotation (-angle, centre.x, centre.y));
    const auto frame = unrotated.getBounds();

    // Everything below is cut to the outline. The framework makes each clip to a path as tall
    // as the clip it narrows, so the slice's own bounds come first: each slice then costs what
    // its size does, not what the map's does, and not one pixel changes.
    juce::Graphics::ScopedSaveState inBounds (g);
    g.reduceClipRegion (getDrawnArea (shape));

    g.setColour (Palette::pixelMapLight);

    {
        // The pattern and the labels lie in the slice's own frame, cut to its outline.
        juce::Graphics::ScopedSaveState inFrame (g);
        const auto rotation = juce::AffineTransform::rotation (angle, centre.x, centre.y);
        const auto shownInMap = mapBounds.getIntersection (getDrawnArea (shape));
        g.reduceClipRegion (outline);
        g.addTransform (rotation);

        drawChecks (g, frame, rotation.isIdentity() ? shownInMap : shownInMap.transformedBy (rotation.inverted()),
                    hueSelector);

        if (shape.getPoints().size() > 3)
        {
            const auto diameter = juce::jmin (frame.getWidth(), frame.getHeight());
            g.drawEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre), lineThickness);
        }

        g.drawLine ({ frame.getTopLeft(), frame.getBottomRight() }, lineThickness);
        g.drawLine ({ frame.getBottomLeft(), frame.getTopRight() }, lineThickness);

        const auto logoOffset = drawLogo (frame, g);
        drawLabels (g, shape.getSliceName(), frame, centre, logoOffset);
    }

    // The clip keeps the inner half of the outline and of the corner dots.
    juce::Graphics::ScopedSaveState onOutline (g);
    g.reduceClipRegion (outline);
    g.strokePath (outline,
                  juce::PathStrokeType (outlineThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    g.setColour (Palette::pixelMapCorner);
    juce::Path::Iterator element (outline);
    juce::Point<float> end;

    while (element.next())
    {
        // Outlines hold straight lines only; the closing element ends where the last line did.
        if (element.elementType != juce::Path::Iterator::closePath)
            end = { element.x1, element.y1 };

        g.fillEllipse (juce::Rectangle<float> (cornerDotDiameter, cornerDotDiameter).withCentre (end));
    }
}

juce::Rectangle<int> PixelMapPainter::getDrawnArea (const SliceOutline& shape)
{
    return shape.getPath().getBounds().getSmallestIntegerContainer().expanded (1);
}

/** The name above the centre and the position below it; both move down below the logo by the
    given offset. */
void PixelMapPainter::drawLabels (juce::Graphics& g, const juce::String& name, juce::Rectangle<float> frame,
                                  juce::Point<float> centre, int logoOffset) const
{
    const std::lock_guard<std::mutex> oneAtATime (getTextLock());

    const auto limit = (float) truncateToPixels (frame.getWidth()) * labelWidthRatio;
    auto font = labelFont.withHeight (largestNameHeight);
    auto nameHeight = juce::jmin ((float) truncateToPixels (frame.getHeight()) * nameHeightRatio, largestNameHeight);
    const auto nameWidth = fitLabel (font, nameHeight, name, limit);
    const auto offset = logoOffset != 0 ? (float) (logoOffset + (int) nameHeight) : 0.0f;

    g.setFont (font);
    drawLabel (g, name, { centre.x - nameWidth / 2.0f, centre.y + offset - nameHeight, nameWidth, nameHeight },
               Palette::pixelMapDark, Palette::pixelMapLight);

    const auto position = describePosition (frame);
    auto positionHeight = font.getHeight();
    const auto positionWidth = fitLabel (font, positionHeight, position, limit);

    g.setFont (font);
    drawLabel (g, position, { centre.x - positionWidth / 2.0f, centre.y + offset, positionWidth, positionHeight },
               Palette::pixelMapLight, Palette::pixelMapDark);
}

/** Draws the logo in the middle of a large slice, and returns how far the labels move down to
    clear it: 0 when there is no logo. */
int PixelMapPainter::drawLogo (juce::Rectangle<float> frame, juce::Graphics& g)
{
    const auto width = truncateToPixels (frame.getWidth());
    const auto height = truncateToPixels (frame.getHeight());

    if (width <= logoThreshold || height <= logoThreshold)
        return 0;

    const auto& image = getLogo();

    if (! image.isValid())
        return 0;

    const auto box = juce::Rectangle<float> (juce::jmin ((float) width * 0.5f, (float) logoMaximum),
                                             juce::jmin ((float) height * 0.5f, (float) logoMaximum))
                         .withCentre (frame.getCentre());
    g.drawImage (image, box, juce::RectanglePlacement::centred);

    return juce::jmin (height / 2, logoMaximum) / 2;
}

void PixelMapPainter::drawSizeCaption (int width, int height, juce::Graphics& g)
{
    const std::lock_guard<std::mutex> oneAtATime (getTextLock());

    const auto text = juce::String (width) + " x " + juce::String (height);
    const auto font = captionFont.withHeight (captionFontHeight);
    const juce::Rectangle<int> area (width, height);

    const auto boxWidth = juce::jmin (area.getWidth(), getLabelWidth (font, text));
    const auto boxHeight = juce::jmin (area.getHeight(), captionHeight);
    const juce::Rectangle<int> box (area.getRight() - captionMargin - boxWidth,
                                    area.getBottom() - captionMargin - boxHeight, boxWidth, boxHeight);

    g.setFont (font);
    drawLabel (g, text, box.toFloat(), Palette::pixelMapDark, Palette::pixelMapLight);
}

PixelMapPainter::CheckerCounts PixelMapPainter::getCheckerCounts (juce::Rectangle<float> area)
{
    const auto width = juce::roundToInt (area.getWidth());
    const auto height = juce::roundToInt (area.getHeight());
    const auto across = getDividingCells (width);
    const auto down = getDividingCells (height);

    if (across.isEmpty() && down.isEmpty())
        return { juce::jmax (1, width / fallbackCell), juce::jmax (1, height / fallbackCell) };

    std::pair<int, int> cells;

    if (across.isEmpty())
        cells.first = cells.second = getCellForRemainder (down, width);
    else if (down.isEmpty())
        cells.first = cells.second = getCellForRemainder (across, height);
    else
        cells = getSquarestCells (across, down);

    return { juce::jmax (1, width / cells.first), juce::jmax (1, height / cells.second) };
}

//==============================================================================
PixelMapPainter::PixelMapPainter (const juce::File& logoFolderToUse)
    : logoFolder (logoFolderToUse), labelFont (findLabelFont ("Regular")), captionFont (findLabelFont ("Bold"))
{
}

juce::File PixelMapPainter::getLogoFolder (const juce::File& documentsFolder)
{
    return documentsFolder.getChildFile (ProductInfo::name).getChildFile ("logo");
}

const juce::Image& PixelMapPainter::getLogo()
{
    std::call_once (logoLoaded, [this] { logo = loadLogo(); });
    return logo;
}

/** The first .jpg of the logo folder, else its first .png, else its first .jpeg; an invalid
    image when there is none or it does not load. Names are sorted, so the choice does not
    depend on the file system's order. */
juce::Image PixelMapPainter::loadLogo() const
{
    if (! logoFolder.isDirectory())
        return {};

    for (auto* pattern : { "*.jpg", "*.png", "*.jpeg" })
    {
        auto files = logoFolder.findChildFiles (juce::File::findFiles, false, pattern);

        if (! files.isEmpty())
        {
            files.sort();
            return juce::ImageFileFormat::loadFrom (files.getFirst());
        }
    }

    return {};
}
