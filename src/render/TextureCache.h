// GPU copies of engine textures, uploaded on first use and again whenever a texture's version changes.
#pragma once

#include <map>
#include <memory>

#include "engine/Texture.h"
#include "render/GlFunctions.h"

namespace Quillo::Render {

class TextureCache {
public:
    explicit TextureCache(const GlFunctions& gl) : _gl(gl) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture for it (0 for a texture with no pixels), uploaded or refreshed as needed.
    GLuint Get(const std::shared_ptr<const Engine::Texture>& texture, bool repeat = false);
    // Drops the copies of textures nobody holds any more.
    void Collect();
    std::size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const Engine::Texture> source;
        GLuint name = 0;
        std::uint64_t version = 0;
    };

    const GlFunctions& _gl;
    std::map<const Engine::Texture*, Entry> _entries;
};

}  // namespace Quillo::Render
