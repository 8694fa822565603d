// Writes the save store to its file on a repeating game-clock timer whenever it holds unsaved changes.
#pragma once

#include "engine/Component.h"

namespace Quillo::Helpers {

class SaveDataRepeater : public Engine::Component {
public:
    static constexpr float Period = 0.2f;

    // Saves when the store is marked changed; a failed save is left for the next tick to retry.
    void TrySave();

protected:
    // The timer runs in scaled time, so nothing is saved on a timer while the game is paused.
    void Awake() override;
};

}  // namespace Quillo::Helpers
