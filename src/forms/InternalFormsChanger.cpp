#include "forms/InternalFormsChanger.h"

#include <algorithm>

namespace Quillo::Forms {

void InternalFormsChanger::InitializeAll() {
    const auto count = std::min<std::size_t>(_drawFrom.size(), static_cast<std::size_t>(_minFormsCount));
    InitializeAll(std::vector<InternalForms>(_drawFrom.begin(), _drawFrom.begin() + static_cast<std::ptrdiff_t>(count)));
}

void InternalFormsChanger::InitializeAll(std::vector<InternalForms> forms) {
    if (auto* settings = _sessionFormsSettings.Get()) settings->Initialize(std::move(forms));
}

}  // namespace Quillo::Forms
