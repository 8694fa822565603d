/*
 * Packs a set of pictures into one cache item and unpacks it again. Get loads the item and lets
 * Read check it against the requested list; if anything fails to fit, the whole set is painted
 * anew, never a part of it. While painting, Get builds the bytes to store in the same order, since
 * order alone ties a stored picture to its entry.
 */
#include "scene/StartPictureCache.h"

#include <cstring>

namespace Quillo::SceneSetup {
namespace {

// Each picture: its width and height as two little-endian 32-bit words, then its RGBA bytes.
constexpr std::size_t SizeBytes = 8;
// Far above any picture painted at start; a stray size is never taken for a picture.
constexpr std::uint32_t MaxSide = 4096;

// The lowest byte goes first whatever the machine's own order: 96 is written as 60 00 00 00 in
// hex.
void PutWord(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The step through unsigned char keeps bytes from 0x80 up from being sign-extended into the higher
// bits. The caller makes sure four bytes are left at the offset.
std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

}  // namespace

std::vector<std::shared_ptr<const Engine::Texture>> StartPictureCache::Read(std::string_view bytes,
                                                                            const std::vector<Picture>& pictures) {
    std::vector<std::shared_ptr<const Engine::Texture>> read;
    std::size_t at = 0;
    for (const auto& picture : pictures) {
        // Each advance of at is checked first, so at never passes the end and this unsigned
        // subtraction cannot wrap.
        if (bytes.size() - at < SizeBytes) return {};
        const std::uint32_t width = WordAt(bytes, at);
        const std::uint32_t height = WordAt(bytes, at + 4);
        at += SizeBytes;
        if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) return {};
        // With both sides at most 4096 this is at most 67,108,864 bytes.
        const std::size_t size = static_cast<std::size_t>(width) * height * 4;
        if (bytes.size() - at < size) return {};
        auto texture = std::make_shared<Engine::Texture>();
        // Name and version are not in the stored bytes; they come from the request.
        texture->name = picture.name;
        texture->width = static_cast<int>(width);
        texture->height = static_cast<int>(height);
        texture->channels = 4;
        texture->rgba.resize(size);
        std::memcpy(texture->rgba.data(), bytes.data() + at, size);
        texture->version = picture.version;
        at += size;
        read.push_back(std::move(texture));
    }
    // A set with more bytes than its pictures is another set.
    if (at != bytes.size()) return {};
    return read;
}

std::vector<std::shared_ptr<const Engine::Texture>> StartPictureCache::Get(const Engine::StartupCache* cache,
                                                                           std::string_view item, std::uint64_t key,
                                                                           const std::vector<Picture>& pictures) {
    // Read reports failure as an empty list, so an empty request could not be told from a failure
    // and is never counted as a hit.
    if (cache)
        if (const auto bytes = cache->Load(item, key))
            if (auto read = Read(*bytes, pictures); read.size() == pictures.size() && !pictures.empty()) return read;
    std::vector<std::shared_ptr<const Engine::Texture>> painted;
    std::string bytes;
    bool storable = true;
    for (const auto& picture : pictures) {
        auto texture = picture.paint();
        const std::size_t size = static_cast<std::size_t>(texture->width) * texture->height * 4;
        // One picture that does not fit the format keeps the whole set out of the cache, because a
        // shortened item would not match the list. Painting goes on, and the caller still gets
        // every picture.
        storable = storable && texture->channels == 4 && texture->rgba.size() == size && texture->width > 0 &&
                   texture->height > 0;
        if (storable) {
            PutWord(bytes, static_cast<std::uint32_t>(texture->width));
            PutWord(bytes, static_cast<std::uint32_t>(texture->height));
            bytes.append(reinterpret_cast<const char*>(texture->rgba.data()), texture->rgba.size());
        }
        painted.push_back(std::move(texture));
    }
    if (cache && storable && !pictures.empty()) cache->Store(item, key, bytes);
    return painted;
}

}  // namespace Quillo::SceneSetup
