// A node that shows a picture, stretched to its size, and takes no touches.
#pragma once

#include "stage/render/Picture.h"
#include "stage/scene/Node.h"

namespace vaultlark {

class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});
    const Picture& picture() const;
    // Takes the picture's size.
    void setPicture(Picture picture);

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override;

private:
    Picture picture_;
};

}  // namespace vaultlark
