/*
 * Shows the entry grid: filter buttons for surface and distance above a table whose row 0 holds
 * captions and whose other rows each point at the EntryCells of one grid row. showGrid keeps the
 * builder and calls refill, which builds the grid for the checked filters and remakes every item;
 * each filter click runs refill again. The items store addresses into grid_, so grid_ is only
 * replaced in refill, which remakes the items at once. Presses on the table's viewport go through
 * eventFilter, which reports the pressed runner and opens its menu on a right click.
 */
#include "ui/EntryGridView.h"

#include "display/DisplayColours.h"
#include "display/TextContrast.h"
#include "ui/DisplayFonts.h"
#include "ui/QtText.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace zefa {
namespace {

// The item holds the cell's address, not a copy, so it is valid only until refill next replaces
// grid_.
constexpr int kCellRole = Qt::UserRole + 1; // the EntryCell of a data cell, by its address
constexpr int kPadding = 2;
constexpr int kTextInset = 1; // texts placed by pixel keep one pixel off the grid line
constexpr int kCaptionSize = 8;

// Paints an EntryCell: its background, its texts where the model places them, its separator.
class EntryCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Caption items carry no kCellRole, so the pointer is null and they are painted the
        // default way with their own font and background.
        const auto* cell = static_cast<const EntryCell*>(index.data(kCellRole).value<const void*>());
        if (!cell) return QStyledItemDelegate::paint(painter, option, index);
        const QRect rect = option.rect;
        painter->save();
        painter->setClipRect(rect); // a long text never runs into the next cell
        painter->fillRect(rect, qtColour(cell->background));
        const int lineHeight = rect.height() / kEntryLines;
        for (const EntryText& text : cell->texts) {
            painter->setFont(displayFont(text.pointSize, text.bold));
            // The pen comes from readableTextColour given both the text's colour and the cell's
            // background, so it may differ from text.colour.
            painter->setPen(qtColour(readableTextColour(text.colour, cell->background)));
            const QString shown = qtText(text.text);
            // A centred text ignores its line and x and is placed in the middle of the whole cell.
            if (text.placement == Placement::Centre) {
                painter->drawText(rect, Qt::AlignCenter, shown);
                continue;
            }
            const QRect line(rect.left() + kPadding, rect.top() + (text.line - 1) * lineHeight, rect.width() - 2 * kPadding,
                             lineHeight);
            QRect place = line;
            if (text.placement == Placement::Left) {
                // At its pixel from the cell's edge, as the layout places it; pulled left where the
                // font runs wider, so that the end of a line (rest days, last 3F) is never cut off.
                const int width = painter->fontMetrics().horizontalAdvance(shown);
                // With the cell from 100 to 199, x 10 and a text 95 wide, min(111, 104) gives 104;
                // a text 120 wide gives 79, raised to 100, and the clip cuts its end.
                place.setLeft(std::max(rect.left(), std::min(rect.left() + kTextInset + text.x, rect.right() - width)));
            }
            // Here x is a distance back from the cell's right edge; the place keeps the line's
            // right side, kPadding inside the cell.
            if (text.placement == Placement::FromRight) place.setLeft(rect.right() - text.x);
            const Qt::Alignment horizontal = text.placement == Placement::RightEdge ? Qt::AlignRight : Qt::AlignLeft;
            // TextDontClip lets a text run past its place; the clip set above still stops it at
            // the cell's edge.
            painter->drawText(place, horizontal | Qt::AlignVCenter | Qt::TextDontClip, shown);
        }
        if (cell->separator) {
            painter->setPen(Qt::black);
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        }
        painter->restore();
    }
};

// Each button's id is its caption's index, and the first starts checked, so there must be at least
// one caption.
QButtonGroup* filterButtons(QWidget* owner, QHBoxLayout* layout, std::span<const std::string_view> captions) {
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < int(captions.size()); ++i) {
        auto* button = new QToolButton;
        button->setText(qtText(captions[size_t(i)]));
        button->setCheckable(true);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    group->button(0)->setChecked(true);
    return group;
}

} // namespace

EntryGridView::EntryGridView(QWidget* parent) : QWidget(parent) {
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(qtText("馬場選択")));
    // filters() casts the checked ids straight to SurfaceFilter and DistanceFilter, so the
    // captions' order must follow those enums.
    surfaceButtons_ = filterButtons(this, filters, kSurfaceFilterCaptions);
    filters->addWidget(new QLabel(qtText("距離選択")));
    distanceButtons_ = filterButtons(this, filters, kDistanceFilterCaptions);
    filters->addStretch(1);
    for (QButtonGroup* group : {surfaceButtons_, distanceButtons_})
        connect(group, &QButtonGroup::idClicked, this, [this] { refill(); });
    auto* filterPanel = new QFrame;
    filterPanel->setObjectName("FilterPanel");
    filterPanel->setLayout(filters);

    table_ = new QTableWidget(this);
    table_->setObjectName("StringGrid2");
    table_->setItemDelegate(new EntryCellDelegate(table_));
    table_->setShowGrid(true);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    // A minimum of 1 lets kEntryRowHeight be smaller than the style's usual row height.
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setDefaultSectionSize(kEntryRowHeight);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setColumnCount(kEntryColumns);
    for (int c = 0; c < kEntryColumns; ++c) {
        table_->setColumnWidth(c, kEntryWidths[size_t(c)]);
        table_->setColumnHidden(c, kEntryWidths[size_t(c)] == 0);
    }
    // Mouse presses land on the viewport, not the table, so the filter watches the viewport.
    table_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(filterPanel);
    layout->addWidget(table_, 1);
}

EntryFilters EntryGridView::filters() const {
    return {SurfaceFilter(surfaceButtons_->checkedId()), DistanceFilter(distanceButtons_->checkedId())};
}

void EntryGridView::showGrid(Builder build) {
    build_ = std::move(build);
    refill();
}

void EntryGridView::refill() {
    grid_ = build_ ? build_(filters()) : EntryGrid{};
    table_->clearContents();
    // One extra row for the captions: grid row r is table row r + 1.
    table_->setRowCount(int(grid_.rows.size()) + 1);
    table_->setRowHeight(0, kEntryHeaderHeight);
    for (int c = 0; c < kEntryColumns; ++c) {
        auto* caption = new QTableWidgetItem(qtText(kEntryCaptions[size_t(c)]));
        caption->setFont(displayFont(kCaptionSize));
        caption->setTextAlignment(Qt::AlignCenter);
        caption->setBackground(qtColour(colour::kHeaderGreen));
        table_->setItem(0, c, caption);
    }
    for (int r = 0; r < int(grid_.rows.size()); ++r) {
        for (int c = 0; c < kEntryColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setData(kCellRole, QVariant::fromValue(static_cast<const void*>(&grid_.rows[size_t(r)].cells[size_t(c)])));
            table_->setItem(r + 1, c, item);
        }
    }
}

bool EntryGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_->viewport() || event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // rowAt gives -1 below the last row; that and the caption row 0 are passed to the table
    // unchanged.
    const int row = table_->rowAt(int(mouse->position().y()));
    if (row < 1 || row > int(grid_.rows.size())) return false;
    // Copied, so the menu's handlers keep their own runner.
    const RunnerPopup runner = grid_.rows[size_t(row - 1)].popup;
    emit runnerPressed(runner);
    // Any other button only reports the runner and lets the table handle the press too.
    if (mouse->button() != Qt::RightButton) return false;
    QMenu menu(this);
    menu.setObjectName("PopupMenu1");
    // The menu reads Track, a separator, then Horse, Jockey and Trainer, each captioned by the
    // runner's own text.
    const std::pair<RunnerMenuItem, const std::string*> items[] = {
        {RunnerMenuItem::Track, &runner.R1}, {RunnerMenuItem::Horse, &runner.UmaMenu},
        {RunnerMenuItem::Jockey, &runner.KishuMenu}, {RunnerMenuItem::Trainer, &runner.ChokMenu}};
    for (const auto& [choice, caption] : items) {
        QAction* action = menu.addAction(qtText(*caption));
        connect(action, &QAction::triggered, this, [this, choice, runner] { emit runnerMenuChosen(choice, runner); });
        if (choice == RunnerMenuItem::Track) menu.addSeparator();
    }
    // exec blocks until the menu closes; a chosen action emits runnerMenuChosen inside it, and the
    // right press is then consumed.
    menu.exec(mouse->globalPosition().toPoint());
    return true;
}

} // namespace zefa
