// Loads and validates the authored content folder once at start.
#pragma once

#include <filesystem>

#include "content/GameContent.h"

namespace Quillo::Content {

// The content folder built into the game (the repository's content/), used when --content is not given.
std::filesystem::path DefaultContentDirectory();

// Reads levels.json, experience.json, forms.json, presets.json and animations/*.json from directory and checks every rule the game
// relies on. Throws ContentError naming the file, the entry and the fault at the first broken rule.
GameContent LoadContent(const std::filesystem::path& directory);

}  // namespace Quillo::Content
