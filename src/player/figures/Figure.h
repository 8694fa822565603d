// The player's figure: its form, its pieces, and the freeing of every piece when one hits a wall.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"

namespace Quillo::Figures {

class FigureShard;

class Figure : public Engine::Component {
public:
    struct Settings {
        Forms::InternalForms type = Forms::InternalForms::Cube;
        // The pieces, in the order they are stopped, started and freed.
        std::vector<Engine::Ref<FigureShard>> shards;
        float reflectForce = 0.5f;
    };

    Figure() = default;
    explicit Figure(Settings settings);

    Forms::InternalForms InternalForm() const { return _settings.type; }
    const std::vector<Engine::Ref<FigureShard>>& Shards() const { return _settings.shards; }
    float ReflectForce() const { return _settings.reflectForce; }

    void SetColor(const glm::vec4& color);
    // Moves every piece to the collided-shard layer and lets it loose: until then the pieces are colliders of the
    // figure's one body, and from then on bodies of their own.
    void SetCollidedOnShards();

    // Adds the action to every piece's wall collision. The returned token names exactly this
    // subscription: UnsubscribeOnWallCollision(token) removes it from every piece again, and
    // subscribing the same action twice gives two tokens.
    Engine::EventToken SubscribeOnWallCollision(const std::function<void()>& action);
    // An unknown or empty token does nothing.
    void UnsubscribeOnWallCollision(Engine::EventToken token);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ShardSubscription {
        Engine::Ref<FigureShard> shard;
        Engine::EventToken token;
    };
    struct WallCollisionSubscription {
        Engine::EventToken token;
        std::vector<ShardSubscription> perShard;
    };

    std::vector<ShardSubscription> Subscribe(const std::function<void()>& action);
    static void Unsubscribe(const std::vector<ShardSubscription>& subscriptions);

    Settings _settings;

    std::vector<ShardSubscription> _ownSubscriptions;
    std::vector<WallCollisionSubscription> _subscriptions;
    std::uint64_t _lastSubscriptionId = 0;
};

}  // namespace Quillo::Figures
