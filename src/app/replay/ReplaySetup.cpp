/*
 * Carries a game's settings between the options and a replay header, in both directions, and
 * hashes the content folder so that a recording can name what it was played with. HeaderFor and
 * Apply mirror each other: a setting written by one but not restored by the other would make the
 * replayed game differ.
 */
#include "app/replay/ReplaySetup.h"

#include "app/replay/ContentHash.h"
#include "content/ContentLoader.h"

namespace Quillo::App::Replay {

ReplaySetup::Hash ReplaySetup::ContentOf(const Options& options) {
    const std::filesystem::path folder =
        options.contentDir ? std::filesystem::path(*options.contentDir) : Content::DefaultContentDirectory();
    Hash hash;
    // On failure value stays empty and problem is set, so a caller has to look at problem first.
    if (auto value = ContentHash::Of(folder))
        hash.value = *value;
    else
        hash.problem = "content folder " + folder.string() + " cannot be read for the replay's content hash";
    return hash;
}

ReplayHeader ReplaySetup::HeaderFor(const Options& options, const std::string& contentHash, Engine::ClockTime start) {
    ReplayHeader header;
    header.version = ReplayFormat::Version;
    header.contentHash = contentHash;
    header.seed = options.seed;
    header.start = start;
    header.autoPlay = options.autoPlay;
    header.autoWalls = options.walls;
    header.randomSwitch = options.randomSwitch;
    if (options.humanPlayer) header.player = PlayerText(*options.humanPlayer);
    return header;
}

std::optional<std::string> ReplaySetup::Apply(const ReplayHeader& header, Options& options) {
    options.seed = header.seed;
    options.now = header.start;
    options.autoPlay = header.autoPlay;
    options.walls = header.autoWalls;
    options.randomSwitch = header.randomSwitch;
    // Cleared before the header is read, so a recording without a player drops one named on the
    // command line.
    options.humanPlayer.reset();
    if (!header.player.empty()) {
        // Parsed last: when this refuses, seed, start and switches are already overwritten, so the
        // options are no longer those of the command line.
        const auto player = ParsePlayer(header.player);
        if (player.fault || !player.human) return "a player this game does not know: " + header.player;
        options.humanPlayer = player.human;
    }
    return std::nullopt;
}

}  // namespace Quillo::App::Replay
