/*
 * Keeps textures by full path, and frames by name as either a region of a sheet's picture or a
 * file of their own. A frame with its own file is looked up as a file each time, so its texture
 * can be dropped when unused and opened again later. Opening a new file is what sets off the
 * dropping. A sheet's frames gather in a local table first, so a faulty entry leaves the known
 * frames as they were.
 */
#include <algorithm>
#include <sstream>

#include "stage/render/Picture.h"
#include "stage/render/PictureFile.h"
#include "stage/render/PropertyList.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

// Textures that nothing uses are kept up to this weight; those asked for longest ago go first.
constexpr std::size_t kUnusedBudgetBytes = 16 << 20;

std::optional<std::string> locateOrLog(std::string_view path, std::string_view kind) {
    std::optional<std::string> fullPath = files().locate(path);
    if (!fullPath) logFault("{}: no such {}", path, kind);
    return fullPath;
}

// Counts four bytes a pixel, whether or not the pixels are in memory at the moment. A texture of
// 1024 x 1024 weighs 4 MiB, so four of them fill the budget.
std::size_t bytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.size().width * texture.size().height) * sizeof(std::uint32_t);
}

// From "x y width height"; none unless that lies within the bounds.
std::optional<Rect> parseRegion(const std::string& text, Size bounds) {
    Rect region;
    std::istringstream numbers(text);
    numbers >> region.origin.x >> region.origin.y >> region.size.width >> region.size.height;
    const Rect whole{{}, bounds};
    const bool fits = region.size.width > 0 && region.size.height > 0 && whole.contains(region.origin) &&
                      whole.contains(region.origin + Vec2{region.size.width, region.size.height});
    // The last number must end where the text ends: "0 0 32 32" passes, but "0 0 32 32x" and a
    // trailing space don't.
    return numbers && numbers.eof() && fits ? std::optional(region) : std::nullopt;
}

}  // namespace

Picture PictureCache::file(std::string_view path) {
    const std::optional<std::string> fullPath = locateOrLog(path, "picture");
    if (!fullPath) return {};
    const auto known = textures_.find(*fullPath);
    const bool isNew = known == textures_.end();
    const RefPtr<Texture> texture = isNew ? openPictureFile(*fullPath) : known->second.texture;
    // A failure isn't remembered, so a file that is repaired later can still be opened.
    if (!texture) return {};
    // Known files are written again too, which renews their place in the order of dropping.
    textures_[*fullPath] = {texture, ++requests_};
    // The local reference above protects the new texture from being dropped in this very pass.
    if (isNew) dropUnusedBeyondBudget();
    return wholePicture(texture);
}

Picture PictureCache::uncachedFile(std::string_view path) {
    const std::optional<std::string> fullPath = locateOrLog(path, "picture");
    // Calling edit() also decodes at once, so damaged contents turn up here and not at the first
    // drawing.
    const RefPtr<Texture> texture = fullPath ? openPictureFile(*fullPath) : nullptr;
    // Editing cuts the texture loose from its file.
    return texture && !texture->edit().isEmpty() ? wholePicture(texture) : Picture{};
}

Picture PictureCache::frame(std::string_view name) {
    if (const auto found = frames_.find(name); found != frames_.end())
        return found->second.packed ? found->second.packed : file(found->second.file);
    // A bag asks for its box frame once a cell, and every scene shows the bag.
    if (missedFrames_.emplace(name).second) logFault("{}: no such frame in the loaded sprite sheets", name);
    return {};
}

bool PictureCache::hasFrame(std::string_view name) const {
    return frames_.contains(name);
}

bool PictureCache::addSheet(std::string_view path) {
    const std::optional<std::string> fullPath = locateOrLog(path, "sprite sheet");
    if (!fullPath) return false;
    if (sheets_.contains(*fullPath)) return true;
    std::optional<PropertyList> sheet = PropertyList::load(*fullPath);
    if (!sheet) return false;
    const std::string& pictureName = sheet->values["picture"];
    if (!isPlainName(pictureName) || !sheet->dictionaries.contains("regions")) {
        logFault(R"({}: a sprite sheet needs "regions", and a "picture" that lies beside it)", *fullPath);
        return false;
    }
    // "art/bag.txt" gives "art/". Without a slash, rfind gives npos, and adding 1 wraps to 0, so
    // the folder is empty.
    const std::string folder = fullPath->substr(0, fullPath->rfind('/') + 1);
    const Picture whole = file(folder + pictureName);
    if (!whole) return false;

    decltype(frames_) added;
    for (const auto& [name, text] : sheet->dictionaries["regions"]) {
        const std::optional<Rect> region = parseRegion(text, whole.size());
        if (!region) {
            logFault("{}: \"{}\" of {} is not a region of the picture", *fullPath, text, name);
            return false;
        }
        added[name].packed = {whole.texture, *region};
    }
    for (const auto& [name, fileName] : sheet->dictionaries["files"]) {
        if (!isSafeName(fileName)) {
            logFault("{}: \"{}\" of {} lies outside the sheet's folder", *fullPath, fileName, name);
            return false;
        }
        // A name listed under both "regions" and "files" has both fields set, and frame() then
        // prefers the region.
        added[name].file = folder + fileName;
    }
    // merge() moves just the names that aren't in the table yet, so on a clash the earlier sheet's
    // frame stays.
    frames_.merge(added);
    sheets_.insert(*fullPath);
    missedFrames_.clear();
    return true;
}

void PictureCache::removeFrame(std::string_view name) {
    if (const auto found = frames_.find(name); found != frames_.end()) frames_.erase(found);
    sheets_.clear();
}

void PictureCache::clear() {
    textures_.clear();
    sheets_.clear();
    frames_.clear();
    missedFrames_.clear();
}

void PictureCache::dropUnusedBeyondBudget() {
    std::vector<decltype(textures_)::iterator> unused;
    std::size_t bytes = 0;
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
        // One reference is the cache's own. Packed frames hold their sheet's texture too, so it
        // counts as used while any of them is in the table.
        if (entry->second.texture->referenceCount() > 1) continue;
        // Erasing from a map leaves iterators to its other entries valid, which the loop at the
        // end relies on.
        unused.push_back(entry);
        bytes += bytesOf(*entry->second.texture);
    }
    if (bytes <= kUnusedBudgetBytes) return;
    std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastRequest; });
    // Needs no check for the end, since the bytes are the sum over these entries and reach 0 with
    // the last one. Three unused textures of 8 MiB make 24; dropping the oldest leaves 16, which
    // is within the budget.
    for (auto oldest = unused.begin(); bytes > kUnusedBudgetBytes; ++oldest) {
        // The weight must be taken off first, because erasing can destroy the texture.
        bytes -= bytesOf(*(*oldest)->second.texture);
        textures_.erase(*oldest);
    }
}

}  // namespace vaultlark
