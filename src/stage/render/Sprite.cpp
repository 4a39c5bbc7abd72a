/*
 * Ties a node's content size to the picture it shows and draws that picture over the size.
 */
#include "stage/render/Sprite.h"

#include "stage/render/Canvas.h"
#include "stage/scene/Director.h"

namespace vaultlark {

Sprite::Sprite(Picture picture) {
    setAnchor({0.5F, 0.5F});
    setPicture(std::move(picture));
}

const Picture& Sprite::picture() const {
    return picture_;
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    // Discards an earlier stretch; a size set after this call stretches the new picture.
    setContentSize(picture_.size());
    director().requestRedraw();
}

void Sprite::draw(Canvas& canvas) {
    canvas.drawPicture(picture_, {{}, contentSize()});
}

Node* Sprite::cloneSelf() const {
    return create<Sprite>(picture_);
}

}  // namespace vaultlark
