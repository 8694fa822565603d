// The simulated person's skill: how fast it reacts, how often it picks a wrong form or switches late.
#pragma once

#include <cstdint>

namespace Quillo::Tests {

struct HumanProfile {
    // The mean time from a readable hole to the tap, in seconds. Picking one of four forms is a four-way choice
    // reaction, slower than a simple visual reaction (about 0.25 s): Hick's law and the measured four-choice
    // times put it near 0.45 s.
    double reactionSeconds = 0.45;
    // The chance of tapping a wrong form: speeded four-way choice tasks see a few percent of errors.
    double errors = 0.03;
    // The chance of holding the tap until the figure is inside the wall's near-miss zone.
    double late = 0.10;
};

}  // namespace Quillo::Tests
