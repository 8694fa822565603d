// The bounds the pace and the wall-gap biomes must keep so that runs still play and end as they should.
#pragma once

namespace Quillo::Content::PaceLimits {

// The base gap between walls, which the pace table and the wall-gap biomes cut from.
inline constexpr float BaseWallGap = 20.0f;
// The smallest gap the cuts together may leave. Walls start standing on each other below about 2 and fast runs
// lose walls below about 4; 6 keeps a margin, and the shipped tables leave 9 at their tightest.
inline constexpr float MinWallGap = 6.0f;
// The widest the pace table may open the gap: twice the base. Far wider gaps leave a run with nothing to meet.
inline constexpr float MaxWallGapWidening = BaseWallGap;
// The figure's top speed. From about 70 a frame's step carries the figure through a panel into the pass volume
// before the run's end stops it, so a wall is counted after the end; 40 keeps a margin over the shipped 18.
inline constexpr float MaxPointsSpeed = 40.0f;
// The figure's speed before the speed table's first key (the mover's start speed).
inline constexpr float StartSpeed = 10.0f;
// The least time between two wall passes anywhere in a run: below it a hole is met by reflex, not read.
inline constexpr float MinSecondsBetweenWalls = 0.75f;
// How many walls stand ahead of the figure: a wall is placed with the gap of that many passes before it is met.
inline constexpr int WallsAhead = 5;

}  // namespace Quillo::Content::PaceLimits
