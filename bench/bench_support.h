// Helpers shared by the window benchmarks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace prismvale::bench {

/* The median of `times`; 0 when there are none. */
inline double median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

}  // namespace prismvale::bench
