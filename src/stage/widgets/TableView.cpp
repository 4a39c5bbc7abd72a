/*
 * Shows a row of equally wide cells and keeps only those in view loaded. reloadData reads the
 * count and size from the source; after that, each scroll recycles the cells that left and asks
 * the source for those that came in. Recycled cells wait in spareCells_ until the source takes
 * them back with takeReusableCell.
 */
#include "stage/widgets/TableView.h"

#include <algorithm>
#include <cmath>

namespace vaultlark {

TableView::TableView(TableSource& source, Size size) : ScrollView(Direction::Horizontal), source_(source) {
    setContentSize(size);
}

void TableView::reloadData() {
    while (!cells_.empty()) recycle(*cells_.back());
    cellCount_ = source_.cellCount();
    cellSize_ = source_.cellSize();
    // Ends in onScrolled, which loads the visible cells, so the count and cell size must be set
    // before it.
    setInnerSize({static_cast<float>(cellCount_) * cellSize_.width, contentSize().height});
}

void TableView::reloadCell(std::size_t index) {
    TableCell* cell = visibleCell(index);
    if (!cell) return;
    // Recycled first, so that the source can reuse this very cell.
    recycle(*cell);
    loadCell(index);
}

TableCell* TableView::takeReusableCell() {
    if (spareCells_.empty()) return nullptr;
    TableCell* cell = spareCells_.back();
    // Keeps the cell alive once pop_back drops the reference held by the list.
    autorelease(cell);
    spareCells_.pop_back();
    return cell;
}

TableCell* TableView::visibleCell(std::size_t index) const {
    const auto found = std::ranges::find(cells_, index, [](const TableCell* cell) { return cell->index(); });
    return found == cells_.end() ? nullptr : found->get();
}

void TableView::onScrolled() {
    if (cellSize_.width <= 0) return;
    const auto cellsIn = [&](float length) {
        return std::clamp(length / cellSize_.width, 0.0F, static_cast<float>(cellCount_));
    };
    const auto first = static_cast<std::size_t>(cellsIn(offset()));
    // With cells 100 wide, a view of 250 and an offset of 130, first is 1 and end is 4, the
    // ceiling of 3.8, so cells 1 to 3 are loaded.
    const auto end = static_cast<std::size_t>(std::ceil(cellsIn(offset() + contentSize().width)));
    // Walks a copy, because recycle erases from cells_.
    for (TableCell* cell : std::vector(cells_)) {
        if (cell->index() < first || cell->index() >= end) recycle(*cell);
    }
    for (std::size_t index = first; index < end; ++index) {
        if (!visibleCell(index)) loadCell(index);
    }
}

void TableView::loadCell(std::size_t index) {
    // The source may have shrunk without a reload yet.
    TableCell* cell = index < source_.cellCount() ? source_.cellAt(*this, index) : nullptr;
    if (!cell) return;
    cell->index_ = index;
    cell->setContentSize(cellSize_);
    cell->setPosition({static_cast<float>(index) * cellSize_.width, 0});
    cells_.emplace_back(cell);
    addChild(cell);
}

void TableView::recycle(TableCell& cell) {
    // A source that never takes cells back must not make them pile up.
    constexpr std::size_t kMaxSpareCells = 32;
    if (spareCells_.size() < kMaxSpareCells) spareCells_.emplace_back(&cell);
    // When the spare list is full, this keeps the cell alive until removeFromParent below is done.
    autorelease(&cell);
    std::erase(cells_, &cell);
    cell.removeFromParent();
}

TableCell* TableView::cellUnder(Vec2 world) const {
    const Vec2 point = inner().convertToNode(world);
    // A negative x must be turned away before the cast to an unsigned index.
    if (!boxContains(world) || point.x < 0 || cellSize_.width <= 0) return nullptr;
    return visibleCell(static_cast<std::size_t>(point.x / cellSize_.width));
}

bool TableView::onTouch(const Touch& touch) {
    // Read before ScrollView::onTouch, which clears the dragging flag; afterwards the end of a
    // drag would look like a tap.
    const bool tapped = touch.phase == TouchPhase::Ended && !isDragging() && isTouchable() && isShowing();
    const bool holds = ScrollView::onTouch(touch);
    TableCell* cell = tapped && isRunning() ? cellUnder(touch.position) : nullptr;
    // A tap counts only if it began and ended over the same cell.
    if (cell && cell == cellUnder(touch.start)) source_.cellTouched(*cell);
    return holds;
}

}  // namespace vaultlark
