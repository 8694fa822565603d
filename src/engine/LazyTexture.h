// A texture made the first time it is asked for, and shared by every copy of its holder: pictures cost nothing
// until a screen shows them, and are made once however often the records holding them are copied.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Texture.h"

namespace Quillo::Engine {

class LazyTexture {
public:
    using Image = std::shared_ptr<const Texture>;
    using Painter = std::function<Image()>;

    LazyTexture() = default;
    // Ready at once.
    explicit LazyTexture(Image image) : _state(std::make_shared<State>(State{{}, std::move(image)})) {}
    // Painted on the first Get.
    explicit LazyTexture(Painter painter) : _state(std::make_shared<State>(State{std::move(painter), {}})) {}

    // The texture, painting it first if it is not yet made; none when there is nothing to paint.
    const Image& Get() const {
        if (!_state) return _none;
        if (_state->painter) {
            auto painter = std::move(_state->painter);
            _state->painter = nullptr;
            _state->image = painter();
        }
        return _state->image;
    }
    // Whether Get would paint first.
    bool Pending() const { return _state && _state->painter; }

private:
    struct State {
        Painter painter;
        Image image;
    };
    std::shared_ptr<State> _state;
    Image _none;
};

}  // namespace Quillo::Engine
