/*
 * Appends shapes to a draw list as window-pixel triangles. Each shape is dropped if it cannot
 * show, else CommandFor picks its command, and its vertices and indices go to the end of the
 * shared arrays. A command covers one unbroken index range, so a shape can join only the latest
 * command, which also keeps the drawing order.
 */
#include "engine/ui/UiDrawBuilder.h"

#include <cstdint>

namespace Quillo::Engine::Ui {

void UiDrawBuilder::SetClip(const std::optional<UiRect>& canvasClip) {
    // Starts from the area clip each time, so successive clips replace one another and do not
    // nest.
    _clip = canvasClip ? _areaClip.Intersect(_map.Apply(*canvasClip)) : _areaClip;
}

UiDrawCommand& UiDrawBuilder::CommandFor(const std::shared_ptr<const Texture>& texture) {
    const glm::vec4 clip(_clip.min, _clip.Size());
    const bool alpha = texture && texture->channels == 1;
    if (!_list->commands.empty()) {
        UiDrawCommand& last = _list->commands.back();
        if (last.texture == texture && last.alphaTexture == alpha && last.clip == clip) return last;
    }
    UiDrawCommand command;
    command.texture = texture;
    command.alphaTexture = alpha;
    command.clip = clip;
    command.firstIndex = static_cast<std::uint32_t>(_list->indices.size());
    _list->commands.push_back(std::move(command));
    return _list->commands.back();
}

void UiDrawBuilder::AddQuad(const UiRect& rect, const glm::vec4& color, const std::shared_ptr<const Texture>& texture,
                            glm::vec2 uvMin, glm::vec2 uvMax) {
    // An empty clip must stop here, because a zero-sized clip in a command means no clipping.
    if (rect.Empty() || color.w <= 0.0f || _clip.Empty()) return;
    UiDrawCommand& command = CommandFor(texture);
    const auto base = static_cast<std::uint32_t>(_list->vertices.size());
    // The canvas's y runs up, so the upper edge is max.y: with height 100, scale 2 and no offset,
    // y = 40 lands at 120 and y = 10 at 180.
    const glm::vec2 topLeft = _map.Apply(glm::vec2(rect.min.x, rect.max.y));
    const glm::vec2 bottomRight = _map.Apply(glm::vec2(rect.max.x, rect.min.y));
    _list->vertices.push_back({topLeft, uvMin, color});
    _list->vertices.push_back({{bottomRight.x, topLeft.y}, {uvMax.x, uvMin.y}, color});
    _list->vertices.push_back({bottomRight, uvMax, color});
    _list->vertices.push_back({{topLeft.x, bottomRight.y}, {uvMin.x, uvMax.y}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _list->indices.push_back(base + i);
    command.indexCount += 6;
}

void UiDrawBuilder::AddFan(std::span<const glm::vec2> points, std::span<const glm::vec2> uvs, const glm::vec4& color,
                           const std::shared_ptr<const Texture>& texture) {
    if (points.size() < 3 || uvs.size() != points.size() || color.w <= 0.0f || _clip.Empty()) return;
    UiDrawCommand& command = CommandFor(texture);
    const auto base = static_cast<std::uint32_t>(_list->vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) _list->vertices.push_back({_map.Apply(points[i]), uvs[i], color});
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        _list->indices.push_back(base);
        _list->indices.push_back(base + i);
        _list->indices.push_back(base + i + 1);
        command.indexCount += 3;
    }
}

}  // namespace Quillo::Engine::Ui
