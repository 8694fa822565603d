// A temporary save directory with a captured log, and the records the save file tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <date/date.h>

#include "engine/DataDirectoryLock.h"
#include "engine/Log.h"
#include "missions/DailyMissionModel.h"
#include "repository/SaveDataRepository.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Tests {

class SaveFileFixture : public ::testing::Test {
protected:
    using Model = DailyMissions::Core::DailyMissionModel;
    using DateTime = DailyMissions::Core::DateTime;

    SaveFileFixture()
        : _previousSink(Engine::Log::SetSink(
              [this](Engine::Log::Level, std::string_view message) { log.emplace_back(message); })) {}
    ~SaveFileFixture() override {
        Engine::DataDirectoryLock::Release(dir.Path());
        Engine::Log::SetSink(_previousSink);
    }

    // Holds the directory's lock as the game does before it loads anything; it leaves quillo.lock in the directory.
    void HoldLock() const { ASSERT_EQ(Engine::DataDirectoryLock::Acquire(dir.Path()), std::nullopt); }

    Repository::SaveDataRepository Load() const { return Repository::SaveDataRepository(dir.Path()); }
    std::vector<std::string> BrokenCopies() const { return dir.Names("data.dat.broken-"); }

    // A UTC moment, to the tick.
    static DateTime Utc(int year, unsigned month, unsigned day, int hour, int minute, int second, long long ticks = 0) {
        const auto whole = date::sys_days{date::year{year} / month / day} + std::chrono::hours(hour) +
                           std::chrono::minutes(minute) + std::chrono::seconds(second);
        return DateTime(std::chrono::duration_cast<DailyMissions::Core::DateTimeTicks>(whole.time_since_epoch()) +
                        DailyMissions::Core::DateTimeTicks(ticks));
    }

    static std::shared_ptr<Model> Mission(Forms::InternalForms form, int complete, int total, std::string description,
                                          std::optional<DateTime> reloadDate = std::nullopt) {
        auto model = std::make_shared<Model>();
        model->SetInternalForm(form);
        model->SetCompleteCount(complete);
        model->SetTotalCount(total);
        // Ten a wall, held to the 32-bit range as the game's sums are.
        model->SetRewardExperienceValue(static_cast<int>(
            std::clamp<long long>(10LL * total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
        model->SetDescription(std::move(description));
        model->SetReloadDate(reloadDate);
        return model;
    }

    TemporaryDirectory dir;
    std::vector<std::string> log;

private:
    Engine::Log::Sink _previousSink;
};

}  // namespace Quillo::Tests
