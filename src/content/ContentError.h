// The one error a broken content file raises: which file, which entry and what is wrong, as one line.
#pragma once

#include <stdexcept>
#include <string>

namespace Quillo::Content {

class ContentError : public std::runtime_error {
public:
    // entry is the path inside the file ("levels[3].experienceNeeded"); empty for the file as a whole.
    ContentError(std::string file, std::string entry, std::string fault);

    const std::string& File() const { return _file; }
    const std::string& Entry() const { return _entry; }
    const std::string& Fault() const { return _fault; }

private:
    std::string _file;
    std::string _entry;
    std::string _fault;
};

}  // namespace Quillo::Content
