// A sprite whose picture is painted with other nodes. It starts transparent, and is the right way up.
#pragma once

#include "stage/render/Sprite.h"

namespace vaultlark {

class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size);
    // Paints the node, placed as in its parent, over what is there.
    void paint(Node& node);
    // Replaces the file atomically; a failure is logged.
    bool savePng(const std::string& path) const;

private:
    RefPtr<Texture> surface_;
};

}  // namespace vaultlark
