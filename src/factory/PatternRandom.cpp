/*
 * Each number is bits 16 to 30 of the state after one step, and each thread keeps its own source.
 */
#include "PatternRandom.h"

int PatternRandom::nextInt() noexcept
{
    state = state * 214013u + 2531011u;
    return (int) ((state >> 16) & 0x7fff);
}

PatternRandom& PatternRandom::getForThisThread() noexcept
{
    thread_local PatternRandom random;
    return random;
}
