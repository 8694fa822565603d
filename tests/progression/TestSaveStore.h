// A save store and a preference store of the test's own, in a fresh temporary directory, for the lifetime of one
// test; handed to the components and scenes under test as the app hands its stores.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/PreferenceStore.h"
#include "repository/SaveDataRepository.h"
#include "repository/TemporaryDirectory.h"
#include "scene/SceneOptions.h"

class TestSaveStore {
public:
    TestSaveStore()
        : _store(std::make_unique<Quillo::Repository::SaveDataRepository>(_directory.Path())),
          _preferences(_directory.Path() / "preferences.json") {}
    ~TestSaveStore() { _store->WaitForWriter(); }  // no background save may still be writing into the directory
    TestSaveStore(const TestSaveStore&) = delete;
    TestSaveStore& operator=(const TestSaveStore&) = delete;

    Quillo::Repository::SaveDataRepository& Store() { return *_store; }
    Quillo::Engine::PreferenceStore& Preferences() { return _preferences; }
    Quillo::SceneSetup::SceneStores Stores() { return {_store.get(), &_preferences}; }
    // Scene options with these stores and nothing else set.
    Quillo::SceneSetup::SceneOptions Options() {
        Quillo::SceneSetup::SceneOptions options;
        options.stores = Stores();
        return options;
    }
    const std::filesystem::path& Directory() const { return _directory.Path(); }
    // A new save store over the same directory, loading what the old one saved: the game started again.
    Quillo::Repository::SaveDataRepository& Restart() {
        _store->WaitForWriter();
        _store.reset();
        _store = std::make_unique<Quillo::Repository::SaveDataRepository>(_directory.Path());
        return *_store;
    }

private:
    Quillo::Tests::TemporaryDirectory _directory;
    std::unique_ptr<Quillo::Repository::SaveDataRepository> _store;
    Quillo::Engine::PreferenceStore _preferences;
};
