/*
 * Keeps one GL texture for an engine texture, keyed by its address, beside a weak reference that
 * tells whether that object still lives. Get follows an atlas region to its atlas, then returns,
 * refreshes or creates the copy; Adopt files a name made elsewhere under the same key, and Collect
 * deletes copies whose source has expired. These and the destructor make GL calls, so the context
 * must be current for them.
 */
#include "render/TextureCache.h"

namespace Quillo::Render {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : _entries) _gl.DeleteTextures(1, &entry.name);
}

GLuint TextureCache::Get(const std::shared_ptr<const Engine::Texture>& texture, bool repeat) {
    if (!texture) return 0;
    if (texture->atlas) return Get(texture->atlas, repeat);
    if (texture->width <= 0 || texture->height <= 0) return 0;
    auto found = _entries.find(texture.get());
    // An address reused by a new texture after the old one died is a new texture.
    if (found != _entries.end() && found->second.source.expired()) {
        _gl.DeleteTextures(1, &found->second.name);
        _entries.erase(found);
        found = _entries.end();
    }
    // Checked before the pixels are measured, so a texture whose pixels were dropped after upload
    // is still served while its version stands.
    if (found != _entries.end() && found->second.version == texture->version) return found->second.name;
    // Anything but one channel counts four bytes a pixel: 64 x 32 needs 8192 bytes, or 2048 with
    // one channel. A shorter buffer would be read past its end by the upload.
    const std::size_t expected = static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) *
                                 static_cast<std::size_t>(texture->channels == 1 ? 1 : 4);
    if (texture->rgba.size() < expected) return 0;
    if (found == _entries.end()) {
        Entry entry;
        entry.source = texture;
        _gl.GenTextures(1, &entry.name);
        found = _entries.emplace(texture.get(), entry).first;
    }
    Entry& entry = found->second;
    entry.version = texture->version;
    _gl.BindTexture(GL_TEXTURE_2D, entry.name);
    // Rows are packed without padding; at GL's default alignment of 4, a one-channel row of 5
    // pixels would be read as 8 bytes.
    _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool single = texture->channels == 1;
    _gl.TexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture->width, texture->height, 0,
                   single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture->rgba.data());
    // No mipmaps are uploaded, and GL's default minifying filter needs them.
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Its owner made it to be dropped after upload (keepPixels is only false on textures made mutable, so
    // the object itself is not const).
    if (!texture->keepPixels) std::vector<std::uint8_t>().swap(const_cast<Engine::Texture&>(*texture).rgba);
    return entry.name;
}

// The old copy goes first because emplace leaves an existing key as it is. The texture must not be
// null, since its version is read.
void TextureCache::Adopt(const std::shared_ptr<const Engine::Texture>& texture, GLuint name) {
    if (const auto found = _entries.find(texture.get()); found != _entries.end()) {
        _gl.DeleteTextures(1, &found->second.name);
        _entries.erase(found);
    }
    Entry entry;
    entry.source = texture;
    entry.name = name;
    entry.version = texture->version;
    _entries.emplace(texture.get(), entry);
}

void TextureCache::Collect() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.source.expired()) {
            _gl.DeleteTextures(1, &it->second.name);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Quillo::Render
