#include "analytics/PublisherAnalyticsDontDestroyManager.h"

#include "analytics/IPublisherAnalytics.h"
#include "engine/Scene.h"

namespace Quillo::Analytics {

// The copy that comes with a scene reload goes; the first one stays for the whole process.
void PublisherAnalyticsDontDestroyManager::Awake() {
    if (_loaded) {
        GetScene().Destroy(GetGameObject());
    } else {
        GetGameObject().SetDontDestroyOnLoad();
        if (_publisher) _publisher->GameStart();
    }
    _loaded = true;
}

}  // namespace Quillo::Analytics
