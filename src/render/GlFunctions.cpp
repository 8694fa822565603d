/*
 * Expands the one function list three times: to load the entries, add up their calls and reset
 * them.
 */
#include "render/GlFunctions.h"

#include <string_view>

namespace Quillo::Render {

std::string GlFunctions::Load(Loader loader) {
// Loading stops at the first missing function, so the entries after it are left as they were.
#define QUILLO_GL_LOAD(type, member, name)             \
    member.Set(reinterpret_cast<type>(loader(#name))); \
    if (!(member)) return #name;
    QUILLO_GL_FUNCTIONS(QUILLO_GL_LOAD)
#undef QUILLO_GL_LOAD
    return {};
}

GlCallCounts GlFunctions::Counts() const {
    GlCallCounts counts;
// The draws are told apart by member name, so a new entry starting with "Draw" counts as one.
#define QUILLO_GL_COUNT(type, member, name) \
    counts.calls += (member).Calls();       \
    if (std::string_view(#member).starts_with("Draw")) counts.draws += (member).Calls();
    QUILLO_GL_FUNCTIONS(QUILLO_GL_COUNT)
#undef QUILLO_GL_COUNT
    return counts;
}

void GlFunctions::ResetCounts() const {
#define QUILLO_GL_RESET(type, member, name) (member).ResetCalls();
    QUILLO_GL_FUNCTIONS(QUILLO_GL_RESET)
#undef QUILLO_GL_RESET
}

}  // namespace Quillo::Render
