// Keeps one object alive across scene reloads and sends the publisher's game-start event once per game (one per
// process in the app).
#pragma once

#include "engine/Component.h"

namespace Quillo::Analytics {

class IPublisherAnalytics;

class PublisherAnalyticsDontDestroyManager : public Engine::Component {
public:
    // loaded: whether a copy already lives, shared with the copies that later scene loads bring.
    PublisherAnalyticsDontDestroyManager(IPublisherAnalytics* publisher, bool& loaded)
        : _loaded(loaded), _publisher(publisher) {}

protected:
    void Awake() override;

private:
    bool& _loaded;
    IPublisherAnalytics* _publisher;
};

}  // namespace Quillo::Analytics
