// Keeps one object alive across scene reloads and sends the publisher's game-start event once per process.
#pragma once

#include "engine/Component.h"

namespace Quillo::Analytics {

class IPublisherAnalytics;

class PublisherAnalyticsDontDestroyManager : public Engine::Component {
public:
    explicit PublisherAnalyticsDontDestroyManager(IPublisherAnalytics* publisher) : _publisher(publisher) {}

    static bool Loaded() { return _loaded; }
    // As at process start, for tests that play several "processes" in one.
    static void ResetLoaded() { _loaded = false; }

protected:
    void Awake() override;

private:
    static inline bool _loaded = false;
    IPublisherAnalytics* _publisher;
};

}  // namespace Quillo::Analytics
