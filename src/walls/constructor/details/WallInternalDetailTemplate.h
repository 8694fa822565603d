// A hole-panel template: builds a panel object and tells its hole form without building it.
#pragma once

#include <string>
#include <utility>

#include "engine/ObjectTemplate.h"
#include "forms/InternalForms.h"
#include "walls/constructor/details/WallInternalDetail.h"

namespace Quillo::Walls::Constructor::Details {

class WallInternalDetailTemplate : public Engine::TemplateOf<WallInternalDetail> {
public:
    WallInternalDetailTemplate(Forms::InternalForms form, std::string name, Builder builder)
        : TemplateOf(std::move(name), std::move(builder)), _form(form) {}

    Forms::InternalForms InternalForm() const { return _form; }

private:
    Forms::InternalForms _form;
};

}  // namespace Quillo::Walls::Constructor::Details
