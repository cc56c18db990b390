/*
 * Builds the bet page from the amount box, the distribution radio group and the vote button, a
 * grid of summary labels for each bet type, and a tab with a BetGridView for each bet type. Each
 * user action runs a command on the session through runCommand and then repaints from the
 * session's bet lists. The session holds the state, namely kaimeAmount, haibunSet and betLists,
 * and refresh copies it into the widgets. Tabs, summary rows and grids_ are all indexed by
 * BetType, so a tab index is also a BetType index only while kBetTabs keeps BetType order.
 */
#include "ui/BetPage.h"

#include "app/BetCommands.h"
#include "app/CommandBoundary.h"
#include "app/UserPort.h"
#include "app/Session.h"
#include "app/VotingFile.h"
#include "bets/FundDistribution.h"
#include "ui/BetGridView.h"
#include "ui/DisplayFonts.h"
#include "ui/QtText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string_view>

namespace zefa {
namespace {

// One tab: its bet type, its caption and the object name its grid is given.
struct BetTab {
    BetType type;
    std::string_view caption;
    const char* grid;
};

// By BetType order, which is also the order of the tabs.
constexpr std::array<BetTab, 8> kBetTabs{{
    {BetType::Win, "単勝", "StringGrid3"},
    {BetType::Place, "複勝", "StringGrid5"},
    {BetType::BracketQuinella, "枠連", "StringGrid28"},
    {BetType::Quinella, "馬連", "StringGrid30"},
    {BetType::Wide, "ワイド", "StringGrid31"},
    {BetType::Exacta, "馬単", "StringGrid32"},
    {BetType::Trio, "三連複", "StringGrid33"},
    {BetType::Trifecta, "三連単", "StringGrid34"},
}};

// The summary labels' names after the bet type's prefix, by SummaryLabel order.
constexpr std::array<const char*, kSummaryLabels> kSummaryNames{"Tensu", "TohyoKingaku", "YosoKaishuritsu",
                                                                "KaishuKingaku", "ShobuKitaido"};

// The distribution items are laid out in this many columns.
constexpr int kHaibunColumns = 2;
constexpr int kAmountDigits = 6;
constexpr int kSummaryLabelWidth = 70;
constexpr Rgb kRefusedAmountBackground{255, 190, 190}; // an amount box whose text gives no stakes

// The Window colour shows only because buildSummary turns on autoFillBackground for every summary
// label.
void paintLabel(QLabel* label, const BetLabel& content, Rgb background) {
    label->setText(qtText(content.text));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, qtColour(background));
    palette.setColor(QPalette::WindowText, qtColour(content.colour));
    label->setPalette(palette);
}

} // namespace

BetPage::BetPage(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    auto* top = new QHBoxLayout;
    top->addWidget(buildControls());
    top->addWidget(buildSummary());
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(buildGrids(), 1);
    // refresh must come after the builds, because it reads the amount box, the radio group and the
    // grids they create.
    refresh();
}

QWidget* BetPage::buildControls() {
    auto* amount = new QHBoxLayout;
    amount->addWidget(new QLabel(qtText("入力投票金額")));
    SaNumEditExC1 = new QLineEdit;
    SaNumEditExC1->setObjectName("SaNumEditExC1");
    SaNumEditExC1->setMaxLength(kAmountDigits);
    // Allows only up to kAmountDigits digits, so the text is either empty or a whole number; an
    // empty text still reaches the command and markAmount.
    SaNumEditExC1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kAmountDigits)), this));
    SaNumEditExC1->setAlignment(Qt::AlignRight);
    SaNumEditExC1->setFixedWidth(70);
    // textEdited is not sent by setText, so refresh showing the session's amount runs no command.
    connect(SaNumEditExC1, &QLineEdit::textEdited, this, [this](const QString& text) {
        runCommand(session_.port, [&] { saNumEditExC1Change(session_, coreText(text)); });
        // Marks the box after the command has run, telling the status label, then shows all eight
        // lists again, not only the showing tab.
        markAmount(true);
        showLists();
    });
    amount->addWidget(SaNumEditExC1);
    amount->addWidget(new QLabel(qtText("円")));

    auto* group = new QGroupBox(qtText("資金配分"));
    group->setObjectName("RadioGroup1");
    auto* items = new QGridLayout(group);
    items->setContentsMargins(4, 2, 4, 2);
    RadioGroup1 = new QButtonGroup(this);
    // Items run down the first column, then the second.
    const int perColumn = (int(kDistributionCaptions.size()) + kHaibunColumns - 1) / kHaibunColumns;
    for (int i = 0; i < int(kDistributionCaptions.size()); ++i) {
        auto* item = new QRadioButton(qtText(kDistributionCaptions[size_t(i)]));
        // The button id is the item's index, which is the mode sent to radioGroup1Click and the id
        // refresh checks through session_.haibunSet.
        RadioGroup1->addButton(item, i);
        items->addWidget(item, i % perColumn, i / perColumn);
    }
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int mode) {
        runCommand(session_.port, [&] { radioGroup1Click(session_, mode); });
        showLists();
    });

    auto* vote = new QPushButton(qtText("ZPC2投票"));
    vote->setObjectName("TohyoCSVBtn");
    vote->setToolTip(qtText("ZPC投票プラグイン２経由で投票します"));
    vote->setStatusTip(vote->toolTip());
    connect(vote, &QPushButton::clicked, this, [this] {
        const int tab = PageControl4->currentIndex();
        // currentIndex is -1 when there are no tabs; otherwise it indexes kBetTabs and picks the
        // showing tab's bet type.
        if (tab < 0) return;
        runCommand(session_.port, [&] { tohyoCSVBtnClick(session_, kBetTabs[size_t(tab)].type); });
    });

    auto* controls = new QVBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addLayout(amount);
    controls->addWidget(group);
    controls->addWidget(vote);
    controls->addStretch(1);
    auto* result = new QWidget;
    result->setLayout(controls);
    return result;
}

QWidget* BetPage::buildSummary() {
    auto* labels = new QGridLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setHorizontalSpacing(2);
    labels->setVerticalSpacing(1);
    for (size_t c = 0; c < kSummaryLabels; ++c)
        labels->addWidget(new QLabel(qtText(kSummaryCaptions[c])), 0, int(c) + 1, Qt::AlignCenter);
    for (const BetTab& tab : kBetTabs) {
        // Each bet type's row sits below the caption row, in BetType order.
        const int row = int(tab.type) + 1;
        labels->addWidget(new QLabel(qtText(tab.caption)), row, 0);
        for (size_t c = 0; c < kSummaryLabels; ++c) {
            auto* label = new QLabel;
            // prefix is a string_view, so it is passed with its size rather than read up to a
            // terminating zero.
            label->setObjectName(QString::fromLatin1(betTypeRow(tab.type).prefix.data(),
                                                     qsizetype(betTypeRow(tab.type).prefix.size())) +
                                 kSummaryNames[c]);
            label->setAutoFillBackground(true);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setMinimumWidth(kSummaryLabelWidth);
            // paintSummary reaches the labels through summary_; the layout owns them.
            summary_[size_t(tab.type)][c] = label;
            labels->addWidget(label, row, int(c) + 1);
        }
    }
    auto* result = new QWidget;
    result->setLayout(labels);
    return result;
}

QTabWidget* BetPage::buildGrids() {
    PageControl4 = new QTabWidget;
    PageControl4->setObjectName("PageControl4");
    for (const BetTab& tab : kBetTabs) {
        auto* grid = new BetGridView(tab.type);
        grid->setObjectName(tab.grid);
        const BetType type = tab.type;
        // type is captured by value, so each grid's callbacks send their own bet type.
        grid->onClick = [this, type](int row, int column) {
            runCommand(session_.port, [&] { betGridClick(session_, type, row, column); });
            // A cell click repaints its grid and the summary labels; a header press repaints only
            // the grid.
            showList(type);
            paintSummary();
        };
        grid->onHeaderPress = [this, type](int column) {
            runCommand(session_.port, [&] { betGridHeaderClick(session_, type, column); });
            showList(type);
        };
        grids_[size_t(type)] = grid;
        PageControl4->addTab(grid, qtText(tab.caption));
    }
    // Repaints the summary so the row of the newly showing tab gets the active background.
    connect(PageControl4, &QTabWidget::currentChanged, this, [this] { paintSummary(); }); // PageControl4Change
    return PageControl4;
}

void BetPage::markAmount(bool tell) {
    const QString text = SaNumEditExC1->text();
    const bool taken = amountTaken(coreText(text));
    const bool wasRefused = SaNumEditExC1->property("refused").toBool();
    SaNumEditExC1->setProperty("refused", !taken);
    SaNumEditExC1->setStyleSheet(taken ? QString() : backgroundStyle(kRefusedAmountBackground));
    // The status changes only when telling and the amount is refused now or was refused before: a
    // refused amount sets the message, and an accepted amount after a refused one clears it. An
    // accepted amount after an accepted one leaves the status as it was.
    if (!tell || (taken && !wasRefused)) return;
    session_.port.setStatus(taken ? std::string()
                                  : "入力投票金額「" + coreText(text) + "」は使えません（" + std::to_string(kStakeUnit) +
                                        "円以上）。購入額は前の金額のままです。");
}

void BetPage::refresh() {
    const QString amount = QString::number(session_.kaimeAmount);
    // setText is called only when the text differs, so an equal text is left as the user typed it.
    if (SaNumEditExC1->text() != amount) SaNumEditExC1->setText(amount);
    markAmount(false);
    // button returns null for an id no item has, and then no item's check changes.
    if (QAbstractButton* item = RadioGroup1->button(session_.haibunSet)) item->setChecked(true);
    showLists();
}

void BetPage::showLists() {
    for (const BetTab& tab : kBetTabs) showList(tab.type);
    paintSummary();
}

void BetPage::showList(BetType type) {
    // The payout record goes to every grid, which marks the rows it pays.
    grids_[size_t(type)]->showList(session_.betLists[size_t(type)], payoutOnShow(session_));
}

void BetPage::paintSummary() {
    const int showing = PageControl4->currentIndex();
    for (const BetTab& tab : kBetTabs) {
        // A tab index is compared with the BetType index, which matches while tabs follow BetType
        // order; -1 matches no type.
        const Rgb background = int(tab.type) == showing ? kSummaryLabelActiveBackground : kSummaryLabelBackground;
        const auto& labels = session_.betLists[size_t(tab.type)].labels;
        for (size_t c = 0; c < kSummaryLabels; ++c) paintLabel(summary_[size_t(tab.type)][c], labels[c], background);
    }
}

} // namespace zefa
