#include "Fingerprint/FPReportMetrics.h"

namespace kivo {

namespace {

/// Metric ids, both ends included.
struct Span {
    int first;
    int last = first;
};

constexpr Span location{37, 44};

std::vector<Span> spans(FPReportType type)
{
    switch (type) {
    case FPReportType::identity:
        return {{0, 5}, {11, 17}, {19, 22}, {45}};
    case FPReportType::identityWithLocation:
        return {{0, 5}, {11, 17}, {19, 22}, location, {45}};
    case FPReportType::fullWithoutLocation:
        return {{0, 5}, {9, 17}, {19, 36}, {45, 92}, {94, 106}};
    case FPReportType::full:
        return {{0, 5}, {9, 17}, {19, 36}, location, {45, 92}, {94, 106}};
    case FPReportType::mixed:
        return {{0, 5}, {9, 12}, {14, 17}, {19}, {21, 34}, location, {45, 47}, {53, 62}};
    }
    return {};
}

} // namespace

std::vector<FPMetric> FPReportMetrics(FPReportType type, const FPConfiguration& configuration)
{
    std::vector<FPMetric> metrics;
    for (const auto span : spans(type)) {
        for (int id = span.first; id <= span.last; ++id) {
            const auto metric = static_cast<FPMetric>(id);
            const bool isLeftOut = metric == FPMetric::rsaApplicationKey && !configuration.useRSAAppkey;
            metrics.push_back(isLeftOut ? FPMetric::empty : metric);
        }
    }
    return metrics;
}

} // namespace kivo
