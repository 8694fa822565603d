// An object template: a function that builds a fresh object tree, plus metadata read without building it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"

namespace Quillo::Engine {

class ObjectTemplate {
public:
    using Builder = std::function<std::unique_ptr<GameObject>()>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}
    virtual ~ObjectTemplate() = default;

    const std::string& Name() const { return _name; }
    bool IsSet() const { return static_cast<bool>(_builder); }
    // A new detached tree; the scene's Instantiate puts it in place and wakes it.
    std::unique_ptr<GameObject> Build() const { return _builder(); }

private:
    std::string _name;
    Builder _builder;
};

// A template whose root carries a component of type T.
template <class T>
class TemplateOf : public ObjectTemplate {
public:
    using ObjectTemplate::ObjectTemplate;
};

}  // namespace Quillo::Engine
