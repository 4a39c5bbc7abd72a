/*
 * Finds a scene or font file by name, parses it on first use and hands out pointers into a cache
 * keyed by full path. Both kinds go through `cachedOrParsed` and differ just in their map and
 * their parser. A parser reports bad content by throwing `LoadError`, which becomes a log line and
 * a null result here.
 */
#include "stage/loading/ParsedFiles.h"

#include "stage/loading/JsonField.h"
#include "stage/loading/TimelineData.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{2} * 1024 * 1024;

SceneFile parseScene(std::string_view text) {
    SceneFile file;
    file.byteCount = text.size();
    JsonField::parse(text, [&](const JsonField& top) {
        JsonObject object(top);
        file.root = NodeRecipe::read(object.require("root"));
        // A file without this key gets a default `TimelineData`, so the pointer is set either way;
        // `Timeline` uses it without a check.
        file.timeline =
            std::make_shared<TimelineData>(object.take("timeline", TimelineData::read, TimelineData()));
        object.rejectRest();
    });
    return file;
}

FontFile parseFont(std::string_view text) {
    FontFile file;
    JsonField::parse(text, [&](const JsonField& top) { file = FontFile::read(top); });
    return file;
}

// A failure isn't remembered, so the next call for that name tries the file again. Map entries
// don't move when others are added, which keeps earlier results valid.
template <class File>
const File* cachedOrParsed(std::map<std::string, File>& cache, std::string_view name,
                           File (*parse)(std::string_view)) {
    const auto path = files().require(name);
    if (!path) return nullptr;
    if (const auto known = cache.find(*path); known != cache.end()) return &known->second;
    const auto text = files().read(*path);
    if (!text) return nullptr;
    try {
        if (text->size() > kMaxFileBytes) throw LoadError("the file is too large");
        // The parser runs before `emplace` is entered, so a throw leaves the cache unchanged.
        return &cache.emplace(*path, parse(*text)).first->second;
    } catch (const LoadError& error) {
        logFault("{}: {}", *path, error.what());
        return nullptr;
    }
}

}  // namespace

const SceneFile* ParsedFiles::scene(std::string_view name) {
    return cachedOrParsed(scenes_, name, parseScene);
}

const FontFile* ParsedFiles::font(std::string_view name) {
    return cachedOrParsed(fonts_, name, parseFont);
}

void ParsedFiles::clear() {
    scenes_.clear();
    fonts_.clear();
}

}  // namespace vaultlark
