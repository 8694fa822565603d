#include "analytics/SocialSdkManager.h"

#include "analytics/ISocialSdk.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace Quillo::Analytics {

void SocialSdkManager::Awake() {
    if (_loaded)
        GetScene().Destroy(GetGameObject());
    else
        GetGameObject().SetDontDestroyOnLoad();
    _loaded = true;

    ISocialSdk* sdk = _sdk;
    if (!sdk) return;
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    // The callbacks may come after this copy is gone (a reload's copy destroys itself): they hold it weakly.
    Engine::Ref<SocialSdkManager> self(this);
    sdk->Initialize(
        [sdk] {
            if (sdk->IsInitialized())
                sdk->ActivateApp();
            else
                Engine::Log::Info("Analytics: the social-network SDK failed to initialise");
        },
        [self](bool isGameShown) {
            if (auto* manager = self.Get()) manager->GetScene().GetTime().SetTimeScale(isGameShown ? 1.0f : 0.0f);
        });
}

}  // namespace Quillo::Analytics
