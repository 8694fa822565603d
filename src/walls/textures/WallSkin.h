// An authored wall skin: which skin it is, its textures, icons and display name.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/LazyTexture.h"
#include "engine/Texture.h"
#include "walls/textures/DetailsTextureContainer.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::Walls::Textures {

class WallSkin {
public:
    using Image = std::shared_ptr<const Engine::Texture>;

    WallSkin() = default;
    WallSkin(WallSkins skin, DetailsTextureContainer textures, std::string name = {})
        : _skin(skin), _textures(std::move(textures)), _name(std::move(name)) {}
    virtual ~WallSkin() = default;
    WallSkin(const WallSkin&) = default;
    WallSkin& operator=(const WallSkin&) = default;
    WallSkin(WallSkin&&) = default;
    WallSkin& operator=(WallSkin&&) = default;

    WallSkins Skin() const { return _skin; }
    const DetailsTextureContainer& Textures() const { return _textures; }

    // Painted the first time they are asked for when set as painters; copies of the record share them.
    virtual const Image& Icon() const { return _icon.Get(); }
    virtual const Image& Icon3D() const { return _icon3D.Get(); }
    virtual const std::string& Name() const { return _name; }

    void SetIcon(Image icon) { _icon = Engine::LazyTexture(std::move(icon)); }
    void SetIcon3D(Image icon3D) { _icon3D = Engine::LazyTexture(std::move(icon3D)); }
    void SetIcon(Engine::LazyTexture icon) { _icon = std::move(icon); }
    void SetIcon3D(Engine::LazyTexture icon3D) { _icon3D = std::move(icon3D); }

private:
    WallSkins _skin = WallSkins::Default;
    DetailsTextureContainer _textures;
    Engine::LazyTexture _icon;
    Engine::LazyTexture _icon3D;
    std::string _name;
};

}  // namespace Quillo::Walls::Textures
