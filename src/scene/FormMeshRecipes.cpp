/*
 * Builds the forms' meshes from boxes, lathed profiles, extruded outlines and tubes, and splits
 * them into one piece per box of the form's shard layout. Build makes the whole mesh in a space of
 * roughly -0.8 to 0.8 around the origin, and CutIntoShards hands each triangle to the nearest box.
 * AddTo registers the whole meshes directly but leaves the cutting to makers that the catalogue
 * calls for single shards.
 */
#include "scene/FormMeshRecipes.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/RenderContract.h"
#include "engine/mesh/MeshPrimitives.h"
#include "forms/FigureShapes.h"

namespace Quillo::SceneSetup {

namespace {

using Engine::MeshData;
using Engine::MeshVertex;
using Forms::InternalForms;
using P = Engine::MeshPrimitives;
using Outline = std::vector<glm::vec2>;

constexpr float Pi = std::numbers::pi_v<float>;

// Turns the mesh about its own origin first and moves it second. degreesZ applies to whichever
// axis is given, so Clover uses it for x and ConeStar for y.
glm::mat4 At(const glm::vec3& position, float degreesZ = 0.0f, const glm::vec3& axis = {0, 0, 1}) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(degreesZ), axis);
}

// The profile is a list of radius and height pairs turned round the y axis. A radius of 0 at the
// top makes the point, and the shape is centred, so a height of 1.6 spans y -0.8 to 0.8.
MeshData Cone(float radius, float height) { return P::Lathe({{radius, -0.5f * height}, {0.0f, 0.5f * height}}); }
MeshData Cylinder(float radius, float height) { return P::Lathe({{radius, -0.5f * height}, {radius, 0.5f * height}}); }

// The shard layout itself, for forms that are made of blocks.
MeshData Blocks(InternalForms form) {
    MeshData mesh;
    for (const auto& box : Forms::FigureShapes::Get(form)) mesh.Append(P::Box(box.center, box.size));
    return mesh;
}

// Three courses of bricks laid in a running bond: the courses step left and right, so the outline is toothed on
// both sides instead of Cube's square, and the mortar joints show on the figure.
MeshData Bricks() {
    constexpr float Course = 0.44f;
    constexpr float Joint = 0.1f;
    constexpr float Depth = 0.5f;
    MeshData mesh;
    for (int row = 0; row < 3; ++row) {
        const float y = (Course + Joint) * static_cast<float>(1 - row);
        const float shift = row == 1 ? 0.15f : -0.15f;
        // Bricks are 0.7 wide on a pitch of 0.8. The outer rows run from x -0.9 to 0.6 and the
        // middle one from -0.6 to 0.9.
        for (const float x : {-0.4f, 0.4f}) mesh.Append(P::Box({x + shift, y, 0.0f}, {0.8f - Joint, Course, Depth}));
    }
    return mesh;
}

// The figures "5" and "0" side by side, so the hole reads as the form's name rather than a square.
MeshData Fifty() {
    constexpr float Stroke = 0.24f;
    constexpr float Depth = 0.8f;
    constexpr float Top = 0.8f;
    // Takes edges rather than centre and size, and needs left < right and bottom < top. The five's
    // top bar, x -0.8 to -0.08 and y 0.56 to 0.8, becomes a box centred at (-0.44, 0.68), 0.72
    // wide and 0.24 high.
    const auto bar = [&](float left, float right, float bottom, float top) {
        return P::Box({0.5f * (left + right), 0.5f * (bottom + top), 0.0f}, {right - left, top - bottom, Depth});
    };
    MeshData mesh;
    // The five, from x -0.8 to -0.08.
    mesh.Append(bar(-0.8f, -0.08f, Top - Stroke, Top));
    mesh.Append(bar(-0.8f, -0.8f + Stroke, 0.0f, Top - Stroke));
    mesh.Append(bar(-0.8f, -0.08f, -0.5f * Stroke, 0.5f * Stroke));
    mesh.Append(bar(-0.08f - Stroke, -0.08f, -Top + Stroke, -0.5f * Stroke));
    mesh.Append(bar(-0.8f, -0.08f, -Top, -Top + Stroke));
    // The nought, from x 0.08 to 0.8, open in the middle.
    mesh.Append(bar(0.08f, 0.08f + Stroke, -Top, Top));
    mesh.Append(bar(0.8f - Stroke, 0.8f, -Top, Top));
    mesh.Append(bar(0.08f + Stroke, 0.8f - Stroke, Top - Stroke, Top));
    mesh.Append(bar(0.08f + Stroke, 0.8f - Stroke, -Top, -Top + Stroke));
    return mesh;
}

// Puts 2 * points corners at equal angles, outer and inner by turns, starting with a tip straight
// up. For 5 points the step is 36 degrees, and with outer 0.85 the first corner is (0, 0.85).
Outline Star(int points, float outer, float inner) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = Pi / 2.0f + Pi * static_cast<float>(i) / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer : inner;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

}  // namespace

MeshData FormMeshRecipes::Build(InternalForms form) {
    MeshData m;
    // There is no default label: a value without a case gives an empty mesh, and compilers can
    // warn when an enumerator is not handled.
    switch (form) {
        case InternalForms::None: break;
        case InternalForms::Cube:
        case InternalForms::Planes:
        case InternalForms::Cube4D:
        case InternalForms::H:
        case InternalForms::Hands: m = Blocks(form); break;
        case InternalForms::Bricks: m = Bricks(); break;
        case InternalForms::Shape50: m = Fifty(); break;
        case InternalForms::Cone: m = Cone(0.8f, 1.6f); break;
        case InternalForms::Sphere:
        case InternalForms::SwitchSphere: m = P::Sphere({0, 0, 0}, glm::vec3(0.8f)); break;
        // A thinner tube than a doughnut's leaves an opening wide enough to tell the ring from the sphere's disc.
        case InternalForms::Torus: m = P::Torus(0.58f, 0.19f); break;
        // One closed outline cannot hold an inner hole, so the letter's upper part is solid and
        // only the gap between the legs, up to y -0.35, is open.
        case InternalForms::A:
            m = P::Extrude({{-0.8f, -0.8f},
                            {-0.45f, -0.8f},
                            {-0.3f, -0.35f},
                            {0.3f, -0.35f},
                            {0.45f, -0.8f},
                            {0.8f, -0.8f},
                            {0.22f, 0.8f},
                            {-0.22f, 0.8f}},
                           0.4f);
            break;
        case InternalForms::Z:
            m = P::Extrude({{-0.8f, 0.8f},
                            {0.8f, 0.8f},
                            {0.8f, 0.45f},
                            {-0.3f, -0.45f},
                            {0.8f, -0.45f},
                            {0.8f, -0.8f},
                            {-0.8f, -0.8f},
                            {-0.8f, -0.45f},
                            {0.3f, 0.45f},
                            {-0.8f, 0.45f}},
                           0.4f);
            break;
        case InternalForms::Cones2H:
            // The two tips meet at the origin. Turning by -90 degrees points the first cone's tip
            // to x 0.4, and the shift of -0.4 brings it back to 0, with the base at -0.8.
            m.Append(Cone(0.6f, 0.8f), At({-0.4f, 0, 0}, -90.0f));
            m.Append(Cone(0.6f, 0.8f), At({0.4f, 0, 0}, 90.0f));
            break;
        case InternalForms::Hourglass: m = P::Lathe({{0.7f, -0.8f}, {0.12f, 0.0f}, {0.7f, 0.8f}}); break;
        case InternalForms::Rhombs2:
            for (const float x : {-0.4f, 0.4f})
                m.Append(P::Extrude({{x, -0.6f}, {x + 0.4f, 0.0f}, {x, 0.6f}, {x - 0.4f, 0.0f}}, 0.4f));
            break;
        case InternalForms::Triangles2:
            m.Append(P::Extrude({{-0.8f, -0.7f}, {0.0f, -0.7f}, {-0.4f, 0.5f}}, 0.4f));
            m.Append(P::Extrude({{0.0f, 0.7f}, {0.8f, 0.7f}, {0.4f, -0.5f}}, 0.4f));
            break;
        case InternalForms::TorusKnot: m = P::TorusKnot(2, 3, 0.85f, 0.15f); break;
        case InternalForms::TrianglesForces:
            // Three triangles standing apart round an open middle, so the hole is not read as the cone's.
            for (const glm::vec2 tip : {glm::vec2(0.0f, 0.8f), glm::vec2(-0.4f, 0.0f), glm::vec2(0.4f, 0.0f)}) {
                const glm::vec2 centre = tip + glm::vec2(0.0f, -0.8f * 2.0f / 3.0f);
                // Shrinks the triangle towards its centroid, which lies two thirds of the height
                // below the tip. At full size the three would meet at their corners, such as
                // (-0.4, 0); 0.78 opens the gaps, and the top tip drops from y 0.8 to about 0.68.
                const auto at = [&](glm::vec2 corner) { return centre + 0.78f * (corner - centre); };
                m.Append(
                    P::Extrude({at(tip + glm::vec2(-0.4f, -0.8f)), at(tip + glm::vec2(0.4f, -0.8f)), at(tip)}, 0.4f));
            }
            break;
        case InternalForms::ConeStar:
            m.Append(Cone(0.2f, 1.5f), At({0, 0.05f, 0}));
            // The right-hand matrix acts first: it lays a cone along x with its base at 0.1 and
            // its tip at 0.8. The left one then swings it round y in quarter turns and lowers it
            // to -0.6.
            for (int i = 0; i < 4; ++i)
                m.Append(Cone(0.14f, 0.7f),
                         At({0, -0.6f, 0}, 90.0f * static_cast<float>(i), {0, 1, 0}) * At({0.45f, 0, 0}, -90.0f));
            break;
        case InternalForms::Eight:
            m.Append(P::Torus(0.3f, 0.12f, 48, 16), At({0, 0.42f, 0}));
            m.Append(P::Torus(0.34f, 0.12f, 48, 16), At({0, -0.38f, 0}));
            break;
        case InternalForms::Clover:
            for (const glm::vec2 c :
                 {glm::vec2(0.42f, 0.05f), glm::vec2(-0.42f, 0.05f), glm::vec2(0.0f, 0.47f), glm::vec2(0.0f, -0.37f)})
                m.Append(Cylinder(0.36f, 0.4f), At({c, 0.0f}, 90.0f, {1, 0, 0}));
            m.Append(P::Extrude({{0.2f, -0.5f}, {0.35f, -0.55f}, {0.62f, -0.8f}, {0.5f, -0.8f}}, 0.3f));
            break;
        case InternalForms::X:
            m = P::Extrude({{-0.8f, 0.8f},
                            {-0.45f, 0.8f},
                            {0.0f, 0.3f},
                            {0.45f, 0.8f},
                            {0.8f, 0.8f},
                            {0.3f, 0.0f},
                            {0.8f, -0.8f},
                            {0.45f, -0.8f},
                            {0.0f, -0.3f},
                            {-0.45f, -0.8f},
                            {-0.8f, -0.8f},
                            {-0.3f, 0.0f}},
                           0.4f);
            break;
        case InternalForms::Horns:
            m.Append(P::Box({0, -0.5f, 0}, {1.2f, 0.6f, 0.6f}));
            // A positive angle tips the horn towards -x, so the opposite signs make both lean
            // outwards.
            m.Append(Cone(0.2f, 1.0f), At({-0.55f, 0.3f, 0}, 12.0f));
            m.Append(Cone(0.2f, 1.0f), At({0.55f, 0.3f, 0}, -12.0f));
            break;
        case InternalForms::RabbitOne:
            m.Append(P::Sphere({0, -0.45f, 0}, {0.5f, 0.35f, 0.4f}, 32, 16));
            m.Append(P::Sphere({0, 0.15f, 0}, glm::vec3(0.3f), 32, 16));
            m.Append(P::Sphere({-0.15f, 0.6f, 0}, {0.08f, 0.22f, 0.1f}, 16, 12));
            m.Append(P::Sphere({0.15f, 0.6f, 0}, {0.08f, 0.22f, 0.1f}, 16, 12));
            m.Append(P::Sphere({0, -0.4f, -0.45f}, glm::vec3(0.15f), 16, 12));
            break;
        case InternalForms::SharpTrianglesMania:
            m.Append(P::Box({0, -0.7f, 0}, {1.6f, 0.2f, 0.6f}));
            for (const glm::vec2 spike :
                 {glm::vec2(-0.6f, 0.6f), glm::vec2(-0.2f, 0.2f), glm::vec2(0.2f, 0.8f), glm::vec2(0.6f, 0.0f)})
                m.Append(P::Extrude({{spike.x - 0.18f, -0.6f}, {spike.x + 0.18f, -0.6f}, {spike.x, spike.y}}, 0.3f));
            break;
        case InternalForms::Spiral:
            m = P::Tube(
                [](float t) {
                    // Makes one and a quarter turns while y climbs from -0.65 to 0.65, as t goes
                    // from 0 to 1.
                    const float angle = 2.5f * Pi * t;
                    return glm::vec3(0.5f * std::cos(angle), -0.65f + 1.3f * t, 0.5f * std::sin(angle));
                },
                0.15f, 96, 16, false);
            break;
        case InternalForms::Star: m = P::Extrude(Star(5, 0.85f, 0.36f), 0.4f); break;
        case InternalForms::TeethCircle:
            m.Append(P::Torus(0.55f, 0.1f, 64, 16));
            // Each tooth is first turned 45 degrees so that a corner points outwards, then moved
            // out to 0.68 and swung round the ring in steps of 45 degrees.
            for (int i = 0; i < 8; ++i)
                m.Append(P::Box({0, 0, 0}, {0.25f, 0.25f, 0.3f}),
                         At({0, 0, 0}, 45.0f * static_cast<float>(i)) * At({0.68f, 0, 0}, 45.0f));
            break;
        case InternalForms::XFrame:
            for (int i = 0; i < 4; ++i) {
                // Reads boxes 0 to 3, so this form's layout must have at least four; further ones
                // are left out.
                const auto& box = Forms::FigureShapes::Get(form)[static_cast<std::size_t>(i)];
                m.Append(P::Box(box.center, box.size));
            }
            m.Append(P::Box({0, 0, 0}, {1.7f, 0.25f, 0.3f}), At({0, 0, 0}, 45.0f));
            break;
        case InternalForms::Blob:
            // Half the size would make the sphere just touch the box's faces; 0.62 lets it bulge
            // past them by 0.12 of the size, so spheres of adjoining boxes merge.
            for (const auto& box : Forms::FigureShapes::Get(form))
                m.Append(P::Sphere(box.center, 0.62f * box.size, 32, 16));
            break;
        case InternalForms::W:
            m = P::Extrude({{-0.8f, 0.8f},
                            {-0.5f, 0.8f},
                            {-0.32f, -0.25f},
                            {-0.12f, 0.4f},
                            {0.12f, 0.4f},
                            {0.32f, -0.25f},
                            {0.5f, 0.8f},
                            {0.8f, 0.8f},
                            {0.5f, -0.8f},
                            {0.2f, -0.8f},
                            {0.0f, -0.15f},
                            {-0.2f, -0.8f},
                            {-0.5f, -0.8f}},
                           0.4f);
            break;
    }
    return m;
}

void FormMeshRecipes::AddTo(Engine::MeshCatalogue& catalogue) {
    namespace Contract = Engine::RenderContract;
    catalogue.Add(Contract::FigureMeshName(Forms::ToString(InternalForms::None)), MeshData{});
    for (std::int32_t value = 1; value <= Forms::InternalFormsMax; ++value) {
        const auto form = static_cast<InternalForms>(value);
        const std::string name(Forms::ToString(form));
        const std::string wholeName = Contract::FigureMeshName(name);
        // Has to be in the catalogue before a shard is made, because the makers below look it up
        // by name and use the result unchecked.
        catalogue.Add(wholeName, Build(form));
        // One cut serves all the form's shards; each piece is handed over once, as the catalogue keeps it.
        auto pieces = std::make_shared<std::optional<std::vector<MeshData>>>();
        const std::size_t count = Forms::FigureShapes::Get(form).size();
        for (std::size_t shard = 0; shard < count; ++shard)
            catalogue.AddMade(Contract::ShardMeshName(name, shard),
                              [pieces, form, wholeName, shard](Engine::MeshCatalogue& meshes) {
                                  // The first maker to run does the cut, whichever shard it is
                                  // for. Moving a piece out leaves it spent, so each maker may run
                                  // only once.
                                  if (!*pieces) *pieces = CutIntoShards(*meshes.Find(wholeName), form);
                                  return std::move((**pieces)[shard]);
                              });
    }
}

std::shared_ptr<Engine::MeshCatalogue> FormMeshRecipes::Catalogue() {
    auto catalogue = std::make_shared<Engine::MeshCatalogue>();
    AddTo(*catalogue);
    return catalogue;
}

// Gives the pieces in box order, each with vertices relative to its box's centre, as
// MakeFigureTemplate places them. Triangles are never split, so the cut follows existing edges,
// and a box that attracts no triangle gets an empty mesh.
std::vector<MeshData> FormMeshRecipes::CutIntoShards(const MeshData& whole, InternalForms form) {
    const auto boxes = Forms::FigureShapes::Get(form);
    std::vector<MeshData> pieces(boxes.size());
    // Without boxes there is no piece 0 for the triangles to fall to.
    if (boxes.empty()) return pieces;
    // For each piece, maps a vertex of the whole mesh to its index in the piece; UINT32_MAX marks
    // one not copied yet.
    std::vector<std::vector<std::uint32_t>> remap(boxes.size(),
                                                  std::vector<std::uint32_t>(whole.vertices.size(), UINT32_MAX));
    for (std::size_t t = 0; t + 2 < whole.indices.size(); t += 3) {
        const glm::vec3 centre =
            (whole.vertices[whole.indices[t]].position + whole.vertices[whole.indices[t + 1]].position +
             whole.vertices[whole.indices[t + 2]].position) /
            3.0f;
        // Distance to the box (zero inside), ties broken by distance to its centre.
        std::size_t best = 0;
        float bestScore = std::numeric_limits<float>::max();
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            // With a box centre of 0, a size of 1 and a triangle at x 0.8, outside is 0.8 - 0.5 =
            // 0.3; inside the box the clamp gives 0.
            const glm::vec3 outside = glm::max(glm::abs(centre - boxes[b].center) - 0.5f * boxes[b].size, 0.0f);
            // Continuing that example, the score is 3 + 0.0008. The weights keep the second term
            // small, so it decides only between boxes about equally far away.
            const float score = glm::length(outside) * 10.0f + glm::length(centre - boxes[b].center) * 1e-3f;
            if (score < bestScore) {
                bestScore = score;
                best = b;
            }
        }
        MeshData& piece = pieces[best];
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t source = whole.indices[t + static_cast<std::size_t>(k)];
            std::uint32_t& mapped = remap[best][source];
            // A vertex shared by triangles of two pieces is copied into both, but only once into
            // each.
            if (mapped == UINT32_MAX) {
                mapped = static_cast<std::uint32_t>(piece.vertices.size());
                MeshVertex vertex = whole.vertices[source];
                vertex.position -= boxes[best].center;
                piece.vertices.push_back(vertex);
            }
            piece.indices.push_back(mapped);
        }
    }
    return pieces;
}

}  // namespace Quillo::SceneSetup
