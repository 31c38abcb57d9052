// Counts every heap allocation of the process while counting is on. Linking
// allocation_counter.cpp into a program replaces the C library's malloc
// family with counting wrappers; operator new ends in malloc, so C++
// allocations are counted too, and so are Cairo's and fontconfig's.
#pragma once

namespace bench {

void start_counting_allocations();
long stop_counting_allocations(); // the count since the start

// The allocations `work` made.
template <class Work>
long allocations_during(Work&& work) {
    start_counting_allocations();
    work();
    return stop_counting_allocations();
}

} // namespace bench
