// The least scene behind the run's form set: level table, form catalogue, reward list, picker, set and changer,
// over a fresh save store.
#pragma once

#include <optional>
#include <vector>

#include "engine/Scene.h"
#include "forms/InternalFormData.h"
#include "forms/InternalFormsChanger.h"
#include "forms/InternalFormsPicker.h"
#include "forms/SessionFormsSettings.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "session/ObjectsInScene.h"

namespace QuilloTest {

using Forms = std::vector<Quillo::Forms::InternalForms>;

// The process-wide save store: a fresh empty one for a test, and back to the program's own afterwards.
void ResetSaveStore();
void ReleaseSaveStore();
std::optional<Forms> SavedPicks();
void SetSavedPicks(std::optional<Forms> picks);
void SetSavedLevel(int level);

struct FormsSetup {
    Forms startForms;
    // Reward forms with their opening levels.
    std::vector<std::pair<Quillo::Forms::InternalForms, int>> rewardForms;
    // Levels 0 to levelCount - 1, each needing 10 experience.
    int levelCount = 10;
    int minPickedCount = 6;
};

struct FormsScene {
    Quillo::Engine::Scene scene;
    Quillo::Levels::LevelData* levelData = nullptr;
    Quillo::Forms::InternalFormData* formData = nullptr;
    Quillo::Rewards::RewardData* rewardData = nullptr;
    Quillo::Forms::InternalFormsPicker* picker = nullptr;
    Quillo::Configurations::SessionFormsSettings* forms = nullptr;
    Quillo::Forms::InternalFormsChanger* changer = nullptr;
    Quillo::SessionContainers::ObjectsInScene* objectsInScene = nullptr;

    explicit FormsScene(const FormsSetup& setup, std::uint64_t seed = 1) : scene(seed) {
        using namespace Quillo;
        scene.Load([&](Engine::Scene& s) {
            auto& progression = s.CreateObject("Progression");
            levelData = &progression.AddComponent<Levels::LevelData>();
            std::vector<Levels::LevelInfo> levels;
            for (int level = 0; level < setup.levelCount; ++level) levels.emplace_back(level, 10);
            levelData->SetLevelInfos(levels);
            formData = &progression.AddComponent<Quillo::Forms::InternalFormData>();
            std::vector<Quillo::Forms::InternalFormModel> start;
            for (const auto form : setup.startForms)
                start.emplace_back(form, std::string(Quillo::Forms::ToString(form)));
            formData->SetStartForms(start);
            std::vector<Quillo::Forms::InternalFormReward> rewards;
            for (const auto& [form, level] : setup.rewardForms)
                rewards.emplace_back(form, std::string(Quillo::Forms::ToString(form)), level);
            formData->SetFormsRewards(rewards);
            formData->SetLevelData(levelData);
            rewardData = &progression.AddComponent<Rewards::RewardData>();
            rewardData->SetFormData(formData);
            rewardData->SetLevelData(levelData);

            Quillo::Forms::InternalFormsPicker::Settings pickerSettings;
            pickerSettings.internalFormData = formData;
            pickerSettings.levelData = levelData;
            pickerSettings.rewardData = rewardData;
            pickerSettings.minPickedCount = setup.minPickedCount;
            picker = &s.CreateObject("Picker").AddComponent<Quillo::Forms::InternalFormsPicker>(pickerSettings);

            forms = &s.CreateObject("Forms").AddComponent<Configurations::SessionFormsSettings>();
            Quillo::Forms::InternalFormsChanger::Settings changerSettings;
            changerSettings.sessionFormsSettings = forms;
            changerSettings.internalFormsPicker = picker;
            changer = &s.CreateObject("Changer").AddComponent<Quillo::Forms::InternalFormsChanger>(changerSettings);

            objectsInScene = &s.CreateObject("ObjectsInScene").AddComponent<SessionContainers::ObjectsInScene>();
            SessionContainers::ObjectsInScene::References references;
            references.sessionFormsSettings = forms;
            references.rewardData = rewardData;
            references.levelData = levelData;
            references.formsChanger = changer;
            objectsInScene->SetReferences(std::move(references));
        });
    }
};

}  // namespace QuilloTest
