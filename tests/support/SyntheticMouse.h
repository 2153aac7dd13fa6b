#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** Builds mouse events for calling a component's mouse methods directly. */
namespace SyntheticMouse
{
    /** The gesture counts as dragged when the pointer left the press position, unless told otherwise. */
    inline juce::MouseEvent event (juce::Component& component, juce::Point<float> position,
                                   juce::Point<float> mouseDownPosition, juce::ModifierKeys modifiers = {},
                                   std::optional<bool> wasDragged = {})
    {
        const auto now = juce::Time::getCurrentTime();

        return { juce::Desktop::getInstance().getMainMouseSource(),
                 position,
                 modifiers,
                 juce::MouseInputSource::defaultPressure,
                 juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation,
                 juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY,
                 &component,
                 &component,
                 now,
                 mouseDownPosition,
                 now,
                 1,
                 wasDragged.value_or (position != mouseDownPosition) };
    }

    /** A press at one point, drags through the others and a release at the last one. */
    inline void drag (juce::Component& component, juce::Point<float> from,
                      std::initializer_list<juce::Point<float>> through, juce::ModifierKeys modifiers = {})
    {
        component.mouseDown (event (component, from, from, modifiers));

        auto last = from;

        for (auto point : through)
        {
            component.mouseDrag (event (component, point, from, modifiers));
            last = point;
        }

        component.mouseUp (event (component, last, from, modifiers));
    }
}
