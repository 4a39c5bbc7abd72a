// The bag as the player sees it: a scrolling row of boxes, one for each item and at least four.
#pragma once

#include "stage/widgets/TableView.h"

namespace vaultlark {

class MainScene;

// One box of the bag.
class ItemListCell : public TableCell {
public:
    // The content holds the image views "bg" and "item".
    explicit ItemListCell(Node& content);

    // Empty for an empty box.
    const std::string& item() const { return item_; }
    void showItem(std::string item, bool selected);

private:
    std::string item_;
};

class ItemStrip : public Node, private TableSource {
public:
    using TapListener = std::function<void(const std::string& item)>;

    ItemStrip(const MainScene& room, Node& cellTemplate, Size size, TapListener onItemTapped);

    // Catches up with the room's bag and selection.
    void refresh();

private:
    std::size_t cellCount() const override;
    Size cellSize() const override;
    TableCell* cellAt(TableView& table, std::size_t index) override;
    void cellTouched(TableCell& cell) override;

    const MainScene& room_;
    RefPtr<Node> reuseListCell_;
    TapListener onItemTapped_;
    TableView* table_ = nullptr;
};

}  // namespace vaultlark
