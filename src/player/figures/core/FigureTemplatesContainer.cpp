/*
 * Stores the templates in one list and finds them by form through a map of indices. Initialize
 * must run after the list is set, since setting it empties the map and lookups then find nothing.
 */
#include "player/figures/core/FigureTemplatesContainer.h"

#include "engine/Random.h"

namespace Quillo::Figures::Core {

void FigureTemplatesContainer::SetFormObjects(std::vector<FigureTemplate> formObjects) {
    _formObjects = std::move(formObjects);
    _formObjectsMap.clear();
}

void FigureTemplatesContainer::Initialize() {
    _formObjectsMap.clear();
    for (std::size_t i = 0; i < _formObjects.size(); ++i) _formObjectsMap[_formObjects[i].InternalForm()].push_back(i);
}

const FigureTemplate* FigureTemplatesContainer::GetRandomVariation(Forms::InternalForms formType,
                                                                   Engine::Random& random) const {
    const auto it = _formObjectsMap.find(formType);
    if (it == _formObjectsMap.end() || it->second.empty()) return nullptr;
    const auto& variations = it->second;
    // The size is passed as an upper bound that must not be drawn. If templates 0 and 2 share a
    // form, its list is {0, 2} and a draw of 1 returns template 2.
    const int index = random.Range(0, static_cast<int>(variations.size()));
    return &_formObjects[variations[static_cast<std::size_t>(index)]];
}

std::size_t FigureTemplatesContainer::VariationCount(Forms::InternalForms formType) const {
    const auto it = _formObjectsMap.find(formType);
    return it == _formObjectsMap.end() ? 0 : it->second.size();
}

}  // namespace Quillo::Figures::Core
