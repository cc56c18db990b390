#include "ui/RaceInfoPanel.h"

#include "ui/ElidingLabel.h"
#include "ui/QtText.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <string_view>

namespace zefa {
namespace {

struct NamedLabel {
    std::string_view caption;
    const char* name;
};

// The odds records whose announcement times are shown, in the order of the bet types.
constexpr NamedLabel kTimeLabels[] = {
    {"朝単複", "TFWtimeAsaLabel"}, {"単複", "TFWtimeLabel"}, {"馬連", "URtimeLabel"}, {"ワイド", "WDtimeLabel"},
    {"馬単", "UTtimeLabel"},       {"３連複", "SRFtimeLabel"}, {"３連単", "SRTtimeLabel"},
};

// The counts of the rule: partners from the top of the development order, just ahead of the axis,
// just behind it, and by win odds.
constexpr std::string_view kCountCaptions[] = {"上", "前", "後", "人"};
constexpr const char* kEvaluationCounts[] = {"UserSetHup", "UserSetHb4", "UserSetHrr", "UserSetHnn"};
constexpr const char* kPlaceCounts[] = {"UserSetFup", "UserSetFb4", "UserSetFrr", "UserSetFnn"};

constexpr int kTimeWidth = 40;
constexpr int kCountWidth = 14;

QLabel* valueLabel(const char* name, int width) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(width);
    return label;
}

QLabel* caption(std::string_view text) {
    auto* label = new QLabel(qtText(text));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QGridLayout* timeLabels() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    int column = 0;
    for (const NamedLabel& time : kTimeLabels) {
        grid->addWidget(caption(time.caption), 0, column);
        auto* label = valueLabel(time.name, kTimeWidth);
        label->setAutoFillBackground(true);
        grid->addWidget(label, 1, column++);
    }
    return grid;
}

// One row of the rule: a caption, an optional axis-pattern label and four counts.
void addRuleRow(QGridLayout* grid, int row, std::string_view mode, const char* axisLabel, const char* const (&counts)[4]) {
    grid->addWidget(caption(mode), row, 0);
    if (axisLabel) grid->addWidget(valueLabel(axisLabel, 2 * kCountWidth), row, 1);
    for (int i = 0; i < 4; ++i) grid->addWidget(valueLabel(counts[i], kCountWidth), row, 2 + i);
}

QGridLayout* ruleLabels() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(2);
    for (int i = 0; i < 4; ++i) grid->addWidget(caption(kCountCaptions[i]), 0, 2 + i);
    addRuleRow(grid, 1, "評", nullptr, kEvaluationCounts);
    addRuleRow(grid, 2, "複", "UserSetFJikuLabel", kPlaceCounts);
    return grid;
}

} // namespace

QFrame* makeRaceInfoPanel() {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addLayout(timeLabels());
    layout->addSpacing(12);
    auto* keys = new QGridLayout;
    keys->setVerticalSpacing(0);
    keys->addWidget(caption("ユーザー設定"), 0, 0, 1, 3);
    keys->addWidget(valueLabel("DidLabel", 60), 1, 0);
    keys->addWidget(valueLabel("KaisetLabel", 30), 1, 1);
    keys->addWidget(valueLabel("Kohan4RLabel", 30), 1, 2);
    layout->addLayout(keys);
    layout->addLayout(ruleLabels());
    // The rule's comment takes the room that is left, on one line.
    auto* comment = new ElidingLabel;
    comment->setObjectName("CommentLabel");
    comment->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    comment->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(comment, 1);

    auto* panel = new QFrame;
    panel->setObjectName("Panel8");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setLayout(layout);
    return panel;
}

} // namespace zefa
