// Encodes RGBA pixels (rows from the top) as PNG and writes the file whole or not at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"

namespace Quillo::Render {

class PngWriter {
public:
    // The PNG file's bytes, or none when the pixels do not fill width x height.
    static std::optional<std::string> Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Encodes in memory and writes through the atomic file writer, so a full disk leaves the path as it was
    // (no torn PNG) and the result says why it failed. Only a regular file is replaced, never a device.
    static Engine::AtomicFile::WriteResult Write(const std::string& path, int width, int height,
                                                 const std::vector<std::uint8_t>& rgba);
};

}  // namespace Quillo::Render
