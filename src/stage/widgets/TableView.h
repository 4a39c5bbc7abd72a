// A scrolling row of equal cells, of which only those in view exist; the others are reused.
#pragma once

#include "stage/widgets/ScrollView.h"

namespace vaultlark {

class TableView;

class TableCell : public Node {
public:
    std::size_t index() const;
};

class TableSource {
public:
    virtual std::size_t cellCount() const = 0;
    virtual Size cellSize() const = 0;
    virtual TableCell* cellAt(TableView& table, std::size_t index) = 0;
    virtual void cellTouched(TableCell& cell) = 0;

protected:
    ~TableSource() = default;
};

class TableView : public ScrollView {
public:
    // The source must outlive the table.
    TableView(TableSource& source, Size size);
    // Keeps the scroll position as far as the cells reach.
    void reloadData();
    void reloadCell(std::size_t index);
    // A cell that has gone out of view, or none.
    TableCell* takeReusableCell();
    // None when the cell is out of view.
    TableCell* visibleCell(std::size_t index) const;
};

}  // namespace vaultlark
