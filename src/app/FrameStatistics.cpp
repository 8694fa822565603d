#include "app/FrameStatistics.h"

#include <algorithm>
#include <cmath>

namespace Quillo::App {

void FrameStatistics::AddFrame(double gameSeconds, double milliseconds) {
    _frames.push_back({gameSeconds, milliseconds});
}

void FrameStatistics::WallsAhead(double gameSeconds, const std::vector<int>& points) {
    const bool gone = std::any_of(_ahead.begin(), _ahead.end(), [&points](int point) {
        return std::find(points.begin(), points.end(), point) == points.end();
    });
    // Two walls reaching the figure in one frame make one approach.
    if (gone) _reached.push_back(gameSeconds);
    _ahead = points;
}

bool FrameStatistics::InApproach(double gameSeconds) const {
    // A frame time of the same game moment may differ in the last bits; a microsecond is no frame.
    constexpr double Slack = 1e-6;
    return std::any_of(_reached.begin(), _reached.end(), [gameSeconds](double reached) {
        return gameSeconds <= reached + Slack && gameSeconds > reached - ApproachSeconds + Slack;
    });
}

FrameStatistics::Figures FrameStatistics::All() const {
    std::vector<double> values;
    for (const auto& frame : _frames) values.push_back(frame.milliseconds);
    return Of(std::move(values));
}

FrameStatistics::Figures FrameStatistics::Approaches() const {
    std::vector<double> values;
    for (const auto& frame : _frames)
        if (InApproach(frame.gameSeconds)) values.push_back(frame.milliseconds);
    return Of(std::move(values));
}

FrameStatistics::Figures FrameStatistics::Rest() const {
    std::vector<double> values;
    for (const auto& frame : _frames)
        if (!InApproach(frame.gameSeconds)) values.push_back(frame.milliseconds);
    return Of(std::move(values));
}

double FrameStatistics::Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(share * static_cast<double>(values.size()));
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return values[std::min(index, values.size() - 1)];
}

FrameStatistics::Figures FrameStatistics::Of(std::vector<double> values) {
    Figures figures;
    figures.frames = values.size();
    figures.overBudget =
        static_cast<std::size_t>(std::count_if(values.begin(), values.end(), [](double ms) { return ms > BudgetMs; }));
    std::sort(values.begin(), values.end());
    figures.median = Percentile(values, 0.5);
    figures.p90 = Percentile(values, 0.9);
    figures.p99 = Percentile(values, 0.99);
    figures.worst = values.empty() ? 0.0 : values.back();
    return figures;
}

}  // namespace Quillo::App
