/*
 * Checks the pixel buffer against the asked size, lets stb_image_write compress it into a string
 * in memory, and only then hands the finished bytes to the atomic file writer. A target that
 * exists and is not a regular file is refused before any encoding is done.
 */
#include "render/PngWriter.h"

#include <sys/stat.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Quillo::Render {

namespace {

// stb hands over its output through this callback; appending keeps the bytes in order however many
// calls it makes.
void AppendTo(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::optional<std::string> PngWriter::Encode(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The sides are tested first, since a negative one would turn huge as a size_t. A 2x2 image
    // needs 2 * 2 * 4 = 16 bytes; a longer buffer passes and its tail is not used.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return std::nullopt;
    std::string bytes;
    if (stbi_write_png_to_func(&AppendTo, &bytes, width, height, 4, rgba.data(), width * 4) == 0) return std::nullopt;
    return bytes;
}

Engine::AtomicFile::WriteResult PngWriter::Write(const std::string& path, int width, int height,
                                                 const std::vector<std::uint8_t>& rgba) {
    Engine::AtomicFile::WriteResult result;
    // Replacing /dev/null or a pipe with a regular file is never what was meant.
    struct stat existing {};
    // A path that does not exist fails stat and goes on to be created.
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        result.error = path + " is not a regular file";
        return result;
    }
    const auto bytes = Encode(width, height, rgba);
    if (!bytes) {
        result.error = "cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + " PNG";
        return result;
    }
    return Engine::AtomicFile::Write(path, *bytes);
}

}  // namespace Quillo::Render
