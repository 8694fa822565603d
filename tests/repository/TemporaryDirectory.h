// Owns a fresh directory under the test temporary directory, removed with everything in it at the end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Quillo::Tests {

class TemporaryDirectory {
public:
    TemporaryDirectory() : TemporaryDirectory(::testing::TempDir()) {}
    // A fresh directory under root, for example MemoryRoot().
    explicit TemporaryDirectory(const std::filesystem::path& root) {
        std::string pattern = (root / "quillo-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
        _path = pattern;
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() {
        std::error_code error;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(_path, error);
    }

    // A memory file system when there is one: tests with thousands of saves then do not wait for a busy disk.
    static std::filesystem::path MemoryRoot() {
        return std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::path(::testing::TempDir());
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    void Write(std::string_view name, std::string_view text) const {
        std::ofstream out(_path / name, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(std::string_view name) const { return std::filesystem::exists(_path / name); }
    // Names in the directory that start with prefix, sorted.
    std::vector<std::string> Names(std::string_view prefix = {}) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Empties the directory, keeping it.
    void Clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(_path)) std::filesystem::remove_all(entry.path());
    }

private:
    std::filesystem::path _path;
};

}  // namespace Quillo::Tests
