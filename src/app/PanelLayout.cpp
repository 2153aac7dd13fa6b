#include "PanelLayout.h"

PanelLayout PanelLayout::compute (int width, int height, int menuBarHeight)
{
    using juce::jmax, juce::jmin;

    PanelLayout layout;

    const auto m = jmin (height, menuBarHeight);
    layout.menuBar = { 0, 0, width, m };

    juce::Rectangle<int> area (50, m + 50, jmax (0, width - 100), jmax (0, height - m - 100));

    layout.sequencer = area.removeFromBottom (jmin (100, area.getHeight()));
    area.removeFromBottom (jmin (50, area.getHeight())); // the gap above the sequencer

    const auto h = area.getHeight();
    const auto browserColumn = jmin (180, area.getWidth());
    layout.browserContentSize = { 160, h };
    layout.browserTopLeft = { area.getRight() - browserColumn, area.getY() };
    area.removeFromRight (browserColumn);

    const auto zoomControlHeight = jmin (50, h);
    layout.zoomControl = { 50, area.getY(), jmin (150, area.getWidth()), zoomControlHeight };
    layout.factoryContentSize = { 130, h - zoomControlHeight + 30 };
    layout.factoryTopLeft = { 60, area.getY() + zoomControlHeight };

    // Notices take the strip between the menu bar and the top of the panels, centred.
    const auto noticeWidth = jmin (720, jmax (0, width - 100));
    layout.notice = { (width - noticeWidth) / 2, m + 5, noticeWidth, jmin (40, jmax (0, height - m - 5)) };

    // Below the save notice, so that both can show at once.
    layout.setupNotice = layout.notice.translated (0, layout.notice.getHeight() + 5);

    layout.zoomport = { 0, 0, width, height };
    return layout;
}
