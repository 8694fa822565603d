// The portable key names of a browser's KeyboardEvent.key values, for the page's backend.
#pragma once

#include <string>

namespace Quillo::Render {

class DomKeyNames {
public:
    // "a".."z" and "0".."9" (any case), "space", "return", "escape", "left", "f1".."f12"...; other single
    // characters as they are; empty for a key the game has no name for (Shift, Dead, Unidentified...).
    static std::string KeyName(const std::string& domKey);
};

}  // namespace Quillo::Render
