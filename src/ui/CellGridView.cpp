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

Qt::Alignment qtAlignment(CellAlign align) {
    switch (align) {
    case CellAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::Centre: break;
    }
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

} // namespace

CellGridView::CellGridView(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFont(displayFont(kTextSize));
}

void CellGridView::showGrid(const CellGrid& grid) {
    grid_ = grid;
    setUpdatesEnabled(false);
    clearSpans();
    setColumnCount(grid.columns);
    setRowCount(int(grid.rows.size()));
    for (int r = 0; r < int(grid.rows.size()); ++r) {
        const auto& row = grid.rows[size_t(r)];
        for (int c = 0; c < int(row.size()); ++c) {
            const GridCell& cell = row[size_t(c)];
            auto* shown = new QTableWidgetItem(qtText(cell.text));
            shown->setBackground(qtColour(cell.background));
            shown->setForeground(qtColour(readableTextColour(cell.colour, cell.background)));
            shown->setFont(displayFont(cell.small ? kSmallTextSize : kTextSize));
            shown->setTextAlignment(qtAlignment(cell.align));
            shown->setFlags(Qt::ItemIsEnabled);
            setItem(r, c, shown);
        }
    }
    for (int c = 0; c < grid.columns; ++c) setColumnHidden(c, false);
    for (int c : grid.hiddenColumns) setColumnHidden(c, true);
    resizeColumnsToContents();
    setUpdatesEnabled(true);
}

} // namespace zefa
