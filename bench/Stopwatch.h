#pragma once

#include <chrono>

/** Seconds of the steady clock since the start, for benchmarks that time parts of an iteration. */
inline double secondsSince (std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}
