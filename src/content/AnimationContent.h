// content/animations/*.json: one animation controller per file, named after the file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace Quillo::Content {

class ContentFile;

class AnimationCatalogue {
public:
    using ControllerPtr = std::shared_ptr<const Engine::Anim::AnimatorController>;

    void Add(ControllerPtr controller) { _controllers[controller->name] = std::move(controller); }
    // The controller of that name, or none.
    ControllerPtr Find(const std::string& name) const;
    // The controller of that name; throws ContentError naming its file when there is none.
    ControllerPtr Require(const std::string& name) const;
    std::size_t Size() const { return _controllers.size(); }
    const std::map<std::string, ControllerPtr>& All() const { return _controllers; }

    std::filesystem::path directory;

private:
    std::map<std::string, ControllerPtr> _controllers;
};

// Reads and checks one controller file: states, parameters and track targets must exist and agree.
Engine::Anim::AnimatorController ReadAnimatorController(const ContentFile& file, std::string name);
// Every *.json of the folder, in name order; throws ContentError at the first broken file, and when a controller
// the game plays is missing or cannot give what its code sets and waits for (content/AnimatorNeeds.h).
AnimationCatalogue LoadAnimations(const std::filesystem::path& directory);

}  // namespace Quillo::Content
