/*
 * Adapts a CellGrid to Qt's model and view. CellGridModel answers each role from the cell at that
 * row and column, with a text colour chosen to read against the cell's background. CellGridView
 * shows the grid with no headers, editing or selection. On each showGrid it hides the grid's
 * hidden columns afresh and sizes the columns to their contents.
 */
#include "ui/CellGridView.h"

#include "display/TextContrast.h"
#include "ui/DisplayFonts.h"
#include "ui/QtText.h"

#include <QHeaderView>

namespace zefa {
namespace {

constexpr int kTextSize = 9;
constexpr int kSmallTextSize = 8;
constexpr int kRowHeight = 18;
// Rows measured when the columns are sized to their texts.
constexpr int kMeasuredRows = 200;

int qtAlignment(CellAlign align) {
    switch (align) {
    case CellAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::Centre: break;
    }
    // Centre, and any value outside the three cases, gives centred text.
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

} // namespace

void CellGridModel::setGrid(CellGrid grid) {
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

int CellGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(grid_.rows.size()); }

int CellGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.columns; }

QVariant CellGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= grid_.rows.size()) return {};
    const auto& row = grid_.rows[size_t(index.row())];
    // A row may hold fewer cells than grid_.columns; a missing cell gives no data for any role.
    if (size_t(index.column()) >= row.size()) return {};
    const GridCell& cell = row[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole: return qtText(cell.text);
    case Qt::BackgroundRole: return qtColour(cell.background);
    // The text colour comes from both the cell's colour and its background, not from cell.colour
    // alone.
    case Qt::ForegroundRole: return qtColour(readableTextColour(cell.colour, cell.background));
    case Qt::FontRole: return displayFont(cell.small ? kSmallTextSize : kTextSize);
    case Qt::TextAlignmentRole: return qtAlignment(cell.align);
    default: return {};
    }
}

CellGridView::CellGridView(QWidget* parent) : QTableView(parent), model_(new CellGridModel(this)) {
    setModel(model_);
    horizontalHeader()->hide();
    horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFont(displayFont(kTextSize));
}

void CellGridView::showGrid(CellGrid grid) {
    const int columns = grid.columns;
    // The hidden list is copied before grid is moved into the model, after which grid is not read.
    const std::vector<int> hidden = grid.hiddenColumns;
    model_->setGrid(std::move(grid));
    // Every column is shown first, so columns hidden by the previous grid come back.
    for (int c = 0; c < columns; ++c) setColumnHidden(c, false);
    for (int c : hidden) setColumnHidden(c, true);
    resizeColumnsToContents();
}

// Reads the same DisplayRole text that is painted; a row or column outside the grid gives an
// invalid index and so an empty string.
QString CellGridView::text(int row, int column) const { return model_->index(row, column).data().toString(); }

} // namespace zefa
