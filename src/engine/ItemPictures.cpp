/*
 * Finds item pictures among the loaded frames by building their names, and puts a picture into a
 * view without a preset size.
 */
#include "engine/ItemPictures.h"

#include "stage/widgets/ImageView.h"

namespace vaultlark {
namespace {

constexpr std::string_view kIconEnding = "_i.png";
constexpr std::string_view kLargeEnding = "_p.png";

std::string frameName(std::string_view name) {
    return std::string("img/items/").append(name);
}

}  // namespace

Picture itemPicture(std::string_view name) {
    return pictures().frame(frameName(name));
}

Picture largeItemPicture(std::string item) {
    const std::size_t ending = item.find(kIconEnding);
    // "key_i.png" becomes "key_p.png"; a name without the icon ending has no large picture.
    if (ending == std::string::npos) return {};
    item.replace(ending, kIconEnding.size(), kLargeEnding);
    // Checked first, so that a missing frame is never requested.
    return pictures().hasFrame(frameName(item)) ? itemPicture(item) : Picture{};
}

void showAtOwnSize(ImageView& view, Picture picture) {
    view.setContentSize({});
    view.setPicture(std::move(picture));
}

}  // namespace vaultlark
