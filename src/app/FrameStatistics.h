// Owns a benchmark's frame times and the moments walls reached the figure and passed the camera, and reads
// percentiles from them: over every frame, over the approaches and over the rest. A wall's approach runs from half a
// second of game time before it reaches the figure until it passes the camera: the stretch in which its panel grows
// to fill the screen and then covers it.
#pragma once

#include <cstddef>
#include <optional>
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
    // The numbers of the walls standing ahead of the figure and ahead of the camera after the frame at this game
    // time: one ahead at the last call and not now has reached the figure (passed or crashed into), or passed the
    // camera, in this frame.
    void Walls(double gameSeconds, const std::vector<int>& aheadOfFigure, const std::vector<int>& aheadOfCamera);

    std::size_t WallsReached() const { return _approaches.size(); }
    Figures All() const;
    // The frames of the walls' approaches, and the others.
    Figures Approaches() const;
    Figures Rest() const;

    // The nearest-rank percentile (share 0.5 the median, 1 the largest); 0 for no values.
    static double Percentile(std::vector<double> values, double share);
    static Figures Of(std::vector<double> values);

private:
    bool InApproach(double gameSeconds) const;

    struct Frame {
        double gameSeconds = 0.0;
        double milliseconds = 0.0;
    };
    // A wall's approach: after `from`, up to and with `to` (none: it was still in front of the camera at the end).
    struct Approach {
        int point = 0;
        double from = 0.0;
        std::optional<double> to;
    };
    std::vector<Frame> _frames;
    std::vector<Approach> _approaches;
    std::vector<int> _aheadOfFigure;
    std::vector<int> _aheadOfCamera;
};

}  // namespace Quillo::App
