/*
 * Moves the save and the preferences between a data directory and a replay header. Read fills the
 * header from the directory when recording, and Place makes a directory match the header before a
 * replay. Both handle the save first and stop at the first problem, so a refused save leaves the
 * preferences untouched.
 */
#include "app/replay/ReplayStartFiles.h"

#include <filesystem>

#include "engine/AtomicFile.h"
#include "scene/GameStores.h"

namespace Quillo::App::Replay {
namespace {

struct StartFile {
    std::filesystem::path path;
    const char* what;
};

// A missing file is no problem: into keeps its state, so an unset optional stands for no file,
// while an empty file gives an empty text.
std::optional<std::string> ReadOne(const StartFile& file, std::optional<std::string>& into) {
    const auto read = Engine::AtomicFile::Read(file.path, ReplayFormat::MaxStartFileBytes);
    using Status = Engine::AtomicFile::ReadResult::Status;
    if (read.status == Status::Missing) return std::nullopt;
    if (read.status == Status::Failed)
        return std::string("cannot record the ") + file.what + " " + file.path.string() + ": " + read.error;
    into = read.text;
    return std::nullopt;
}

// Four cases: no file and none wanted passes, no file but one wanted is written, an equal file
// passes, and all else is refused.
std::optional<std::string> PlaceOne(const StartFile& file, const std::optional<std::string>& wanted) {
    const auto read = Engine::AtomicFile::Read(file.path, ReplayFormat::MaxStartFileBytes);
    using Status = Engine::AtomicFile::ReadResult::Status;
    if (read.status == Status::Missing) {
        if (!wanted) return std::nullopt;
        if (const auto written = Engine::AtomicFile::Write(file.path, *wanted); !written)
            return std::string("cannot write the replay's ") + file.what + " " + file.path.string() + ": " +
                   written.error;
        return std::nullopt;
    }
    // The texts must match exactly. A file that exists where the recording had none is refused
    // too, as is one that could not be read.
    if (read.status == Status::Read && wanted && read.text == *wanted) return std::nullopt;
    return std::string("the recorded game started from another ") + file.what + " than " + file.path.string() +
           "; replay it into an empty --data-dir";
}

}  // namespace

std::optional<std::string> ReplayStartFiles::Read(const Engine::DataPaths& paths, ReplayHeader& header) {
    if (auto problem = ReadOne({SceneSetup::GameStores::SaveFile(paths), "save"}, header.startSave)) return problem;
    return ReadOne({paths.PreferencesFile(), "preferences"}, header.startPreferences);
}

std::optional<std::string> ReplayStartFiles::Place(const Engine::DataPaths& paths, const ReplayHeader& header) {
    if (auto problem = PlaceOne({SceneSetup::GameStores::SaveFile(paths), "save"}, header.startSave)) return problem;
    return PlaceOne({paths.PreferencesFile(), "preferences"}, header.startPreferences);
}

}  // namespace Quillo::App::Replay
