// Owns a benchmark's frame times and the moments walls reached the figure, and reads percentiles from them: over
// every frame, over the approaches (the half second of game time before each wall reached the figure) and over the
// rest.
#pragma once

#include <cstddef>
#include <vector>

namespace Quillo::App {

class FrameStatistics {
public:
    static constexpr double BudgetMs = 1000.0 / 60.0;
    static constexpr double ApproachSeconds = 0.5;

    struct Figures {
        std::size_t frames = 0;
        double median = 0.0;
        double p90 = 0.0;
        double p99 = 0.0;
        double worst = 0.0;
        std::size_t overBudget = 0;  // frames longer than BudgetMs
    };

    // One frame drawn at this game time, taking this long.
    void AddFrame(double gameSeconds, double milliseconds);
    // The numbers of the walls standing ahead of the figure after the frame at this game time: one ahead at the
    // last call and not now has reached the figure (passed or crashed into) in this frame.
    void WallsAhead(double gameSeconds, const std::vector<int>& points);

    std::size_t WallsReached() const { return _reached.size(); }
    Figures All() const;
    // The frames within ApproachSeconds before (and at) a wall's reaching the figure, and the others.
    Figures Approaches() const;
    Figures Rest() const;

    // The nearest-rank percentile (share 0.5 the median, 1 the largest); 0 for no values.
    static double Percentile(std::vector<double> values, double share);
    static Figures Of(std::vector<double> values);

private:
    bool InApproach(double gameSeconds) const;

    struct Frame {
        double gameSeconds;
        double milliseconds;
    };
    std::vector<Frame> _frames;
    std::vector<double> _reached;
    std::vector<int> _ahead;
};

}  // namespace Quillo::App
