/*
 * Overloads of PrintTo in namespace juce, where googletest finds them by argument-dependent
 * lookup. Failing assertions then print strings quoted, points and rectangles as coordinates,
 * colours in hex and arrays as bracketed lists.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <ostream>

/** Readable failure messages for the framework's value types. */
namespace juce
{
    inline void PrintTo (const String& s, std::ostream* os)
    {
        *os << '"' << s << '"';
    }

    template <typename T>
    void PrintTo (const Point<T>& p, std::ostream* os)
    {
        *os << "(" << p.x << ", " << p.y << ")";
    }

    template <typename T>
    void PrintTo (const Rectangle<T>& r, std::ostream* os)
    {
        *os << "(" << r.getX() << ", " << r.getY() << ", " << r.getWidth() << " x " << r.getHeight() << ")";
    }

    inline void PrintTo (const Colour& c, std::ostream* os)
    {
        *os << "0x" << c.toDisplayString (true);
    }

    inline void PrintTo (const StringArray& a, std::ostream* os)
    {
        *os << "[" << a.joinIntoString (", ") << "]";
    }

    template <typename T>
    void PrintTo (const Array<T>& a, std::ostream* os)
    {
        *os << "[";
        /* Elements are streamed with operator<<, so Array<T> prints only for element types that
           have one. */
        for (int i = 0; i < a.size(); ++i)
            *os << (i > 0 ? ", " : "") << a[i];
        *os << "]";
    }
}
