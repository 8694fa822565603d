// The catalogue of figure templates, several variations per form, and the random pick among them.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "forms/InternalForms.h"
#include "player/figures/FigureTemplate.h"

namespace Quillo::Engine {
class Random;
}

namespace Quillo::Figures::Core {

class FigureTemplatesContainer {
public:
    FigureTemplatesContainer() = default;
    explicit FigureTemplatesContainer(std::vector<FigureTemplate> formObjects) : _formObjects(std::move(formObjects)) {}

    const std::vector<FigureTemplate>& FormObjects() const { return _formObjects; }
    void SetFormObjects(std::vector<FigureTemplate> formObjects);

    // Groups the templates by form, keeping their authored order within each form. Safe to call again.
    void Initialize();
    // A uniformly random template of the form, or none when the form has none (or before Initialize).
    const FigureTemplate* GetRandomVariation(Forms::InternalForms formType, Engine::Random& random) const;
    // The number of variations of the form (after Initialize).
    std::size_t VariationCount(Forms::InternalForms formType) const;

private:
    std::vector<FigureTemplate> _formObjects;
    // Form -> indices into the template list, in list order.
    std::map<Forms::InternalForms, std::vector<std::size_t>> _formObjectsMap;
};

}  // namespace Quillo::Figures::Core
