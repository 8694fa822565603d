// Points the process-wide save store at a fresh temporary directory for the lifetime of one test.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "repository/SaveDataRepository.h"

class TestSaveStore {
public:
    TestSaveStore() {
        static std::atomic<int> counter{0};
        _directory = std::filesystem::temp_directory_path() /
                     ("quillo-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_directory);
        std::filesystem::create_directories(_directory);
        Quillo::Repository::SaveDataRepository::ResetInstance(_directory);
    }
    ~TestSaveStore() {
        Store().WaitForWriter();  // no background save may still be writing into the directory
        std::error_code ignored;
        std::filesystem::remove_all(_directory, ignored);
    }
    TestSaveStore(const TestSaveStore&) = delete;
    TestSaveStore& operator=(const TestSaveStore&) = delete;

    static Quillo::Repository::SaveDataRepository& Store() {
        return Quillo::Repository::SaveDataRepository::Instance();
    }

private:
    std::filesystem::path _directory;
};
