// Pictures: textures, regions of them, and the cache that loads them from files and sprite sheets.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "stage/render/Bitmap.h"
#include "stage/scene/Geometry.h"
#include "stage/scene/Ref.h"

namespace vaultlark {

// Its pixels are only made when something draws them.
class Texture : public RefCounted {
public:
    // What a canvas keeps with the texture, such as a copy on the graphics card.
    struct Upload {
        virtual ~Upload() = default;
    };
    // Gives an empty bitmap when it fails, and is then not asked again.
    using Source = std::function<Bitmap()>;

    Texture(Size size, Source source);
    explicit Texture(Bitmap pixels);

    // In pixels.
    Size size() const { return size_; }
    const Bitmap& pixels();
    // For changing the pixels; drops the upload.
    Bitmap& edit();
    // Frees the pixels if they can be made again.
    void releasePixels();

    Upload* upload() const { return upload_.get(); }
    void setUpload(std::unique_ptr<Upload> upload) { upload_ = std::move(upload); }

private:
    Size size_;
    Source source_;
    Bitmap pixels_;
    std::unique_ptr<Upload> upload_;
};

// A region of a texture, in pixels from its top left corner. A pixel is one design unit. False when empty.
struct Picture {
    RefPtr<Texture> texture;
    Rect region;

    Size size() const { return region.size; }
    explicit operator bool() const { return texture != nullptr; }
};

Picture wholePicture(RefPtr<Texture> texture);
// A white disc that fades out over the outer `softness` pixels of its radius.
Picture discPicture(int radius, float softness);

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
    // A frame of a loaded sheet; a missing one gives the empty picture, and is logged once until the sheets
    // change.
    Picture frame(std::string_view name);
    bool hasFrame(std::string_view name) const;

    // A sheet that is loaded already is skipped. Frames that exist already are kept.
    bool addSheet(std::string_view path);
    // Also forgets which sheets are loaded, so that they can be added again.
    void removeFrame(std::string_view name);
    // Forgets every texture, frame and sheet. Pictures in use stay valid.
    void clear();

private:
    struct Entry {
        RefPtr<Texture> texture;
        std::uint64_t lastRequest = 0;
    };

    // Either a region of the sheet's picture, or the full path of a file of its own.
    struct Frame {
        Picture packed;
        std::string file;
    };

    void dropUnusedBeyondBudget();

    // Textures and sheets go by their full paths, since a name means another file under other search paths.
    std::map<std::string, Entry> textures_;
    std::set<std::string> sheets_;
    std::map<std::string, Frame, std::less<>> frames_;
    std::set<std::string, std::less<>> missedFrames_;
    std::uint64_t requests_ = 0;
};

PictureCache& pictures();

}  // namespace vaultlark
