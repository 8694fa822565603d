// Keeps the player's picked forms: loads and checks them, enforces a minimum, and adds a form just
// earned on level-up.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"

namespace Quillo::Repository {
class SaveDataRepository;
}
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Rewards {
class RewardData;
}

namespace Quillo::Forms {

class InternalFormData;

class InternalFormsPicker : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<InternalFormData> internalFormData;
        Engine::Ref<Levels::LevelData> levelData;
        Engine::Ref<Rewards::RewardData> rewardData;
        int minPickedCount = 6;
    };
    InternalFormsPicker() = default;
    explicit InternalFormsPicker(Settings settings);

    // The picked forms, replaced by every open form when too few are picked or one is no longer open.
    std::vector<InternalForms> GetPicked();
    // Appends and stores a form not yet picked; false if it already is.
    bool Pick(InternalForms type);
    // Removes and stores a picked form while more than the minimum are picked; otherwise false (and
    // OnUnpickBetterMin is called when the minimum refused it).
    bool Unpick(InternalForms type);
    // count distinct picked forms in draw order, or all of them in picking order when count reaches their number.
    std::vector<InternalForms> GetRandomOpened(int count);

    int PickedCount() const { return static_cast<int>(_pickedForms.size()); }
    int MinPickedCount() const { return _settings.minPickedCount; }
    void SetMinPickedCount(int count) { _settings.minPickedCount = count; }

    // Called when an unpick is refused because the minimum would be undercut.
    std::function<void()> OnUnpickBetterMin;

    // Where the picks are kept; none: every scene starts from the open forms and keeps nothing.
    void SetSaveDataRepository(Repository::SaveDataRepository* store) { _saveData = store; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Repository::SaveDataRepository* _saveData = nullptr;
    std::vector<InternalForms> OpenForms() const;
    bool AllOpen(const std::vector<InternalForms>& open) const;
    void Store() const;
    void TryPickNewFigure();

    Settings _settings;
    std::vector<InternalForms> _pickedForms;
    Engine::EventToken _levelUpToken;
};

}  // namespace Quillo::Forms
