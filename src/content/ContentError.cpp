#include "content/ContentError.h"

#include <algorithm>
#include <cstddef>

namespace Quillo::Content {
namespace {

// The message is printed as one line: line breaks inside a part become spaces.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

// A part longer than max keeps its start and says how long it was, so a huge name stays one readable line.
std::string Cut(const std::string& text, std::size_t max) {
    if (text.size() <= max) return text;
    return text.substr(0, max) + "... (" + std::to_string(text.size()) + " characters)";
}

// Cuts every quoted name in a fault ("unknown form \"...\"") and then the fault as a whole.
std::string CutFault(const std::string& fault) {
    constexpr std::size_t MaxName = 64;
    constexpr std::size_t MaxFault = 512;
    std::string cut;
    std::size_t at = 0;
    while (at < fault.size()) {
        const auto open = fault.find('"', at);
        const auto close = open == std::string::npos ? std::string::npos : fault.find('"', open + 1);
        if (close == std::string::npos) {
            cut += fault.substr(at);
            break;
        }
        cut += fault.substr(at, open + 1 - at) + Cut(fault.substr(open + 1, close - open - 1), MaxName) + '"';
        at = close + 1;
    }
    return Cut(cut, MaxFault);
}

std::string Compose(const std::string& file, const std::string& entry, const std::string& fault) {
    constexpr std::size_t MaxFile = 512;
    constexpr std::size_t MaxEntry = 160;
    const std::string shownFile = Cut(file, MaxFile);
    const std::string shownFault = CutFault(fault);
    return entry.empty() ? shownFile + ": " + shownFault : shownFile + ": " + Cut(entry, MaxEntry) + ": " + shownFault;
}

}  // namespace

ContentError::ContentError(std::string file, std::string entry, std::string fault)
    : std::runtime_error(Compose(OneLine(file), OneLine(entry), OneLine(fault))),
      _file(OneLine(std::move(file))),
      _entry(OneLine(std::move(entry))),
      _fault(OneLine(std::move(fault))) {}

}  // namespace Quillo::Content
