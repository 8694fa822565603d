// The run's points, one award per passed wall, and the best result kept in the save store at the run's end.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "session/interfaces/IDestroySessionHandler.h"
#include "session/interfaces/IEndSessionHandler.h"

namespace Quillo::Repository {
class SaveDataRepository;
}
namespace Quillo::Session {

class SessionPointsCounter : public Engine::Component,
                             public Interfaces::IEndSessionHandler,
                             public Interfaces::IDestroySessionHandler {
public:
    SessionPointsCounter() = default;
    explicit SessionPointsCounter(std::int32_t pointsAward) : _pointsAward(pointsAward) {}

    std::int32_t Points() const { return _points; }
    std::int32_t PointsAward() const { return _pointsAward; }
    void SetPointsAward(std::int32_t award) { _pointsAward = award; }

    // One award more; raises OnPointsChange.
    void AddPoints();

    // Stores the points as the record when they beat it; an equal result keeps the record.
    void HandleEnd() override;
    // Whether the run's end stored a new record (a first run with any points does); false before the end, after
    // the teardown, and without a save store.
    bool BeatRecord() const { return _beatRecord; }
    // Back to 0; raises OnPointsChange.
    void HandleDestroy() override;

    // Raised after every change of Points.
    Engine::Event<> OnPointsChange;

    // Where the best score is kept; none: it is not kept.
    void SetSaveDataRepository(Repository::SaveDataRepository* store) { _saveData = store; }

private:
    Repository::SaveDataRepository* _saveData = nullptr;
    std::int32_t _pointsAward = 1;
    std::int32_t _points = 0;
    bool _beatRecord = false;
};

}  // namespace Quillo::Session
