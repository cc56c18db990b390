/*
 * Builds the options dialog from the core's table of option controls. Each tab holds the controls
 * whose page number matches, laid out by kind as spin boxes, paired high and low boxes, check
 * boxes, combo boxes, radio groups or one checked venue list. Every edit calls change, which sends
 * the value to the OptionsForm inside runCommand and then calls showValues, so each control ends
 * up showing what the core kept rather than what was typed. showValues runs the stored showers
 * with showing_ set, so the signals their setters raise are not echoed back as changes. OK and
 * Cancel also go through the core, and the destructor saves the window's position.
 */
#include "ui/TOzGetTimeForm.h"

#include "app/CommandBoundary.h"
#include "app/ScreenFit.h"
#include "app/Session.h"
#include "jvdata/Clock.h"
#include "ui/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zefa {
namespace {

// Minimum width in pixels given to every spin box that spinBox makes.
constexpr int kNumberWidth = 90;
constexpr int kListMargin = 24; // beside the longest venue name, room for its check box
// Gap in pixels around each venue list item; the list's fixed height counts it twice per row.
constexpr int kListSpacing = 2;

// Makes a right-aligned spin box over lowest..highest. Its object name is the option key, or the
// key with a .hour, .minute, .year or .month suffix for paired boxes.
QSpinBox* spinBox(const QString& name, int lowest, int highest, int step = 1) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(lowest, highest);
    box->setSingleStep(step);
    box->setMinimumWidth(kNumberWidth);
    box->setAlignment(Qt::AlignRight);
    // A number reaches the core when typed to its end, not digit by digit.
    box->setKeyboardTracking(false);
    return box;
}

// The button does not become the default when it has focus, so pressing Enter goes to the dialog's
// default button rather than clicking a preset or venue button.
QPushButton* pushButton(std::string_view caption) {
    auto* button = new QPushButton(qtText(caption));
    button->setAutoDefault(false);
    return button;
}

// A line of widgets and texts, ending in free space.
QWidget* line(std::initializer_list<QWidget*> widgets) {
    // The trailing stretch stays the last layout item; callers that add to the line later insert
    // at count() - 1 to keep it last.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    layout->addStretch(1);
    return row;
}

QLabel* text(std::string_view caption) { return new QLabel(qtText(caption)); }

} // namespace

// Only pages not marked hidden get a tab, so tab indices can differ from page numbers, and
// shownFirst translates form_.firstPage() into a tab index. For example, pages 0 to 3 with page 1
// hidden and a first page of 2 give tabs for pages 0, 2 and 3, and current index 1. If the first
// page is hidden, tab 0 is shown.
TOzGetTimeForm::TOzGetTimeForm(Session& session, std::string_view opener, QWidget* parent)
    : QDialog(parent), session_(session), form_(session, opener) {
    setWindowTitle(qtText(kOptionsFormCaption));
    setModal(true);

    PageControl = new QTabWidget;
    PageControl->setObjectName("PageControl");
    // Every page's tab in sight at once, its caption whole.
    PageControl->setUsesScrollButtons(false);
    PageControl->setElideMode(Qt::ElideNone);
    // Hidden pages are not offered; the core keeps their values all the same.
    const auto pages = optionPages();
    int shownFirst = 0;
    for (int page = 0; page < int(pages.size()); ++page) {
        if (pages[size_t(page)].hidden) continue;
        if (page == form_.firstPage()) shownFirst = PageControl->count();
        PageControl->addTab(buildPage(page), qtText(pages[size_t(page)].caption));
    }
    PageControl->setCurrentIndex(shownFirst);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TOzGetTimeForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TOzGetTimeForm::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addWidget(buttons);

    // showValues has to follow page building because it fills the controls just made, and showing_
    // keeps their signals from reaching the core. Sizing and placing come last, so placeOnScreen
    // works with the dialog's final width and height.
    showValues();
    adjustSize();
    placeOnScreen();
}

TOzGetTimeForm::~TOzGetTimeForm() {
    // The position is saved however the dialog closed, whether by OK or by Cancel.
    runCommand(session_.port, [&] { saveOptionsFormPlace(session_, {y(), x()}); });
}

// Walks the whole control table and takes this page's controls in table order. Labelled number and
// time rows collect in one QFormLayout until a check box, radio group or venue item breaks the run
// by clearing rows; the next labelled row then opens a new form layout below. checkLine remembers
// the last check box's line so that a following sameLine combo can join it.
QWidget* TOzGetTimeForm::buildPage(int page) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    QFormLayout* rows = nullptr;      // the current run of labelled rows
    QHBoxLayout* checkLine = nullptr; // the line of the last check box
    QListWidget* venues = nullptr;
    // Opens a new form layout only when a labelled row needs one, after a break or at the top of
    // the page.
    const auto formRows = [&] {
        if (!rows) layout->addLayout(rows = new QFormLayout);
        return rows;
    };

    const auto controls = optionControls();
    // The clock's year is read once per page and handed to every optionRange call.
    const int thisYear = session_.clock.now().year;
    for (size_t i = 0; i < controls.size(); ++i) {
        const OptionControl& control = controls[i];
        if (control.page != page) continue;
        const QString name = qtText(optionKey(control));
        const SettingRange range = optionRange(control, thisYear);
        switch (control.kind) {
        case OptionKind::Number: {
            // Any amount down to 0 may be typed; the core raises what is below the range (50 yen to 100).
            QSpinBox* box = spinBox(name, std::min(range.lowest, 0), range.highest, control.step);
            // The table index i identifies the control to the core; the lambda captures the index,
            // not the widget's state.
            connect(box, &QSpinBox::valueChanged, this, [this, i](int value) { change(i, value); });
            // Showers are pushed in table order as the controls are made, and showValues replays
            // all of them.
            showers_.push_back([this, box, i] { box->setValue(form_.value(i)); });
            formRows()->addRow(text(control.caption), line({box, text(control.after)}));
            break;
        }
        case OptionKind::Time:
        case OptionKind::YearMonth: {
            const bool time = control.kind == OptionKind::Time;
            // A time or year-month value is one integer split by kOptionPairBase: the high box
            // holds the quotient and the low box the remainder, both for the range ends and for
            // the value. With base B, a value v shows as v / B and v % B.
            QSpinBox* high = spinBox(name + (time ? ".hour" : ".year"), range.lowest / kOptionPairBase, range.highest / kOptionPairBase);
            QSpinBox* low = spinBox(name + (time ? ".minute" : ".month"), range.lowest % kOptionPairBase, range.highest % kOptionPairBase);
            // Either box sends the recombined whole value, reading the other box's current value.
            for (QSpinBox* box : {high, low})
                connect(box, &QSpinBox::valueChanged, this,
                        [this, i, high, low] { change(i, high->value() * kOptionPairBase + low->value()); });
            // Setting the high box first raises a change that carries the old low part, but
            // showing_ is set during showValues, so neither half reaches the core.
            showers_.push_back([this, high, low, i] {
                high->setValue(form_.value(i) / kOptionPairBase);
                low->setValue(form_.value(i) % kOptionPairBase);
            });
            QWidget* row = line({high, text(time ? "時" : "年"), low, text(time ? "分" : "月")});
            // Only time rows get the morning preset buttons, and each is inserted before the row's
            // trailing stretch.
            if (time)
                for (const MorningPreset& preset : morningPresets()) {
                    QPushButton* button = pushButton(preset.caption);
                    // A preset goes to the core through presetMorningTime rather than change, and
                    // then showValues shows whatever the core kept.
                    connect(button, &QPushButton::clicked, this, [this, hhmm = preset.hhmm] {
                        runCommand(session_.port, [&] { form_.presetMorningTime(hhmm); });
                        showValues();
                    });
                    static_cast<QHBoxLayout*>(row->layout())->insertWidget(row->layout()->count() - 1, button);
                }
            formRows()->addRow(text(control.caption), row);
            break;
        }
        case OptionKind::Check: {
            // A check box ends the current form-layout run and starts a line of its own, kept in
            // checkLine for a following sameLine combo.
            rows = nullptr;
            auto* box = new QCheckBox(qtText(control.caption));
            box->setObjectName(name);
            connect(box, &QCheckBox::toggled, this, [this, i](bool checked) { change(i, checked ? 1 : 0); });
            showers_.push_back([this, box, i] { box->setChecked(form_.value(i) != 0); });
            checkLine = new QHBoxLayout;
            checkLine->addWidget(box);
            checkLine->addStretch(1);
            layout->addLayout(checkLine);
            break;
        }
        case OptionKind::Combo: {
            auto* box = new QComboBox;
            box->setObjectName(name);
            for (const std::string_view item : control.items) box->addItem(qtText(item));
            // The combo reports its item position, so the core's value is 0 for the first item.
            connect(box, &QComboBox::currentIndexChanged, this, [this, i](int index) { change(i, index); });
            showers_.push_back([this, box, i] { box->setCurrentIndex(form_.value(i)); });
            // On the line of its check box, before the free space that ends the line.
            if (!control.sameLine || !checkLine) {
                // This new line holds only the stretch, and the combo goes in front of it.
                checkLine = new QHBoxLayout;
                checkLine->addStretch(1);
                layout->addLayout(checkLine);
            }
            // Each insert goes before the last item, the stretch, so the combo and then its
            // trailing text stay in order ahead of the free space.
            checkLine->insertWidget(checkLine->count() - 1, box);
            checkLine->insertWidget(checkLine->count() - 1, text(control.after));
            break;
        }
        case OptionKind::Radio: {
            rows = nullptr;
            auto* group = new QGroupBox(qtText(control.caption));
            group->setObjectName(name);
            // Button ids are item positions: the id toggled on is the value sent, and the value
            // shown picks the button with that id.
            auto* choices = new QButtonGroup(group);
            auto* groupLayout = new QVBoxLayout(group);
            for (size_t item = 0; item < control.items.size(); ++item) {
                auto* button = new QRadioButton(qtText(control.items[item]));
                choices->addButton(button, int(item));
                groupLayout->addWidget(button);
            }
            // idToggled fires for the button turning off as well as for the one turning on; only
            // the one turned on is reported.
            connect(choices, &QButtonGroup::idToggled, this, [this, i](int id, bool on) {
                if (on) change(i, id);
            });
            // Checking one button of the exclusive group unchecks the others.
            showers_.push_back([this, choices, i] { choices->button(form_.value(i))->setChecked(true); });
            layout->addWidget(group);
            break;
        }
        case OptionKind::VenueCheck: {
            rows = nullptr;
            // All venue controls of a page share one list, made together with its select-all and
            // clear-all buttons at the first venue control.
            if (!venues) {
                venues = new QListWidget;
                venues->setObjectName("VenueList");
                QPushButton* all = pushButton("全選択");
                QPushButton* none = pushButton("全クリア");
                // Both buttons run the same core command, with opposite flags.
                for (auto [button, checked] : {std::pair{all, true}, std::pair{none, false}})
                    connect(button, &QPushButton::clicked, this, [this, checked] {
                        runCommand(session_.port, [&] { form_.checkAllVenues(checked); });
                        showValues();
                    });
                auto* venueLine = new QHBoxLayout;
                venueLine->addWidget(venues);
                auto* venueButtons = new QVBoxLayout;
                venueButtons->addWidget(all);
                venueButtons->addWidget(none);
                venueButtons->addStretch(1);
                venueLine->addLayout(venueButtons);
                venueLine->addStretch(1);
                layout->addLayout(venueLine);
            }
            auto* item = new QListWidgetItem(qtText(control.caption), venues);
            // The item can be checked but not selected. Its table index is stored under UserRole
            // so the shared itemChanged handler knows which control it is.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setData(Qt::UserRole, int(i));
            showers_.push_back([this, item, i] { item->setCheckState(form_.value(i) != 0 ? Qt::Checked : Qt::Unchecked); });
            break;
        }
        }
    }
    if (venues) {
        // Connected once the items are made: making them reports changes too.
        connect(venues, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            change(size_t(item->data(Qt::UserRole).toInt()), item->checkState() == Qt::Checked ? 1 : 0);
        });
        // The whole list at once, without scrolling.
        const int frame = 2 * venues->frameWidth();
        venues->setSpacing(kListSpacing);
        // The width is the widest item plus both frames and kListMargin. The height is each row's
        // hint plus spacing on both sides, times the item count, plus both frames. For example, a
        // row hint of 20, spacing 2, 10 venues and a frame width of 1 give (20 + 4) * 10 + 2 = 242
        // pixels.
        venues->setFixedSize(venues->sizeHintForColumn(0) + frame + kListMargin,
                             (venues->sizeHintForRow(0) + 2 * kListSpacing) * venues->count() + frame);
    }
    // The closing stretch keeps the page's rows at the top when the tab is taller than its
    // content.
    layout->addStretch(1);
    return widget;
}

// showing_ is true only while the showers run, so every valueChanged, toggled or itemChanged
// signal they trigger returns early in change.
void TOzGetTimeForm::showValues() {
    showing_ = true;
    for (const auto& show : showers_) show();
    showing_ = false;
}

void TOzGetTimeForm::change(size_t control, int value) {
    // Changes raised by showValues itself are dropped here; otherwise each shower would send its
    // value back to the core and call showValues again.
    if (showing_) return;
    runCommand(session_.port, [&] { form_.change(control, value); });
    // Every control is reset to the core's values, so a value the core altered shows at once.
    showValues();
}

void TOzGetTimeForm::accept() {
    // A save that failed keeps the window open with what the user entered.
    if (runCommand(session_.port, [&] { form_.okClick(); })) QDialog::accept();
}

void TOzGetTimeForm::reject() {
    // Cancel is reported to the core and the dialog closes, whatever runCommand returns.
    runCommand(session_.port, [&] { form_.cancelClick(); });
    QDialog::reject();
}

// Picks the screen that holds the stored top-left point, else the primary screen; when there is no
// screen at all, the stored point is used unchanged. Otherwise placedOnScreen fits the window's
// current size into that screen's available area, and only the resulting position is applied.
void TOzGetTimeForm::placeOnScreen() {
    const OptionsFormPlace stored = readOptionsFormPlace(session_);
    const QScreen* screen = QGuiApplication::screenAt(QPoint(stored.left, stored.top));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return move(stored.left, stored.top);
    const QRect area = screen->availableGeometry();
    const WindowPlacement placed = placedOnScreen({stored.top, stored.left, width(), height()},
                                                  {area.left(), area.top(), area.width(), area.height()}, width(), height());
    move(placed.left, placed.top);
}

} // namespace zefa
