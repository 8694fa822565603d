// A frame template: builds a frame object and tells its frame shape without building it.
#pragma once

#include <string>
#include <utility>

#include "engine/ObjectTemplate.h"
#include "forms/ExternalForms.h"
#include "walls/constructor/details/WallExternalDetail.h"

namespace Quillo::Walls::Constructor::Details {

class WallExternalDetailTemplate : public Engine::TemplateOf<WallExternalDetail> {
public:
    WallExternalDetailTemplate(Forms::ExternalForms form, std::string name, Builder builder)
        : TemplateOf(std::move(name), std::move(builder)), _form(form) {}

    Forms::ExternalForms ExternalForm() const { return _form; }

private:
    Forms::ExternalForms _form;
};

}  // namespace Quillo::Walls::Constructor::Details
