#include "display/TextContrast.h"
#include "support/QtApplication.h"
#include "ui/CellGridView.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zefa {
namespace {

// Checks that CellGridView shows a CellGrid as given: its texts, hidden columns, alignment,
// small-text font and readable foreground, then the painted background of two cells, and that
// showing a new grid resets the hidden columns.
TEST(CellGridViewTest, PaintsEveryCellAsItsGridSaysAndHidesColumns) {
    test::application();
    CellGrid grid = emptyCellGrid(3, 3);
    grid.rows[0][0] = {"見出し", Rgb{228, 224, 63}, Rgb{0, 0, 0}, CellAlign::Centre, false};
    grid.rows[1][1] = {"12", Rgb{202, 219, 253}, Rgb{255, 0, 0}, CellAlign::Right, true};
    grid.rows[2][0].text = "左";
    grid.rows[2][0].align = CellAlign::Left;
    grid.hiddenColumns = {2};
    CellGridView view;
    view.resize(400, 200);
    view.showGrid(grid);
    view.show();

    EXPECT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(view.text(0, 0), QString::fromUtf8("見出し"));
    EXPECT_TRUE(view.isColumnHidden(2));
    EXPECT_FALSE(view.isColumnHidden(1));
    const QModelIndex cell = view.model()->index(1, 1);
    // Red on that blue is not shown as it is: the view uses the colour readableTextColour chooses
    // for the pair.
    const Rgb readable = readableTextColour({255, 0, 0}, {202, 219, 253});
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(readable.r, readable.g, readable.b));
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_LT(cell.data(Qt::FontRole).value<QFont>().pixelSize(), view.font().pixelSize()) << "small text";
    EXPECT_EQ(view.model()->index(2, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    const QImage image = view.viewport()->grab().toImage();
    for (const auto& [row, column, colour] : {std::tuple{0, 0, QColor(228, 224, 63)}, {1, 1, QColor(202, 219, 253)}}) {
        const QRect shown = view.visualRect(view.model()->index(row, column));
        // Going two pixels in from the cell's corner keeps clear of the grid line, so the pixel
        // read is the cell's background.
        EXPECT_EQ(image.pixelColor(shown.left() + 2, shown.top() + 2), colour) << row << "," << column;
    }

    view.showGrid(emptyCellGrid(1, 2));
    EXPECT_EQ(view.model()->columnCount(), 2);
    EXPECT_FALSE(view.isColumnHidden(1)) << "a new grid shows its own columns";
}

} // namespace
} // namespace zefa
