// Owns keeping the pictures the scene's assets paint on the CPU at start (the palettes' and the sound button's)
// in the start-up cache: one item for the whole set, trusted only for the key it was made with.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/StartupCache.h"
#include "engine/Texture.h"

namespace Quillo::SceneSetup {

class StartPictureCache {
public:
    struct Picture {
        std::string name;
        std::uint64_t version = 0;
        // Paints the RGBA picture; called only when the cache cannot give it.
        std::function<std::shared_ptr<const Engine::Texture>()> paint;
    };

    // The pictures in order: the cache's when its item holds the whole set for this key, else all painted and the
    // set stored. The key must cover everything the painters read. Without a cache every picture is painted.
    static std::vector<std::shared_ptr<const Engine::Texture>> Get(const Engine::StartupCache* cache,
                                                                   std::string_view item, std::uint64_t key,
                                                                   const std::vector<Picture>& pictures);

private:
    static std::vector<std::shared_ptr<const Engine::Texture>> Read(std::string_view bytes,
                                                                    const std::vector<Picture>& pictures);
};

}  // namespace Quillo::SceneSetup
