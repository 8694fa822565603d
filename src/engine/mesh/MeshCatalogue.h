// The named meshes the game hands the renderer: made once at start, some only on their first request.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/mesh/MeshData.h"

namespace Quillo::Engine {

class MeshCatalogue {
public:
    // Makes a mesh on its first request, for the many meshes a game may never show; it may read the
    // catalogue's other meshes.
    using Maker = std::function<MeshData(MeshCatalogue&)>;

    // Adds or replaces the mesh of a name.
    void Add(const std::string& name, MeshData mesh);
    // Adds a name whose mesh the maker makes on the first Find; the maker runs once.
    void AddMade(const std::string& name, Maker maker);

    bool Contains(std::string_view name) const { return _entries.find(name) != _entries.end(); }
    // The mesh of a name (made now if it was not yet), or none for a name the catalogue does not hold. The
    // mesh stays where it is for the catalogue's life.
    const MeshData* Find(std::string_view name);

private:
    struct Entry {
        std::optional<MeshData> mesh;
        Maker maker;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Quillo::Engine
