/*
 * Describes each figure as a fixed set of axis-aligned boxes. Layout builds the whole table once,
 * indexed by the enum's value, and Get returns a view of one entry, or an empty view for a form
 * that IsPlayable rejects. All boxes stay within -0.8 to 0.8 on every axis, so the figures share
 * one space 1.6 wide. Nothing here tests the boxes against each other, so a changed box has to be
 * checked against its neighbours by hand.
 */
#include "forms/FigureShapes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quillo::Forms {

namespace {

// Takes a centre and a full size, not a half size: centre 0.4 with size 0.8 spans 0 to 0.8.
constexpr ShardBox B(float cx, float cy, float cz, float sx, float sy, float sz) {
    return {{cx, cy, cz}, {sx, sy, sz}};
}

// Boxes touch but never overlap, so the pieces' colliders do not start inside each other.
const std::vector<ShardBox>& Layout(InternalForms form) {
    // Get returns a span, so even the empty result needs storage that outlives the call.
    static const std::vector<ShardBox> empty;
    // Filled on the first call and constant afterwards, so spans into it stay valid. The extra
    // slot lets the enum's value be the index; a form with no entry below keeps an empty list.
    static const std::array<std::vector<ShardBox>, InternalFormsMax + 1> layouts = [] {
        std::array<std::vector<ShardBox>, InternalFormsMax + 1> l;
        const auto at = [&l](InternalForms f) -> std::vector<ShardBox>& { return l[static_cast<std::size_t>(f)]; };

        // Eight cells, two along each axis, fill the whole space and meet at 0.
        at(InternalForms::Cube) = {B(-0.4f, -0.4f, -0.4f, 0.8f, 0.8f, 0.8f), B(0.4f, -0.4f, -0.4f, 0.8f, 0.8f, 0.8f),
                                   B(-0.4f, 0.4f, -0.4f, 0.8f, 0.8f, 0.8f),  B(0.4f, 0.4f, -0.4f, 0.8f, 0.8f, 0.8f),
                                   B(-0.4f, -0.4f, 0.4f, 0.8f, 0.8f, 0.8f),  B(0.4f, -0.4f, 0.4f, 0.8f, 0.8f, 0.8f),
                                   B(-0.4f, 0.4f, 0.4f, 0.8f, 0.8f, 0.8f),   B(0.4f, 0.4f, 0.4f, 0.8f, 0.8f, 0.8f)};
        // Four layers 0.4 high, each 0.4 narrower than the one below it.
        at(InternalForms::Cone) = {B(0, -0.6f, 0, 1.6f, 0.4f, 1.6f), B(0, -0.2f, 0, 1.2f, 0.4f, 1.2f),
                                   B(0, 0.2f, 0, 0.8f, 0.4f, 0.8f), B(0, 0.6f, 0, 0.4f, 0.4f, 0.4f)};
        // The core ends at 0.6 and the caps, 0.2 thick and centred at 0.7, run from there to 0.8.
        // A change to the core's size has to move all six caps.
        at(InternalForms::Sphere) = {B(0, 0, 0, 1.2f, 1.2f, 1.2f),     B(0, 0.7f, 0, 0.8f, 0.2f, 0.8f),
                                     B(0, -0.7f, 0, 0.8f, 0.2f, 0.8f), B(0.7f, 0, 0, 0.2f, 0.8f, 0.8f),
                                     B(-0.7f, 0, 0, 0.2f, 0.8f, 0.8f), B(0, 0, 0.7f, 0.8f, 0.8f, 0.2f),
                                     B(0, 0, -0.7f, 0.8f, 0.8f, 0.2f)};
        // A ring of eight around an open middle. The side pieces span -0.3 to 0.3, and the corner
        // pieces begin where they end.
        at(InternalForms::Torus) = {B(0, 0.55f, 0, 0.6f, 0.5f, 0.5f),       B(0, -0.55f, 0, 0.6f, 0.5f, 0.5f),
                                    B(-0.55f, 0, 0, 0.5f, 0.6f, 0.5f),      B(0.55f, 0, 0, 0.5f, 0.6f, 0.5f),
                                    B(-0.55f, 0.55f, 0, 0.5f, 0.5f, 0.5f),  B(0.55f, 0.55f, 0, 0.5f, 0.5f, 0.5f),
                                    B(-0.55f, -0.55f, 0, 0.5f, 0.5f, 0.5f), B(0.55f, -0.55f, 0, 0.5f, 0.5f, 0.5f)};
        // The legs' inner faces lie at -0.3 and 0.3, which sets the crossbar's width of 0.6; their
        // tops at 0.4 carry the upper bar.
        at(InternalForms::A) = {B(-0.5f, -0.2f, 0, 0.4f, 1.2f, 0.4f), B(0.5f, -0.2f, 0, 0.4f, 1.2f, 0.4f),
                                B(0, 0.6f, 0, 1.4f, 0.4f, 0.4f), B(0, -0.1f, 0, 0.6f, 0.3f, 0.4f)};
        // The two middle pieces step from upper right to lower left and meet only along the edge
        // at x = 0, y = 0.
        at(InternalForms::Z) = {B(0, 0.6f, 0, 1.6f, 0.4f, 0.4f), B(0, -0.6f, 0, 1.6f, 0.4f, 0.4f),
                                B(0.25f, 0.2f, 0, 0.5f, 0.4f, 0.4f), B(-0.25f, -0.2f, 0, 0.5f, 0.4f, 0.4f)};
        at(InternalForms::Cones2H) = {B(-0.6f, 0, 0, 0.4f, 1.2f, 1.2f), B(-0.2f, 0, 0, 0.4f, 0.6f, 0.6f),
                                      B(0.2f, 0, 0, 0.4f, 0.6f, 0.6f), B(0.6f, 0, 0, 0.4f, 1.2f, 1.2f)};
        // The heights 0.3, 0.4, 0.2, 0.4 and 0.3 add up to 1.6, so changing one means shifting the
        // others.
        at(InternalForms::Hourglass) = {B(0, 0.65f, 0, 1.4f, 0.3f, 1.4f), B(0, 0.3f, 0, 0.9f, 0.4f, 0.9f),
                                        B(0, 0, 0, 0.3f, 0.2f, 0.3f), B(0, -0.3f, 0, 0.9f, 0.4f, 0.9f),
                                        B(0, -0.65f, 0, 1.4f, 0.3f, 1.4f)};
        // The middle row has half-length bricks at its ends, which puts its joints at -0.4 and
        // 0.4, away from the joint at 0 in the other rows.
        at(InternalForms::Bricks) = {B(-0.4f, 0.5f, 0, 0.8f, 0.5f, 0.5f), B(0.4f, 0.5f, 0, 0.8f, 0.5f, 0.5f),
                                     B(-0.6f, 0, 0, 0.4f, 0.5f, 0.5f),    B(0, 0, 0, 0.8f, 0.5f, 0.5f),
                                     B(0.6f, 0, 0, 0.4f, 0.5f, 0.5f),     B(-0.4f, -0.5f, 0, 0.8f, 0.5f, 0.5f),
                                     B(0.4f, -0.5f, 0, 0.8f, 0.5f, 0.5f)};
        // Two crosses, one filling x from -0.8 to 0 and the other from 0 to 0.8.
        at(InternalForms::Rhombs2) = {B(-0.4f, 0, 0, 0.3f, 1.2f, 0.4f),    B(-0.675f, 0, 0, 0.25f, 0.4f, 0.4f),
                                      B(-0.125f, 0, 0, 0.25f, 0.4f, 0.4f), B(0.4f, 0, 0, 0.3f, 1.2f, 0.4f),
                                      B(0.125f, 0, 0, 0.25f, 0.4f, 0.4f),  B(0.675f, 0, 0, 0.25f, 0.4f, 0.4f)};
        // One stack narrows upwards and the other downwards. Their heights overlap, so each must
        // keep to its own half of x.
        at(InternalForms::Triangles2) = {B(-0.4f, -0.5f, 0, 0.8f, 0.4f, 0.4f), B(-0.4f, -0.1f, 0, 0.5f, 0.4f, 0.4f),
                                         B(-0.4f, 0.3f, 0, 0.2f, 0.4f, 0.4f),  B(0.4f, 0.5f, 0, 0.8f, 0.4f, 0.4f),
                                         B(0.4f, 0.1f, 0, 0.5f, 0.4f, 0.4f),   B(0.4f, -0.3f, 0, 0.2f, 0.4f, 0.4f)};
        // Separate slabs: centres 0.4667 apart and a thickness of 0.15 leave gaps of about 0.317.
        at(InternalForms::Planes) = {B(0, -0.7f, 0, 1.6f, 0.15f, 1.2f), B(0, -0.2333f, 0, 1.6f, 0.15f, 1.2f),
                                     B(0, 0.2333f, 0, 1.6f, 0.15f, 1.2f), B(0, 0.7f, 0, 1.6f, 0.15f, 1.2f)};
        // Seen along z this is the ring of Torus. Only the side pieces move by 0.2 in z, which
        // cannot make them overlap as their outlines merely touch.
        at(InternalForms::TorusKnot) = {B(0, 0.55f, 0.2f, 0.6f, 0.5f, 0.5f),    B(0.55f, 0, -0.2f, 0.5f, 0.6f, 0.5f),
                                        B(0, -0.55f, 0.2f, 0.6f, 0.5f, 0.5f),   B(-0.55f, 0, -0.2f, 0.5f, 0.6f, 0.5f),
                                        B(0.55f, 0.55f, 0, 0.5f, 0.5f, 0.5f),   B(0.55f, -0.55f, 0, 0.5f, 0.5f, 0.5f),
                                        B(-0.55f, -0.55f, 0, 0.5f, 0.5f, 0.5f), B(-0.55f, 0.55f, 0, 0.5f, 0.5f, 0.5f)};
        at(InternalForms::TrianglesForces) = {B(0, 0.6f, 0, 0.3f, 0.4f, 0.4f), B(0, 0.2f, 0, 0.6f, 0.4f, 0.4f),
                                              B(-0.4f, -0.4f, 0, 0.8f, 0.8f, 0.4f),
                                              B(0.4f, -0.4f, 0, 0.8f, 0.8f, 0.4f)};
        // The bars are 1.0 long to fit between the posts, whose inner faces lie at -0.5 and 0.5.
        at(InternalForms::Cube4D) = {B(0, 0, 0, 0.6f, 0.6f, 0.6f),          B(-0.65f, -0.65f, 0, 0.3f, 0.3f, 1.6f),
                                     B(0.65f, -0.65f, 0, 0.3f, 0.3f, 1.6f), B(-0.65f, 0.65f, 0, 0.3f, 0.3f, 1.6f),
                                     B(0.65f, 0.65f, 0, 0.3f, 0.3f, 1.6f),  B(0, 0.65f, 0.65f, 1.0f, 0.3f, 0.3f),
                                     B(0, -0.65f, -0.65f, 1.0f, 0.3f, 0.3f)};
        at(InternalForms::ConeStar) = {B(0, 0.2f, 0, 0.3f, 1.2f, 0.3f),        B(0, -0.6f, 0, 0.3f, 0.2f, 0.3f),
                                       B(0.475f, -0.6f, 0, 0.65f, 0.2f, 0.3f), B(-0.475f, -0.6f, 0, 0.65f, 0.2f, 0.3f),
                                       B(0, -0.6f, 0.475f, 0.3f, 0.2f, 0.65f), B(0, -0.6f, -0.475f, 0.3f, 0.2f, 0.65f)};
        // Posts 0.5 high fill the space between the bars, from 0.1 to 0.6 and its mirror image.
        at(InternalForms::Eight) = {B(0, 0.7f, 0, 0.8f, 0.2f, 0.4f),       B(-0.3f, 0.35f, 0, 0.2f, 0.5f, 0.4f),
                                    B(0.3f, 0.35f, 0, 0.2f, 0.5f, 0.4f),   B(0, 0, 0, 0.8f, 0.2f, 0.4f),
                                    B(-0.3f, -0.35f, 0, 0.2f, 0.5f, 0.4f), B(0.3f, -0.35f, 0, 0.2f, 0.5f, 0.4f),
                                    B(0, -0.7f, 0, 0.8f, 0.2f, 0.4f)};
        // The last box is off centre: it touches the lower lobe's side at x = 0.3 and stays below
        // the right lobe, which ends at y = -0.3.
        at(InternalForms::Clover) = {B(0, 0, 0, 0.6f, 0.6f, 0.4f),      B(0.55f, 0, 0, 0.5f, 0.6f, 0.4f),
                                     B(-0.55f, 0, 0, 0.5f, 0.6f, 0.4f), B(0, 0.55f, 0, 0.6f, 0.5f, 0.4f),
                                     B(0, -0.55f, 0, 0.6f, 0.5f, 0.4f), B(0.45f, -0.6f, 0, 0.3f, 0.3f, 0.4f)};
        at(InternalForms::X) = {B(0, 0, 0, 0.5f, 0.5f, 0.4f), B(0.5f, 0.5f, 0, 0.5f, 0.5f, 0.4f),
                                B(-0.5f, 0.5f, 0, 0.5f, 0.5f, 0.4f), B(0.5f, -0.5f, 0, 0.5f, 0.5f, 0.4f),
                                B(-0.5f, -0.5f, 0, 0.5f, 0.5f, 0.4f)};
        at(InternalForms::H) = {B(-0.6f, 0.4f, 0, 0.4f, 0.8f, 0.4f), B(-0.6f, -0.4f, 0, 0.4f, 0.8f, 0.4f),
                                B(0, 0, 0, 0.8f, 0.4f, 0.4f), B(0.6f, 0.4f, 0, 0.4f, 0.8f, 0.4f),
                                B(0.6f, -0.4f, 0, 0.4f, 0.8f, 0.4f)};
        // The fingers stand on the palm's top at y = 0, with 0.05 between them.
        at(InternalForms::Hands) = {B(0, -0.4f, 0, 1.0f, 0.8f, 0.3f),       B(-0.375f, 0.3f, 0, 0.2f, 0.6f, 0.3f),
                                    B(-0.125f, 0.35f, 0, 0.2f, 0.7f, 0.3f), B(0.125f, 0.35f, 0, 0.2f, 0.7f, 0.3f),
                                    B(0.375f, 0.3f, 0, 0.2f, 0.6f, 0.3f),   B(-0.65f, -0.3f, 0, 0.3f, 0.2f, 0.3f)};
        // The upper pieces sit 0.2 further out and rest on a strip only 0.1 wide.
        at(InternalForms::Horns) = {B(0, -0.5f, 0, 1.2f, 0.6f, 0.6f), B(-0.45f, 0.1f, 0, 0.3f, 0.6f, 0.4f),
                                    B(0.45f, 0.1f, 0, 0.3f, 0.6f, 0.4f), B(-0.65f, 0.6f, 0, 0.3f, 0.4f, 0.3f),
                                    B(0.65f, 0.6f, 0, 0.3f, 0.4f, 0.3f)};
        at(InternalForms::RabbitOne) = {B(0, -0.45f, 0, 1.0f, 0.7f, 0.8f), B(0, 0.15f, 0, 0.6f, 0.5f, 0.6f),
                                        B(-0.15f, 0.6f, 0, 0.15f, 0.4f, 0.2f), B(0.15f, 0.6f, 0, 0.15f, 0.4f, 0.2f),
                                        B(0, -0.4f, -0.5f, 0.3f, 0.3f, 0.2f)};
        // The posts stand on the base's top at -0.6, so each centre is -0.6 plus half the height:
        // 1.4 gives 0.1.
        at(InternalForms::SharpTrianglesMania) = {
            B(0, -0.7f, 0, 1.6f, 0.2f, 0.6f), B(-0.6f, 0.0f, 0, 0.3f, 1.2f, 0.3f), B(-0.2f, -0.2f, 0, 0.3f, 0.8f, 0.3f),
            B(0.2f, 0.1f, 0, 0.3f, 1.4f, 0.3f), B(0.6f, -0.3f, 0, 0.3f, 0.6f, 0.3f)};
        // Each step rises by its own height, 0.25, and goes a quarter turn further, so the fifth
        // stands above the first with free room between them.
        at(InternalForms::Spiral) = {B(0.5f, -0.65f, 0, 0.5f, 0.25f, 0.5f),  B(0, -0.4f, 0.5f, 0.5f, 0.25f, 0.5f),
                                     B(-0.5f, -0.15f, 0, 0.5f, 0.25f, 0.5f), B(0, 0.1f, -0.5f, 0.5f, 0.25f, 0.5f),
                                     B(0.5f, 0.35f, 0, 0.5f, 0.25f, 0.5f),   B(0, 0.6f, 0.5f, 0.5f, 0.25f, 0.5f)};
        at(InternalForms::Star) = {B(0, 0, 0, 0.5f, 0.5f, 0.4f),
                                   B(0, 0.525f, 0, 0.3f, 0.55f, 0.4f),
                                   B(-0.525f, 0.1f, 0, 0.55f, 0.25f, 0.4f),
                                   B(0.525f, 0.1f, 0, 0.55f, 0.25f, 0.4f),
                                   B(-0.35f, -0.55f, 0, 0.3f, 0.5f, 0.4f),
                                   B(0.35f, -0.55f, 0, 0.3f, 0.5f, 0.4f)};
        {
            // Eight equal blocks on a circle of radius 0.6; d puts the diagonal ones at that same
            // distance. The blocks are not turned, and about 0.12 stays free between neighbours.
            auto& teeth = at(InternalForms::TeethCircle);
            constexpr float r = 0.6f;
            constexpr float d = 0.4242641f;  // r / sqrt(2)
            teeth = {B(r, 0, 0, 0.3f, 0.3f, 0.4f),  B(d, d, 0, 0.3f, 0.3f, 0.4f),  B(0, r, 0, 0.3f, 0.3f, 0.4f),
                     B(-d, d, 0, 0.3f, 0.3f, 0.4f), B(-r, 0, 0, 0.3f, 0.3f, 0.4f), B(-d, -d, 0, 0.3f, 0.3f, 0.4f),
                     B(0, -r, 0, 0.3f, 0.3f, 0.4f), B(d, -d, 0, 0.3f, 0.3f, 0.4f)};
        }
        // The side bars are 1.2 high because the upper and lower bars already take the corners.
        at(InternalForms::XFrame) = {B(0, 0.7f, 0, 1.6f, 0.2f, 0.3f),     B(0, -0.7f, 0, 1.6f, 0.2f, 0.3f),
                                     B(-0.7f, 0, 0, 0.2f, 1.2f, 0.3f),    B(0.7f, 0, 0, 0.2f, 1.2f, 0.3f),
                                     B(0, 0, 0, 0.3f, 0.3f, 0.3f),        B(0.3f, 0.3f, 0, 0.3f, 0.3f, 0.3f),
                                     B(-0.3f, -0.3f, 0, 0.3f, 0.3f, 0.3f)};
        // The body is off centre, from -0.6 to 0.4 in x, and the side pieces start at those faces.
        at(InternalForms::Blob) = {B(-0.1f, 0, 0, 1.0f, 0.9f, 0.9f), B(0.6f, 0.2f, 0, 0.4f, 0.5f, 0.6f),
                                   B(0, 0.6f, 0, 0.6f, 0.3f, 0.5f), B(-0.3f, -0.6f, 0, 0.6f, 0.3f, 0.6f),
                                   B(-0.7f, 0.1f, 0, 0.2f, 0.5f, 0.5f)};
        at(InternalForms::W) = {B(-0.65f, 0.1f, 0, 0.3f, 1.4f, 0.4f), B(-0.4f, -0.7f, 0, 0.4f, 0.2f, 0.4f),
                                B(0, -0.1f, 0, 0.3f, 1.0f, 0.4f), B(0.4f, -0.7f, 0, 0.4f, 0.2f, 0.4f),
                                B(0.65f, 0.1f, 0, 0.3f, 1.4f, 0.4f)};
        // Four of the cells of Cube, picked so that two of them share an edge but never a face.
        at(InternalForms::Shape50) = {B(0.4f, -0.4f, 0.4f, 0.8f, 0.8f, 0.8f), B(-0.4f, -0.4f, -0.4f, 0.8f, 0.8f, 0.8f),
                                      B(0.4f, 0.4f, -0.4f, 0.8f, 0.8f, 0.8f), B(-0.4f, 0.4f, 0.4f, 0.8f, 0.8f, 0.8f)};
        return l;
    }();

    // Must come before the indexing, since a value outside the range could read past the array.
    if (!FigureShapes::IsPlayable(form)) return empty;
    return layouts[static_cast<std::size_t>(form)];
}

}  // namespace

bool FigureShapes::IsPlayable(InternalForms form) {
    const auto value = static_cast<std::int32_t>(form);
    // SwitchSphere lies within the range of values but has no boxes in the table, so it is ruled
    // out by name.
    return value > 0 && value <= InternalFormsMax && form != InternalForms::SwitchSphere;
}

std::span<const ShardBox> FigureShapes::Get(InternalForms form) { return Layout(form); }

}  // namespace Quillo::Forms
