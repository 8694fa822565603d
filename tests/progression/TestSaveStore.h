// Points the process-wide save store at a fresh temporary directory for the lifetime of one test.
#pragma once

#include "repository/SaveDataRepository.h"
#include "repository/TemporaryDirectory.h"

class TestSaveStore {
public:
    TestSaveStore() { Quillo::Repository::SaveDataRepository::ResetInstance(_directory.Path()); }
    ~TestSaveStore() { Store().WaitForWriter(); }  // no background save may still be writing into the directory
    TestSaveStore(const TestSaveStore&) = delete;
    TestSaveStore& operator=(const TestSaveStore&) = delete;

    static Quillo::Repository::SaveDataRepository& Store() {
        return Quillo::Repository::SaveDataRepository::Instance();
    }

private:
    Quillo::Tests::TemporaryDirectory _directory;
};
