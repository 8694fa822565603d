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

    // The GL texture for it (0 for a texture with no pixels), uploaded or refreshed as needed; an atlas region's
    // is its atlas's.
    GLuint Get(const std::shared_ptr<const Engine::Texture>& texture, bool repeat = false);
    // Takes a texture made on the GPU (or uploaded and its CPU copy freed) as the copy of this one, at its
    // version; the cache deletes it with the others.
    void Adopt(const std::shared_ptr<const Engine::Texture>& texture, GLuint name);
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
