#pragma once

#include <chrono>
#include <ctime>

/** Seconds of the steady clock since the start, for benchmarks that time parts of an iteration. */
inline double secondsSince (std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** Processor seconds the calling thread has used: waiting for another thread takes none. */
inline double threadSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
}
