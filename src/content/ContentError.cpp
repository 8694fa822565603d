#include "content/ContentError.h"

#include <algorithm>

namespace Quillo::Content {
namespace {

// The message is printed as one line: line breaks inside a part become spaces.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string Compose(const std::string& file, const std::string& entry, const std::string& fault) {
    return entry.empty() ? file + ": " + fault : file + ": " + entry + ": " + fault;
}

}  // namespace

ContentError::ContentError(std::string file, std::string entry, std::string fault)
    : std::runtime_error(Compose(OneLine(file), OneLine(entry), OneLine(fault))),
      _file(OneLine(std::move(file))),
      _entry(OneLine(std::move(entry))),
      _fault(OneLine(std::move(fault))) {}

}  // namespace Quillo::Content
