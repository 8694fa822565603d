#include "render/GlFunctions.h"

namespace Quillo::Render {

std::string GlFunctions::Load(Loader loader) {
#define QUILLO_GL_LOAD(type, member, name)          \
    member = reinterpret_cast<type>(loader(#name)); \
    if (!(member)) return #name;
    QUILLO_GL_FUNCTIONS(QUILLO_GL_LOAD)
#undef QUILLO_GL_LOAD
    return {};
}

}  // namespace Quillo::Render
