// A form record that opens from a given player level; it is its own entry in the reward list.
#pragma once

#include <cstdint>
#include <string>

#include "forms/InternalFormModel.h"
#include "progression/IReward.h"

namespace Quillo::Forms {

class InternalFormReward : public InternalFormModel, public Rewards::IReward {
public:
    InternalFormReward() = default;
    InternalFormReward(InternalForms internalForm, std::string name, std::int32_t openingLevel)
        : InternalFormModel(internalForm, std::move(name)), _openingLevel(openingLevel) {}

    const std::string& Name() const override { return InternalFormModel::Name(); }
    const Image& Icon() const override { return InternalFormModel::Icon(); }
    const Image& Icon3D() const override { return InternalFormModel::Icon3D(); }

    Rewards::RewardType RewardType() const override { return Rewards::RewardType::Shape; }
    std::int32_t OpeningLevel() const override { return _openingLevel; }
    void SetOpeningLevel(std::int32_t openingLevel) { _openingLevel = openingLevel; }

private:
    std::int32_t _openingLevel = 0;
};

}  // namespace Quillo::Forms
