/*
 * Shifts the kept replays up one number to free the newest name, then returns that path. File
 * system errors land in an error code that is not looked at, so the caller gets a path either way.
 */
#include "app/replay/ReplayArchive.h"

#include <string>
#include <system_error>

namespace Quillo::App::Replay {

std::filesystem::path ReplayArchive::MakeRoom(const std::filesystem::path& dataDirectory) {
    const auto folder = dataDirectory / Folder;
    const auto numbered = [&folder](int number) {
        return number == 0 ? folder / Newest : folder / (std::string(Newest) + "." + std::to_string(number));
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::remove(numbered(Kept - 1), error);
    // Highest number first, so no move lands on a file still waiting: 3 to 4, 2 to 3, 1 to 2, 0 to
    // 1.
    for (int number = Kept - 2; number >= 0; --number)
        if (std::filesystem::is_regular_file(numbered(number), error))
            std::filesystem::rename(numbered(number), numbered(number + 1), error);
    return numbered(0);
}

}  // namespace Quillo::App::Replay
