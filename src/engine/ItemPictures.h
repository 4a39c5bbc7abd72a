// The pictures of items and of locks' buttons, which are frames of the room's sprite sheets.
#pragma once

#include "stage/render/Picture.h"

namespace vaultlark {

// The frame "img/items/" + name.
Picture itemPicture(std::string_view name);
// The "_p.png" that goes with an item's "_i.png"; empty, without a log line, when the item has none.
Picture largeItemPicture(std::string item);

class ImageView;

// Shows the picture at its own size.
void showAtOwnSize(ImageView& view, Picture picture);

}  // namespace vaultlark
