// A scrolling row of equal cells, of which only those in view exist; the others are reused.
#pragma once

#include "stage/widgets/ScrollView.h"

namespace vaultlark {

class TableView;

class TableCell : public Node {
public:
    std::size_t index() const { return index_; }

private:
    friend class TableView;

    std::size_t index_ = 0;
};

class TableSource {
public:
    virtual std::size_t cellCount() const = 0;
    virtual Size cellSize() const = 0;
    virtual TableCell* cellAt(TableView& table, std::size_t index) = 0;
    // A tap that began and ended in the cell, and that no widget in it swallowed.
    virtual void cellTouched(TableCell& cell) = 0;

protected:
    ~TableSource() = default;
};

class TableView : public ScrollView {
public:
    // The source must outlive the table, which is empty until `reloadData`.
    TableView(TableSource& source, Size size);
    // Keeps the scroll position as far as the cells reach.
    void reloadData();
    void reloadCell(std::size_t index);
    // A cell that has gone out of view, or none.
    TableCell* takeReusableCell();
    // None when the cell is out of view.
    TableCell* visibleCell(std::size_t index) const;

protected:
    void onScrolled() override;
    bool onTouch(const Touch& touch) override;

private:
    TableCell* cellUnder(Vec2 world) const;
    void loadCell(std::size_t index);
    void recycle(TableCell& cell);

    TableSource& source_;
    std::size_t cellCount_ = 0;
    Size cellSize_;
    std::vector<RefPtr<TableCell>> cells_;
    std::vector<RefPtr<TableCell>> spareCells_;
};

}  // namespace vaultlark
