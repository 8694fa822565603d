/*
 * Stores frame times and wall events while a run is played, and works out figures only when they
 * are asked for. AddFrame and Walls just update the lists; All, Approaches and Rest pick from the
 * stored frames by game time and pass the milliseconds to Of. An approach is opened with a start
 * in the past, so a frame that counts under Rest now can move to Approaches after a later call to
 * Walls.
 */
#include "app/FrameStatistics.h"

#include <algorithm>
#include <cmath>

namespace Quillo::App {

void FrameStatistics::AddFrame(double gameSeconds, double milliseconds) {
    _frames.push_back({gameSeconds, milliseconds});
}

void FrameStatistics::Walls(double gameSeconds, const std::vector<int>& aheadOfFigure,
                            const std::vector<int>& aheadOfCamera) {
    const auto gone = [](int point, const std::vector<int>& now) {
        return std::find(now.begin(), now.end(), point) == now.end();
    };
    // A wall reaching the figure at 12.0 s opens an approach from 11.5 s.
    for (const int point : _aheadOfFigure)
        if (gone(point, aheadOfFigure)) _approaches.push_back({point, gameSeconds - ApproachSeconds, std::nullopt});
    // Runs after the loop above, so a wall that leaves both lists in one call is opened and closed
    // at once. An end already set is kept.
    for (auto& approach : _approaches)
        if (!approach.to && gone(approach.point, aheadOfCamera)) approach.to = gameSeconds;
    _aheadOfFigure = aheadOfFigure;
    _aheadOfCamera = aheadOfCamera;
}

bool FrameStatistics::InApproach(double gameSeconds) const {
    // Frames are compared by their game times, which may differ in the last bits; a microsecond is no frame.
    constexpr double Slack = 1e-6;
    return std::any_of(_approaches.begin(), _approaches.end(), [gameSeconds](const Approach& approach) {
        return gameSeconds > approach.from + Slack && (!approach.to || gameSeconds <= *approach.to + Slack);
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
    // Five values at share 0.5 give 2.5, rounded up to rank 3, index 2. Share 0 is lifted to rank
    // 1, or the subtraction below would wrap.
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
