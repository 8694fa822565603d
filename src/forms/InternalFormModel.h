// The authored record of a figure form: which form, its display name and its icons.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Texture.h"
#include "forms/InternalForms.h"

namespace Quillo::Forms {

// Holds one form's identifier, name and two icons, and is the base of the reward record, which
// overrides the virtual getters and adds an opening level.
class InternalFormModel {
public:
    using Image = std::shared_ptr<const Engine::Texture>;

    InternalFormModel() = default;
    InternalFormModel(InternalForms internalForm, std::string name)
        : _internalForm(internalForm), _name(std::move(name)) {}
    // Declaring the destructor would suppress the implicit moves, so all four copy and move
    // operations are defaulted by hand; the vectors of records rely on them.
    virtual ~InternalFormModel() = default;
    InternalFormModel(const InternalFormModel&) = default;
    InternalFormModel& operator=(const InternalFormModel&) = default;
    InternalFormModel(InternalFormModel&&) = default;
    InternalFormModel& operator=(InternalFormModel&&) = default;

    InternalForms InternalForm() const { return _internalForm; }
    void SetInternalForm(InternalForms internalForm) { _internalForm = internalForm; }

    // Shown upper-cased in daily mission texts.
    virtual const std::string& Name() const { return _name; }
    // The image is null until SetIcon has been called, so callers must test it.
    virtual const Image& Icon() const { return _icon; }
    virtual const Image& Icon3D() const { return _icon3D; }

    void SetName(std::string name) { _name = std::move(name); }
    void SetIcon(Image icon) { _icon = std::move(icon); }
    void SetIcon3D(Image icon3D) { _icon3D = std::move(icon3D); }

private:
    // A default-made record is already a Cube, so set the form before it joins a catalogue, which
    // accepts one record per form.
    InternalForms _internalForm = InternalForms::Cube;
    Image _icon;
    Image _icon3D;
    std::string _name;
};

}  // namespace Quillo::Forms
