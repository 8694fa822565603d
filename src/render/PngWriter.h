// Writes RGBA pixels (rows from the top) as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quillo::Render {

class PngWriter {
public:
    // Returns false when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace Quillo::Render
