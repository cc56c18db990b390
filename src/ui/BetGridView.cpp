/*
 * Shows one bet type's list as a fixed-size table. BetGridModel serves list rows from 1 onward as
 * model rows and row 0 as the column headers, and marks each row whose combination is paid in the
 * payout record. BetCellDelegate paints each cell's colour and its centred text. BetGridView takes
 * column widths and hidden columns from betColumns and passes cell clicks, as list row numbers,
 * and header presses to the onClick and onHeaderPress callbacks. showList replaces the whole model
 * through setList.
 */
#include "ui/BetGridView.h"

#include "bets/BetHits.h"
#include "ui/DisplayFonts.h"
#include "ui/QtText.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <vector>

namespace zefa {

// The cells of the list, row 0 of the list being the view's header.
class BetGridModel : public QAbstractTableModel {
public:
    BetGridModel(BetType type, QObject* parent) : QAbstractTableModel(parent), list_(emptyBetList(type)) {}

    void setList(const BetList& list, std::string_view payoutRecord) {
        beginResetModel();
        list_ = list;
        // paid_ is sized to every list row, the header row included, so it is indexed like
        // list_.rows; entry 0 stays false.
        paid_.assign(list_.rows.size(), false);
        for (int row = 1; row <= list_.dataRows(); ++row)
            paid_[size_t(row)] = isPaidCombination(list_.type, payoutRecord, list_.cell(row, BetColumn::Combination));
        endResetModel();
    }

    // The header row is not a model row, so model row 0 is list row 1.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : list_.dataRows(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : list_.columnCount(); }

    QVariant data(const QModelIndex& index, int role) const override {
        // Shifts past the header row: model row 0 reads list_.rows[1] and paid_[1].
        const int row = index.row() + 1;
        switch (role) {
        case Qt::DisplayRole: return qtText(list_.rows[size_t(row)][size_t(index.column())]);
        case Qt::BackgroundRole: return qtColour(betCellBackground(list_.type, row, index.column(), paid_[size_t(row)]));
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return qtText(list_.rows[0][size_t(section)]);
    }

private:
    BetList list_;
    std::vector<bool> paid_; // by list row
};

namespace {

// Fills the cell with its colour and draws its text centred, a little below the top of the cell.
class BetCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
        painter->setFont(option.font);
        painter->setPen(Qt::black);
        // The tops of the digits 2 pixels below the cell's top, whatever leading the font has above them.
        const QString text = index.data().toString();
        const QFontMetrics metrics(option.font);
        // Centres by the text's advance width; a text wider than the cell starts left of it, and
        // the clip below keeps it inside the cell.
        const int left = option.rect.left() + (option.rect.width() - metrics.horizontalAdvance(text)) / 2;
        painter->save();
        painter->setClipRect(option.rect);
        // drawText takes the baseline, so adding capHeight puts the tops of capitals
        // kBetGridTextTop pixels below the cell's top.
        painter->drawText(QPoint(left, option.rect.top() + kBetGridTextTop + metrics.capHeight()), text);
        painter->restore();
    }
};

QFont betGridFont() { return displayFontOfPixels(kBetGridFontPixels, true); }

// Gives the colour as style sheet text; Rgb{255,190,190} gives "rgb(255,190,190)".
QString rgbText(Rgb colour) { return QStringLiteral("rgb(%1,%2,%3)").arg(colour.r).arg(colour.g).arg(colour.b); }

} // namespace

BetGridView::BetGridView(BetType type, QWidget* parent)
    : QTableView(parent), type_(type), model_(new BetGridModel(type, this)) {
    setModel(model_);
    setItemDelegate(new BetCellDelegate(this));
    setFont(betGridFont());
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet("QTableView { background-color: " + rgbText(kBetGridBackground) + "; }");
    setMouseTracking(true);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kBetGridRowHeight);
    verticalHeader()->setDefaultSectionSize(kBetGridRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* header = horizontalHeader();
    header->setFont(betGridFont());
    header->setFixedHeight(kBetGridRowHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(0);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setCursor(Qt::PointingHandCursor);
    header->setStyleSheet("QHeaderView::section { background-color: " + rgbText(kBetHeaderBackground) +
                          "; color: black; border: 0px; border-right: 1px solid gray; padding: 0px; }");
    const auto columns = betColumns(type);
    for (size_t c = 0; c < columns.size(); ++c) {
        // A column whose width is kHiddenColumn is hidden rather than drawn at that width.
        setColumnWidth(int(c), columns[c].width);
        setColumnHidden(int(c), columns[c].width == kHiddenColumn);
    }

    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Model rows are turned back into list rows before the callback, so callers number rows as
        // the BetList does.
        if (onClick) onClick(index.row() + 1, index.column());
    });
    connect(header, &QHeaderView::sectionPressed, this, [this](int column) {
        if (onHeaderPress) onHeaderPress(column);
    });
}

BetGridView::~BetGridView() = default;

// A list that was never built (no header row) or is of another type shows as an empty grid.
void BetGridView::showList(const BetList& list, std::string_view payoutRecord) {
    const bool fits = list.type == type_ && !list.rows.empty();
    model_->setList(fits ? list : emptyBetList(type_), payoutRecord);
}

void BetGridView::mouseMoveEvent(QMouseEvent* event) {
    // The pointing hand shows over column 0 only; columnAt returns -1 outside every column, which
    // gets the arrow. The base handler still runs.
    viewport()->setCursor(columnAt(event->position().toPoint().x()) == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTableView::mouseMoveEvent(event);
}

} // namespace zefa
