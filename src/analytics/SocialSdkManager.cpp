#include "analytics/SocialSdkManager.h"

#include "analytics/ISocialSdk.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "session/PauseController.h"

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
            if (auto* manager = self.Get()) manager->HandleHideGame(isGameShown);
        });
}

void SocialSdkManager::HandleHideGame(bool isGameShown) {
    auto& time = GetScene().GetTime();
    if (!isGameShown) {
        // A second hide while covered keeps the scale from before the first one.
        if (!_scaleBeforeHide) _scaleBeforeHide = time.TimeScale();
        time.SetTimeScale(0.0f);
        return;
    }
    if (!_scaleBeforeHide) return;
    const float before = *_scaleBeforeHide;
    _scaleBeforeHide.reset();
    // Paused under the pause panel (before or while covered): it stays paused until the player resumes. The
    // manager outlives every scene it serves, so it asks the scene of the moment rather than hold a reference.
    for (const auto* pause : GetScene().FindAll<Session::PauseController>(false))
        if (pause->IsPaused()) return;
    // Not paused now: a game frozen only by the cover goes on, even if it was paused when covered.
    time.SetTimeScale(before > 0.0f ? before : 1.0f);
}

}  // namespace Quillo::Analytics
