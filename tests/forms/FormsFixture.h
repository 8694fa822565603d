// The least scene behind the run's form set: level table, form catalogue, reward list, picker, set and changer,
// over the test's own save store.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Scene.h"
#include "forms/InternalFormData.h"
#include "forms/InternalFormsChanger.h"
#include "forms/InternalFormsPicker.h"
#include "forms/SessionFormsSettings.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "repository/SaveDataRepository.h"
#include "repository/TemporaryDirectory.h"
#include "session/ObjectsInScene.h"

namespace QuilloTest {

using Forms = std::vector<Quillo::Forms::InternalForms>;

// The test's own save store; nothing here writes it to a file, so its folder stays empty.
class FormsSaves {
public:
    FormsSaves() { Reset(); }
    // A fresh empty store, as on a first launch.
    void Reset();
    // The reference is good until the next Reset, which destroys this repository. A FormsScene
    // keeps the store's address in its level data and picker, so end the scene before calling
    // Reset.
    Quillo::Repository::SaveDataRepository& Store() { return *_store; }
    std::optional<Forms> SavedPicks() const;
    // An empty optional clears the saved list, which is not the same as saving a list with no
    // forms in it.
    void SetSavedPicks(std::optional<Forms> picks);
    void SetSavedLevel(int level);

private:
    std::unique_ptr<Quillo::Repository::SaveDataRepository> _store;
    std::optional<Quillo::Tests::TemporaryDirectory> _directory;
};

// Tests fill this by position, as in {{Cube, Cone}, {{H, 2}}, 6}, so the order of the fields
// matters and a new one belongs at the end.
struct FormsSetup {
    Forms startForms;
    // Reward forms with their opening levels.
    std::vector<std::pair<Quillo::Forms::InternalForms, int>> rewardForms;
    // Levels 0 to levelCount - 1, each needing 10 experience.
    int levelCount = 10;
    // The picker lowers this when fewer forms are open: with two open forms the minimum in force
    // is 2.
    int minPickedCount = 6;
};

// The scene owns the components; the pointers only refer to them and are good for as long as this
// object lives.
struct FormsScene {
    Quillo::Engine::Scene scene;
    Quillo::Levels::LevelData* levelData = nullptr;
    Quillo::Forms::InternalFormData* formData = nullptr;
    Quillo::Rewards::RewardData* rewardData = nullptr;
    Quillo::Forms::InternalFormsPicker* picker = nullptr;
    Quillo::Configurations::SessionFormsSettings* forms = nullptr;
    Quillo::Forms::InternalFormsChanger* changer = nullptr;
    Quillo::SessionContainers::ObjectsInScene* objectsInScene = nullptr;

    // The saves must outlive the scene. A saved level or saved picks that loading should find have
    // to be set before this constructor runs.
    FormsScene(const FormsSetup& setup, FormsSaves& saves, std::uint64_t seed = 1) : scene(seed) {
        using namespace Quillo;
        // Load runs the callback before the constructor returns, so the captured references are
        // still good and the pointers are set for the test's first line.
        scene.Load([&](Engine::Scene& s) {
            auto& progression = s.CreateObject("Progression");
            levelData = &progression.AddComponent<Levels::LevelData>();
            std::vector<Levels::LevelInfo> levels;
            // With 10 experience for each level, AddExperience(10) takes a player who has just
            // reached level 1 to level 2 and no further.
            for (int level = 0; level < setup.levelCount; ++level) levels.emplace_back(level, 10);
            levelData->SetLevelInfos(levels);
            levelData->SetSaveDataRepository(&saves.Store());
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
            // The same store as the level data's, so the picks and the level that decides which
            // forms are open come from one save.
            picker->SetSaveDataRepository(&saves.Store());

            // Nothing here fills the run's set: a test calls the changer's HandleInitialize or
            // this component's Initialize itself.
            forms = &s.CreateObject("Forms").AddComponent<Configurations::SessionFormsSettings>();
            Quillo::Forms::InternalFormsChanger::Settings changerSettings;
            changerSettings.sessionFormsSettings = forms;
            changerSettings.internalFormsPicker = picker;
            changer = &s.CreateObject("Changer").AddComponent<Quillo::Forms::InternalFormsChanger>(changerSettings);

            objectsInScene = &s.CreateObject("ObjectsInScene").AddComponent<SessionContainers::ObjectsInScene>();
            // A definer initialized with ObjectsInScene reaches the scene through these
            // references, so they have to point at the very components the test drives.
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
