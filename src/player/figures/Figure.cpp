/*
 * Treats the pieces' separate wall events as one event of the whole figure. Each outside
 * subscription is spread over the pieces and kept under a single token, while the figure's own,
 * made in Awake, breaks every piece away on the first hit. A piece that has broken away no longer
 * raises its event, so the other pieces do not repeat the hit. Piece references may go empty, and
 * every loop skips those that have.
 */
#include "player/figures/Figure.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "player/Layers.h"
#include "player/figures/FigureShard.h"

namespace Quillo::Figures {

Figure::Figure(Settings settings) : _settings(std::move(settings)) {}

void Figure::Awake() {
    Engine::RequireRefs(*this, _settings.shards, "shards");
    for (const auto& ref : _settings.shards)
        if (FigureShard* shard = ref.Get()) shard->SetReflectForce(_settings.reflectForce);
    // Subscribed first, so the pieces are freed before anyone else hears of the hit.
    _ownSubscriptions = Subscribe([this] { SetCollidedOnShards(); });
}

void Figure::OnDestroy() {
    Unsubscribe(_ownSubscriptions);
    _ownSubscriptions.clear();
    for (const auto& subscription : _subscriptions) Unsubscribe(subscription.perShard);
    _subscriptions.clear();
}

void Figure::SetColor(const glm::vec4& color) {
    for (const auto& ref : _settings.shards)
        if (FigureShard* shard = ref.Get()) shard->SetColor(color);
}

void Figure::SetCollidedOnShards() {
    for (const auto& ref : _settings.shards) {
        FigureShard* shard = ref.Get();
        if (!shard) continue;
        shard->GetGameObject().SetLayer(Player::LayerIndex(Player::Layers::CollidedFigureShard));
        shard->BreakAway();
    }
}

Engine::EventToken Figure::SubscribeOnWallCollision(const std::function<void()>& action) {
    // Ids count up from 1 and are not reused, so a token stays valid when other entries are erased
    // and the vector shifts. With four live pieces, one token stands for four piece subscriptions.
    const Engine::EventToken token{++_lastSubscriptionId};
    _subscriptions.push_back({token, Subscribe(action)});
    return token;
}

void Figure::UnsubscribeOnWallCollision(Engine::EventToken token) {
    if (!token) return;
    const auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                                 [token](const WallCollisionSubscription& s) { return s.token == token; });
    if (it == _subscriptions.end()) return;
    Unsubscribe(it->perShard);
    _subscriptions.erase(it);
}

std::vector<Figure::ShardSubscription> Figure::Subscribe(const std::function<void()>& action) {
    std::vector<ShardSubscription> subscriptions;
    subscriptions.reserve(_settings.shards.size());
    for (const auto& ref : _settings.shards)
        if (FigureShard* shard = ref.Get()) subscriptions.push_back({ref, shard->OnWallCollision.Subscribe(action)});
    return subscriptions;
}

void Figure::Unsubscribe(const std::vector<ShardSubscription>& subscriptions) {
    for (const auto& subscription : subscriptions)
        if (FigureShard* shard = subscription.shard.Get()) shard->OnWallCollision.Unsubscribe(subscription.token);
}

}  // namespace Quillo::Figures
