/*
 * Counts the run's points and settles the record at its end, before the teardown clears them.
 */
#include "session/SessionPointsCounter.h"

#include "repository/SaveDataRepository.h"

namespace Quillo::Session {

void SessionPointsCounter::AddPoints() {
    _points += _pointsAward;
    OnPointsChange.Raise();
}

void SessionPointsCounter::HandleEnd() {
    // Compared before storing, as afterwards both would be equal. With a record of 12, 15 points
    // replace it and 12 do not.
    _beatRecord = _saveData && _saveData->RecordPoints() < _points;
    if (_beatRecord) _saveData->SetRecordPoints(_points);
}

void SessionPointsCounter::HandleDestroy() {
    _points = 0;
    _beatRecord = false;
    OnPointsChange.Raise();
}

}  // namespace Quillo::Session
