/*
 * Holds each named mesh either finished or as a maker, which Find swaps for its result on the
 * first request.
 */
#include "engine/mesh/MeshCatalogue.h"

#include <utility>

namespace Quillo::Engine {

void MeshCatalogue::Add(const std::string& name, MeshData mesh) {
    _entries.insert_or_assign(name, Entry{std::move(mesh), {}});
}

void MeshCatalogue::AddMade(const std::string& name, Maker maker) {
    _entries.insert_or_assign(name, Entry{std::nullopt, std::move(maker)});
}

const MeshData* MeshCatalogue::Find(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.mesh) {
        // Taken out first, so a maker is never run twice.
        const Maker maker = std::move(entry.maker);
        entry.maker = nullptr;
        // A maker that asks for its own name gets an empty mesh instead of recursing; the outer
        // call then overwrites it.
        entry.mesh = maker ? maker(*this) : MeshData{};
    }
    return &*entry.mesh;
}

}  // namespace Quillo::Engine
