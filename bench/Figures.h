// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quelt::bench {

// Collects the fastest CPU time of every benchmark while printing as usual,
// so that ratios and fitted exponents can be printed at the end.
class Figures : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds per iteration; 0 when the benchmark did not run.
    double seconds(const std::string& name) const;

    void printRatio(const std::string& what, const std::string& numerator, const std::string& denominator,
                    double target) const;
    // The exponent k of time ~ n^k, fitted over every size, and over the last decade only
    // (from a tenth of the largest size).
    void printExponent(const std::string& family, const std::vector<int>& sizes) const;

private:
    std::map<std::string, double> fastest_;
};

} // namespace quelt::bench
