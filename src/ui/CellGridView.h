#pragma once

#include "display/CellGrid.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace zefa {

// A CellGrid as a table model: each cell's text, background, text colour, size and alignment.
class CellGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setGrid(CellGrid grid);
    const CellGrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    CellGrid grid_;
};

// Paints a CellGrid: every cell with its own background, text colour, size and alignment. The view
// asks for the cells it shows instead of holding an item for every cell (a grid may have many
// thousand rows), and sizes its columns by the first rows.
class CellGridView : public QTableView {
    Q_OBJECT
public:
    explicit CellGridView(QWidget* parent = nullptr);

    void showGrid(CellGrid grid);
    const CellGrid& grid() const { return model_->grid(); }
    // The text on show in a cell.
    QString text(int row, int column) const;

private:
    CellGridModel* model_;
};

} // namespace zefa
