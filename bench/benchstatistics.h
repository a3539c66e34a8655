#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The fastest of the repetitions: on a shared machine the other runs only add the noise
// of whatever else is running.
inline double fastestRepetition(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

inline void addMinimumStatistic(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ComputeStatistics("min", fastestRepetition);
}
