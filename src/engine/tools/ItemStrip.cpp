/*
 * Feeds a table view straight from the room's bag, without keeping a list of its own. A refresh
 * reloads the table, which draws on the source methods here for the count, size and content of its
 * cells. A tap runs the other way, from the touched cell to the listener.
 */
#include "engine/tools/ItemStrip.h"

#include <algorithm>

#include "engine/ItemPictures.h"
#include "engine/MainScene.h"
#include "foundation/JsonValue.h"
#include "stage/widgets/ImageView.h"

namespace vaultlark {
namespace {

constexpr std::size_t kLeastCells = 4;
constexpr Size kCellSize{84, 84};
constexpr std::string_view kSelectedBox = "img/ui/itembox_bg1@2x.png";
constexpr std::string_view kPlainBox = "img/ui/itembox_bg2@2x.png";

}  // namespace

ItemListCell::ItemListCell(Node& content) {
    addChild(&content);
}

// Sets the box, the icon and the visibility anew, because a reused cell still shows its former
// item.
void ItemListCell::showItem(std::string item, bool selected) {
    item_ = std::move(item);
    if (auto* box = find<ImageView>(this, "bg")) {
        box->setPicture(pictures().frame(selected ? kSelectedBox : kPlainBox));
    }
    if (auto* icon = find<ImageView>(this, "item")) {
        icon->setVisible(!item_.empty());
        if (!item_.empty()) icon->setPicture(itemPicture(item_));
    }
}

ItemStrip::ItemStrip(const MainScene& room, Node& cellTemplate, Size size, TapListener onItemTapped)
    : room_(room), reuseListCell_(&cellTemplate), onItemTapped_(std::move(onItemTapped)) {
    // The base is private, so the conversion to TableSource works only inside the class and has to
    // happen before create() gets the reference.
    TableSource& source = *this;
    table_ = create<TableView>(source, size);
    setContentSize(size);
    addChild(table_);
    refresh();
}

void ItemStrip::refresh() {
    table_->reloadData();
}

std::size_t ItemStrip::cellCount() const {
    // Two items give four cells, the last two empty; six items give six.
    return std::max(kLeastCells, room_.getBagItems()->size());
}

Size ItemStrip::cellSize() const {
    return kCellSize;
}

TableCell* ItemStrip::cellAt(TableView& table, std::size_t index) {
    auto* cell = dynamic_cast<ItemListCell*>(table.takeReusableCell());
    // The template itself is never shown: each new cell gets a clone.
    if (!cell) cell = create<ItemListCell>(*reuseListCell_->clone());
    const JsonValue* item = room_.getBagItems()->objectAt(index, false);
    // Indexes past the bag's end give null and an empty box. The check on item also keeps such a
    // box from counting as selected.
    cell->showItem(item ? item->as_string() : "", item && item->as_string() == room_.getUsingItemName());
    return cell;
}

void ItemStrip::cellTouched(TableCell& cell) {
    // A copy: the tap refreshes the cells.
    const std::string item = static_cast<ItemListCell&>(cell).item();
    if (!item.empty()) onItemTapped_(item);
}

}  // namespace vaultlark
