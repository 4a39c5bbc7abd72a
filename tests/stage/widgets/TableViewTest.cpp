/*
 * Acts as the data source of a table 350 wide and checks which cells it makes, reuses, shows and
 * reports as tapped. Cells are named by label and index, so a name tells both which cell it is and
 * when it was last filled.
 */
#include "stage/widgets/TableView.h"

#include "../scene/OnStage.h"

namespace vaultlark {
namespace {

// Fifty cells, of which three and a half are in view.
class Table : public OnStage, public TableSource {
protected:
    Table() {
        scene().addChild(table);
        table->reloadData();
    }

    std::size_t cellCount() const override { return count; }
    Size cellSize() const override { return {100, 100}; }

    TableCell* cellAt(TableView& view, std::size_t index) override {
        TableCell* cell = view.takeReusableCell();
        if (!cell) {
            cell = create<TableCell>();
            ++cellsMade;
        }
        // Set for a reused cell too, which still bears the name of its former index.
        cell->setName(label + std::to_string(index));
        return cell;
    }

    void cellTouched(TableCell& cell) override {
        // Noted before the reload, which may give this cell to another index.
        journal.push_back(cell.name());
        table->reloadData();
    }

    std::size_t count = 50;
    std::string label = "item";
    int cellsMade = 0;
    TableView* table = create<TableView>(*this, Size{350, 100});
};

TEST_F(Table, ReusesTheCellsThatLeaveTheView) {
    for (int notch = 0; notch < 60; ++notch) director().dispatchWheel({50, 50}, -1);

    // A view 350 wide can touch at most five cells of 100, as from 70 to 420.
    EXPECT_LE(cellsMade, 5);
    EXPECT_EQ(table->visibleCell(45), nullptr);
    EXPECT_EQ(table->visibleCell(49)->worldBounds(), (Rect{{250, 0}, {100, 100}}));
    stage.tap({300, 50});
    EXPECT_THAT(noted(), ElementsAre("item49"));
}

TEST_F(Table, ReportsTapsButNotDragsOrEmptySpace) {
    stage.tap({150, 50});
    // Begins and ends on the same cell, so only the movement tells it from a tap.
    stage.drag({190, 50}, {120, 50});
    ASSERT_TRUE(stage.settle());
    count = 2;
    table->reloadData();
    stage.tap({250, 50});
    stage.drag({50, 50}, {150, 50});
    EXPECT_THAT(noted(), ElementsAre("item1"));
}

TEST_F(Table, KeepsItsPlaceOnReloadAsFarAsTheCellsReach) {
    table->setInnerPosition({-1000, 0});
    label = "new";
    table->reloadCell(11);
    EXPECT_EQ(table->visibleCell(10)->name(), "item10");
    EXPECT_EQ(table->visibleCell(11)->name(), "new11");

    table->reloadData();
    EXPECT_EQ(table->innerPosition(), (Vec2{-1000, 0}));
    count = 5;
    table->reloadData();
    // Five cells are 500 wide, so the view can go no further than 500 - 350 = 150; it then shows
    // cells 1 to 4.
    EXPECT_EQ(table->innerPosition(), (Vec2{-150, 0}));
    EXPECT_EQ(table->inner().children().size(), 4U);
}

}  // namespace
}  // namespace vaultlark
