// A picture (or a plain colour) filling its rectangle, whole or partly filled horizontally, vertically or radially.
#pragma once

#include <memory>

#include "engine/Texture.h"
#include "engine/ui/Graphic.h"

namespace Quillo::Engine::Ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts: Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: the direction of
    // the sweep's start.
    enum class FillOrigin { Bottom, Right, Top, Left };

    const std::shared_ptr<const Texture>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Texture> sprite) { _sprite = std::move(sprite); }

    Type ImageType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod Method() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin Origin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool Clockwise() const { return _clockwise; }
    void SetClockwise(bool clockwise) { _clockwise = clockwise; }
    // 0..1; values outside are held at the ends.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Populate(UiDrawBuilder& builder, const UiRect& canvasRect, float groupAlpha) const override;

private:
    void PopulateRadial(UiDrawBuilder& builder, const UiRect& rect, const glm::vec4& color) const;

    std::shared_ptr<const Texture> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::Top;
    bool _clockwise = true;
    float _fillAmount = 1.0f;
};

}  // namespace Quillo::Engine::Ui
