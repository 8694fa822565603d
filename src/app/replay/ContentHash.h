// Owns the fingerprint of a content folder that replays carry: a hash of its files' names and bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quillo::App::Replay {

class ContentHash {
public:
    // 16 lower-case hex digits over every regular file under the folder but the Markdown notes, in name order;
    // none when the folder cannot be read.
    static std::optional<std::string> Of(const std::filesystem::path& directory);
};

}  // namespace Quillo::App::Replay
