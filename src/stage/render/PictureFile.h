// Opens PNG and JPEG files without decoding them, so that loading a scene costs next to nothing.
#pragma once

#include "stage/render/Picture.h"

namespace vaultlark {

// A texture of the size that the file's header states, which reads the pixels when they are first drawn.
// None, with a log line, when the file is not a picture.
RefPtr<Texture> openPictureFile(const std::string& fullPath);

}  // namespace vaultlark
