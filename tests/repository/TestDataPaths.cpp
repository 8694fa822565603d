// Points the process-wide data paths of the whole test program at a temporary directory, so that no
// test ever reads or writes the developer's own save data and preferences.
#include <gtest/gtest.h>

#include <memory>

#include "engine/DataPaths.h"
#include "repository/TemporaryDirectory.h"

namespace {

class TestDataPaths : public ::testing::Environment {
public:
    void SetUp() override {
        _directory = std::make_unique<Quillo::Tests::TemporaryDirectory>();
        Quillo::Engine::DataPaths::Configure(Quillo::Engine::DataPaths::InDirectory(_directory->Path()));
    }
    void TearDown() override { _directory.reset(); }

private:
    std::unique_ptr<Quillo::Tests::TemporaryDirectory> _directory;
};

[[maybe_unused]] ::testing::Environment* const Registered = ::testing::AddGlobalTestEnvironment(new TestDataPaths);

}  // namespace
