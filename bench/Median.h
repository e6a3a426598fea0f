// The middle of a series of measurements, which one slow outlier does not move.
#pragma once

#include <algorithm>
#include <vector>

// The median; 0 for an empty series.
inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
