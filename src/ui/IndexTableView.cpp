/*
 * Shows the index table: sort buttons and a copy button above a grid whose row 0 holds the
 * captions and whose other rows come from table_. showTable stores the table and race header,
 * checks the horse-number button and sorts and paints by it. A sort button sorts table_ in place
 * and repaints, so the stored table keeps the order last chosen, and the copy button emits the
 * text of header_ and table_ in that order. Cells whose restLine is set get a blue bar over their
 * left edge from the delegate.
 */
#include "ui/IndexTableView.h"

#include "display/DisplayColours.h"
#include "display/TextContrast.h"
#include "ui/DisplayFonts.h"
#include "ui/QtText.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zefa {
namespace {

// Holds a cell's restLine flag; caption items never set it and read false.
constexpr int kRestLineRole = Qt::UserRole + 1;
constexpr int kRestLineWidth = 3;
constexpr int kTextSize = 8;

// Paints the cell, then the blue line of a run after a long rest.
class RestLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The bar is painted after the default cell, so it lies over both background and text.
        QStyledItemDelegate::paint(painter, option, index);
        if (index.data(kRestLineRole).toBool())
            painter->fillRect(QRect(option.rect.left(), option.rect.top(), kRestLineWidth, option.rect.height()), Qt::blue);
    }
};

// The text colour is readableTextColour of the wanted colour on that background; enabled-only
// flags leave the item neither selectable nor editable.
QTableWidgetItem* item(const QString& text, Rgb background, Rgb colour, bool bold, Qt::Alignment alignment) {
    auto* result = new QTableWidgetItem(text);
    result->setBackground(qtColour(background));
    result->setForeground(qtColour(readableTextColour(colour, background)));
    result->setFont(displayFont(kTextSize, bold));
    result->setTextAlignment(alignment | Qt::AlignVCenter);
    result->setFlags(Qt::ItemIsEnabled);
    return result;
}

} // namespace

IndexTableView::IndexTableView(QWidget* parent) : QWidget(parent) {
    auto* buttons = new QHBoxLayout;
    auto* sortBox = new QGroupBox(qtText("並べ替え"));
    auto* sortLayout = new QHBoxLayout(sortBox);
    sortLayout->setContentsMargins(4, 2, 4, 2);
    sortButtons_ = new QButtonGroup(this);
    for (const IndexSortRow& row : kIndexSorts) {
        auto* button = new QToolButton;
        button->setText(qtText(row.caption));
        button->setCheckable(true);
        // Ids are IndexSort values, so idClicked casts them back; kIndexSorts must hold
        // HorseNumber, which is looked up below.
        sortButtons_->addButton(button, int(row.sort));
        sortLayout->addWidget(button);
    }
    sortButtons_->button(int(IndexSort::HorseNumber))->setChecked(true);
    // idClicked comes only from clicks, so showTable calls sortBy itself after checking a button.
    connect(sortButtons_, &QButtonGroup::idClicked, this, [this](int id) { sortBy(IndexSort(id)); });
    buttons->addWidget(sortBox);

    auto* copy = new QToolButton;
    copy->setObjectName("ClipBtn1");
    copy->setText(qtText("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ"));
    copy->setToolTip(qtText("指数表の内容をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰします"));
    // The copy follows table_ in its current sorted order.
    connect(copy, &QToolButton::clicked, this, [this] { emit copyRequested(qtText(indexTableCopyText(header_, table_))); });
    buttons->addWidget(copy);
    buttons->addStretch(1);

    grid_ = new QTableWidget(this);
    grid_->setObjectName("StringGrid26");
    grid_->setItemDelegate(new RestLineDelegate(grid_));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setDefaultSectionSize(kIndexRowHeight);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setTextElideMode(Qt::ElideNone); // a narrow caption shows what fits, never "…"
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setColumnCount(kIndexColumns);
    for (int c = 0; c < kIndexColumns; ++c) {
        grid_->setColumnWidth(c, kIndexWidths[size_t(c)]);
        grid_->setColumnHidden(c, kIndexWidths[size_t(c)] == 0);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(grid_, 1);
}

void IndexTableView::showTable(const IndexTable& table, const RaceHeader& header) {
    table_ = table;
    header_ = header;
    sortButtons_->button(int(IndexSort::HorseNumber))->setChecked(true);
    sortBy(IndexSort::HorseNumber);
}

// The group is exclusive and starts with horse number checked, so one id is always checked here.
IndexSort IndexTableView::sort() const { return IndexSort(sortButtons_->checkedId()); }

void IndexTableView::sortBy(IndexSort sort) {
    // sortIndexTable reorders table_ itself, so the copy and any later sort start from this order.
    sortIndexTable(table_, sort);
    paint();
}

void IndexTableView::paint() {
    grid_->clearContents();
    // Row 0 holds the captions; table row r is grid row r + 1.
    grid_->setRowCount(int(table_.rows.size()) + 1);
    // The captions' two lines in the display font need a little more than the layout's 28 pixels.
    const int twoLines = 2 * QFontMetrics(displayFont(kTextSize)).lineSpacing() + 2;
    // A line spacing of 14 gives 30 pixels, used whenever kIndexHeaderHeight is less.
    grid_->setRowHeight(0, std::max(kIndexHeaderHeight, twoLines));
    for (int c = 0; c < kIndexColumns; ++c) {
        const IndexCaption& caption = kIndexCaptions[size_t(c)];
        // A caption with no lower text takes one line.
        const QString text = caption.lower.empty() ? qtText(caption.upper) : qtText(caption.upper) + "\n" + qtText(caption.lower);
        grid_->setItem(0, c, item(text, colour::kHeaderGreen, colour::kBlack, false, Qt::AlignHCenter));
    }
    for (int r = 0; r < int(table_.rows.size()); ++r) {
        for (int c = 0; c < kIndexColumns; ++c) {
            const IndexCell& cell = table_.rows[size_t(r)][size_t(c)];
            auto* shown = item(qtText(cell.text), cell.background, cell.colour, cell.bold,
                               cell.alignLeft ? Qt::AlignLeft : Qt::AlignHCenter);
            shown->setData(kRestLineRole, cell.restLine);
            grid_->setItem(r + 1, c, shown);
        }
    }
}

} // namespace zefa
