/*
 * Formats a setup that was read for check-setup, as a text table for people or as one JSON object
 * for scripts. asTable writes four summary lines, then, when there are screens, a header row and
 * one row per screen followed by its slices, with the id column as wide as the widest id that
 * getWidestId finds. asJson builds nested DynamicObjects, one per screen holding a slices array
 * from the two toJson overloads, and writes them with the library's JSON writer.
 */
#include "SetupReport.h"

namespace
{
    constexpr auto screenRow = "screen";
    constexpr auto sliceRow = "slice";
    constexpr auto sliceIndent = "  ";
    // The header words also set widths: the TYPE column is as wide as "screen" and the ENABLED
    // column as wide as its own header.
    constexpr auto typeHeader = "TYPE", idHeader = "ID", enabledHeader = "ENABLED", nameHeader = "NAME";
    constexpr int columnGap = 2;

    juce::String yesOrNo (bool value)
    {
        return value ? "yes" : "no";
    }

    juce::String describeSize (CompositionSize size)
    {
        return juce::String (size.width) + " x " + juce::String (size.height);
    }

    juce::String padded (const juce::String& text, int columnWidth)
    {
        // Each column is widened to its width plus columnGap; paddedRight never shortens, so a
        // longer text pushes the following columns right.
        return text.paddedRight (' ', columnWidth + columnGap);
    }

    /** One table row; the columns before the name are padded to line up, and a row without a
        name ends with its last column. */
    juce::String makeRow (const juce::String& type, const juce::String& id, int idWidth, const juce::String& enabled,
                          const juce::String& name)
    {
        // A slice row pads "slice" to 8, an id "12" with idWidth 2 to 4 and "yes" to 9, then adds
        // the name; trimEnd drops the trailing padding when the name is empty.
        return (padded (type, juce::String (screenRow).length()) + padded (id, idWidth)
                + padded (enabled, juce::String (enabledHeader).length()) + name)
                   .trimEnd()
               + "\n";
    }

    int getWidestId (const juce::Array<Screen>& screens)
    {
        // Starts at the width of "ID", 2, so short ids still leave the header aligned; slice ids
        // count too, as they share the column.
        int widest = juce::String (idHeader).length();

        for (const auto& screen : screens)
        {
            widest = juce::jmax (widest, juce::String (screen.uniqueId).length());

            for (const auto& slice : screen.slices)
                widest = juce::jmax (widest, juce::String (slice.uniqueId).length());
        }

        return widest;
    }
}

juce::String SetupReport::describeKind (SetupFile::Kind kind)
{
    return kind == SetupFile::Kind::stageShow ? "stage show" : "host setup";
}

int SetupReport::countSlices (const juce::Array<Screen>& screens)
{
    int count = 0;

    // Sums the slices of every screen; a setup without screens gives 0.
    for (const auto& screen : screens)
        count += screen.slices.size();

    return count;
}

//==============================================================================
juce::String SetupReport::asTable (const SetupFile& setup)
{
    juce::String text;
    text << "Setup:       " << setup.file.getFullPathName() << "\n"
         << "Kind:        " << describeKind (setup.kind) << "\n"
         << "Composition: " << describeSize (setup.compositionSize) << "\n"
         << "Screens:     " << setup.screens.size() << " (" << countSlices (setup.screens) << " slices)\n";

    // Without screens only the four summary lines are printed, with no empty header row.
    if (setup.screens.isEmpty())
        return text;

    const auto idWidth = getWidestId (setup.screens);
    text << "\n" << makeRow (typeHeader, idHeader, idWidth, enabledHeader, nameHeader);

    for (const auto& screen : setup.screens)
    {
        text << makeRow (screenRow, juce::String (screen.uniqueId), idWidth, yesOrNo (screen.enabled), screen.name);

        for (const auto& slice : screen.slices)
            text << makeRow (sliceRow, juce::String (slice.uniqueId), idWidth, yesOrNo (slice.enabled),
                             sliceIndent + slice.name);
    }

    return text;
}

//==============================================================================
juce::String SetupReport::asJson (const SetupFile& setup)
{
    auto composition = std::make_unique<juce::DynamicObject>();
    composition->setProperty ("width", setup.compositionSize.width);
    composition->setProperty ("height", setup.compositionSize.height);

    juce::Array<juce::var> screens;

    for (const auto& screen : setup.screens)
        screens.add (toJson (screen));

    auto report = std::make_unique<juce::DynamicObject>();
    report->setProperty ("file", setup.file.getFullPathName());
    // The kind uses the identifiers "stageShow" and "hostSetup" here instead of the table's spaced
    // words.
    report->setProperty ("kind", setup.kind == SetupFile::Kind::stageShow ? "stageShow" : "hostSetup");
    // release hands the object to the var, which holds it by reference count; the unique_ptr only
    // guards it until then.
    report->setProperty ("composition", composition.release());
    report->setProperty ("screens", screens);
    // A newline follows the JSON so the output ends its last line as the table does.
    return juce::JSON::toString (report.release()) + "\n";
}

juce::var SetupReport::toJson (const Screen& screen)
{
    // Each slice becomes its own object from the Slice overload, nested in the screen's "slices"
    // array.
    juce::Array<juce::var> slices;

    for (const auto& slice : screen.slices)
        slices.add (toJson (slice));

    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("name", screen.name);
    object->setProperty ("id", screen.uniqueId);
    object->setProperty ("enabled", screen.enabled);
    object->setProperty ("slices", slices);
    return object.release();
}

juce::var SetupReport::toJson (const Slice& slice)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("name", slice.name);
    object->setProperty ("id", slice.uniqueId);
    object->setProperty ("enabled", slice.enabled);
    return object.release();
}
