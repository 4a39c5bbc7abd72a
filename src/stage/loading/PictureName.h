// A picture as a scene file names it: a file, or a frame of a loaded sheet.
#pragma once

#include <string>

#include "stage/render/Picture.h"

namespace vaultlark {

class JsonField;

struct PictureName {
    std::string name;
    bool isFrame = false;

    static PictureName read(const JsonField& field);
    // The empty picture when there is no name.
    Picture load() const;
};

}  // namespace vaultlark
