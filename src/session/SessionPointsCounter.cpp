#include "session/SessionPointsCounter.h"

#include "repository/SaveDataRepository.h"

namespace Quillo::Session {

void SessionPointsCounter::AddPoints() {
    _points += _pointsAward;
    OnPointsChange.Raise();
}

void SessionPointsCounter::HandleEnd() {
    if (_saveData && _saveData->RecordPoints() < _points) _saveData->SetRecordPoints(_points);
}

void SessionPointsCounter::HandleDestroy() {
    _points = 0;
    OnPointsChange.Raise();
}

}  // namespace Quillo::Session
