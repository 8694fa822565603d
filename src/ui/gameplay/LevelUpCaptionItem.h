// The HUD's "LEVEL UP" card at each level-up: the new level and the reward it opens (picture and name), popped in,
// held a moment and faded out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class GameObject;
}
namespace Quillo::Engine::Ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace Quillo::Engine::Ui
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Rewards {
class IReward;
class RewardData;
}  // namespace Quillo::Rewards
namespace Quillo::Colors {
class ColorPalletePicker;
}

namespace Quillo::UI::Gameplay {

class LevelUpCaptionItem : public Engine::Component {
public:
    static constexpr const char* Title = "LEVEL UP";

    struct Settings {
        Engine::Ref<Levels::LevelData> levelData;
        // Which reward the level opens; none: the card names the level alone.
        Engine::Ref<Rewards::RewardData> rewardData;
        // The form pictures take the figure's colour; none: white.
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
        // The card, shown while the caption plays; its canvas group fades it.
        Engine::Ref<Engine::GameObject> card;
        Engine::Ref<Engine::Ui::CanvasGroup> cardGroup;
        Engine::Ref<Engine::Ui::Text> level;
        Engine::Ref<Engine::Ui::Image> picture;
        Engine::Ref<Engine::Ui::Text> rewardName;
        float popSeconds = 0.2f;
        float holdSeconds = 2.2f;
        float fadeSeconds = 0.4f;
    };

    explicit LevelUpCaptionItem(Settings settings);

    // Shows the card for this level, restarting it when one is up.
    void Show(std::int32_t level);

    bool IsShowing() const { return _elapsed.has_value(); }
    // The reward on the card, or none.
    const Rewards::IReward* ShownReward() const { return _reward; }

    // "NEW FORM: ", "NEW WALL SKIN: " or "NEW PALETTE: " and the reward's name in capitals.
    static std::string RewardLine(const Rewards::IReward& reward);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Hide();
    void Animate();

    Settings _settings;
    Engine::EventToken _levelUpToken;
    const Rewards::IReward* _reward = nullptr;
    std::optional<float> _elapsed;
};

}  // namespace Quillo::UI::Gameplay
