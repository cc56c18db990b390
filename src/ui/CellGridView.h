#pragma once

#include "display/CellGrid.h"

#include <QTableWidget>

namespace zefa {

// Paints a CellGrid: every cell with its own background, text colour, size and alignment.
class CellGridView : public QTableWidget {
    Q_OBJECT
public:
    explicit CellGridView(QWidget* parent = nullptr);

    void showGrid(const CellGrid& grid);
    const CellGrid& grid() const { return grid_; }

private:
    CellGrid grid_;
};

} // namespace zefa
