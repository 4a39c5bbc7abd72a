// Scene files and font files, each read once. They are kept by full path, since rooms share file names.
#pragma once

#include <map>
#include <memory>

#include "stage/loading/FontFile.h"
#include "stage/loading/NodeRecipe.h"

namespace vaultlark {

struct TimelineData;

struct SceneFile {
    NodeRecipe root;
    // Never none. Timelines that still play share it beyond the life of the file.
    std::shared_ptr<const TimelineData> timeline;
    std::size_t byteCount = 0;
};

class ParsedFiles {
public:
    // None, with one log line, when the file is missing or malformed. Valid until `clear`.
    const SceneFile* scene(std::string_view name);
    const FontFile* font(std::string_view name);
    void clear();

private:
    std::map<std::string, SceneFile> scenes_;
    std::map<std::string, FontFile> fonts_;
};

ParsedFiles& parsedFiles();

}  // namespace vaultlark
