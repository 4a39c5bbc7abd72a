// Pictures: textures, regions of them, and the cache that loads them from files and sprite sheets.
#pragma once

#include <string>
#include <string_view>

#include "stage/scene/Geometry.h"
#include "stage/scene/Ref.h"

namespace vaultlark {

class Texture : public RefCounted {
public:
    // In pixels.
    virtual Size size() const = 0;
};

// A region of a texture, in pixels from its top left corner. A pixel is one design unit. False when empty.
struct Picture {
    RefPtr<Texture> texture;
    Rect region;

    Size size() const { return region.size; }
    explicit operator bool() const { return texture != nullptr; }
};

// Borders that keep their size when a picture is stretched.
struct Slices {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class PictureCache {
public:
    // Found through the search paths, or absolute. A missing or damaged file is logged and gives the empty
    // picture.
    Picture file(std::string_view path);
    // The same, read afresh and not remembered: for files that change.
    Picture uncachedFile(std::string_view path);
    // A frame of a loaded sheet; a missing one is logged and gives the empty picture.
    Picture frame(std::string_view name);
    bool hasFrame(std::string_view name) const;

    // A sheet that is loaded already is skipped. Frames that exist already are kept.
    bool addSheet(std::string_view path);
    // Also forgets which sheets are loaded, so that they can be added again.
    void removeFrame(std::string_view name);
    // Forgets every texture, frame and sheet. Pictures in use stay valid.
    void clear();
};

PictureCache& pictures();

}  // namespace vaultlark
