// SPDX-License-Identifier: LGPL-2.1-or-later
#include "Figures.h"

#include <cmath>
#include <cstdio>

namespace quelt::bench {

// Keeps the lowest CPU time per iteration seen for each benchmark name, then turns those times
// into ratios and growth exponents. ReportRuns fills the map while the benchmarks run, so the
// print methods give figures only once the runs they name have been reported. A name without a
// time reads as 0, and the print methods leave such entries out.
void Figures::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.iterations == 0)
            continue;
        const double s = run.cpu_accumulated_time / double(run.iterations);
        auto [it, fresh] = fastest_.emplace(run.benchmark_name(), s);
        // emplace leaves an existing entry alone, so a repetition replaces the stored time only
        // when it is faster.
        if (!fresh && s < it->second)
            it->second = s;
    }
    ConsoleReporter::ReportRuns(runs);
}

double Figures::seconds(const std::string& name) const
{
    auto it = fastest_.find(name);
    return it == fastest_.end() ? 0.0 : it->second;
}

void Figures::printRatio(const std::string& what, const std::string& numerator, const std::string& denominator,
                         double target) const
{
    const double a = seconds(numerator), b = seconds(denominator);
    if (a <= 0 || b <= 0)
        return;
    std::printf("%-44s %7.3f  (to reach: at most %.2f)\n", what.c_str(), a / b, target);
}

void Figures::printExponent(const std::string& family, const std::vector<int>& sizes) const
{
    std::vector<double> x, y;
    std::vector<int> measured;
    for (int n : sizes)
        if (double s = seconds(family + "/" + std::to_string(n)); s > 0) {
            x.push_back(std::log(double(n)));
            y.push_back(std::log(s));
            measured.push_back(n);
        }
    // One point has no slope, and with none the index k below would wrap around.
    if (x.size() < 2)
        return;
    // Least squares over log n and log t.
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        mx += x[i], my += y[i];
    mx /= double(x.size()), my /= double(y.size());
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
    // The last decade: from a tenth of the largest size measured, or the size before it.
    const std::size_t k = x.size() - 1;
    // Sizes must be distinct and ascending, as the last one counts as the largest. Sizes 10, 50,
    // 100 compare 100 with 10; sizes 30, 100 fall back to 30.
    std::size_t from = k - 1;
    for (std::size_t i = 0; i < k; ++i)
        if (measured[i] * 10 == measured[k])
            from = i;
    const double last = (y[k] - y[from]) / (x[k] - x[from]);
    std::printf("%-44s %7.3f  (last decade %d -> %d: %.3f; to reach: at most 1.15)\n", (family + " exponent").c_str(),
                sxy / sxx, measured[from], measured[k], last);
}

} // namespace quelt::bench
