// A figure template: builds a figure tree and tells its form without building it.
#pragma once

#include <string>
#include <utility>

#include "engine/ObjectTemplate.h"
#include "forms/InternalForms.h"
#include "player/figures/Figure.h"

namespace Quillo::Figures {

class FigureTemplate : public Engine::TemplateOf<Figure> {
public:
    FigureTemplate() = default;
    FigureTemplate(Forms::InternalForms form, std::string name, Builder builder)
        : TemplateOf(std::move(name), std::move(builder)), _form(form) {}

    Forms::InternalForms InternalForm() const { return _form; }

private:
    Forms::InternalForms _form = Forms::InternalForms::Cube;
};

}  // namespace Quillo::Figures
