/*
 * Builds one group box per bet type in kBetTypes, each with a heading row and a fixed set of
 * three-label result lines, then fills those labels from a ResultsPage. The constructor keeps
 * every line's labels in labels_, indexed by the bet type's value, so showResults can write texts
 * straight into them without searching the widgets. How many lines a box gets is fixed at
 * construction from the payout record's block for that type. showResults blanks any line the page
 * does not supply, so a page with fewer results leaves no stale text behind.
 */
#include "ui/ResultsPageView.h"

#include "analysis/PayoutSummary.h"
#include "jvdata/HrRecord.h"
#include "ui/DisplayFonts.h"
#include "ui/QtText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace zefa {
namespace {

// Point size for every label in the view; the headings use the bold variant of the same size.
constexpr int kTextSize = 9;
// Boxes are placed by bet type index and wrap after four columns, so index 5 lands in row 1,
// column 1.
constexpr int kBoxesPerRow = 4;
// Combination, popularity and payout side by side, the texts right-aligned in their fixed widths.
constexpr std::array<int, 3> kLineWidths{70, 30, 70};
// The headings of the three columns, after the payout record's fields; win and place name a horse.
constexpr std::array<std::string_view, 3> kHorseHeadings{"馬番", "人気", "払戻金"};
constexpr std::array<std::string_view, 3> kComboHeadings{"組番", "人気", "払戻金"};

// Only win and place pay on a single horse, so only these two get the horse-number heading.
bool namesAHorse(BetType type) { return type == BetType::Win || type == BetType::Place; }

} // namespace

ResultsPageView::ResultsPageView(QWidget* parent) : QWidget(parent) {
    auto* boxes = new QGridLayout(this);
    for (const BetTypeRow& type : kBetTypes) {
        auto* box = new QGroupBox(qtText(type.name));
        auto* lines = new QGridLayout(box);
        lines->setVerticalSpacing(1);
        // The line count comes from the payout record's entry count for this type's block, so the
        // label set never changes after construction.
        const int count = HrRecord::entries(HrRecord::PayoutBlock(int(type.type)));
        const auto& headings = namesAHorse(type.type) ? kHorseHeadings : kComboHeadings;
        for (int c = 0; c < 3; ++c) {
            auto* heading = new QLabel(qtText(headings[size_t(c)]));
            heading->setFont(displayFont(kTextSize, true));
            heading->setFixedWidth(kLineWidths[size_t(c)]);
            heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lines->addWidget(heading, 0, c);
        }
        // Result lines start at grid row 1, below the heading row.
        for (int n = 0; n < count; ++n) {
            std::array<QLabel*, 3> line{};
            for (int c = 0; c < 3; ++c) {
                line[size_t(c)] = new QLabel;
                line[size_t(c)]->setFont(displayFont(kTextSize));
                // Plain text keeps payout and combination texts from being read as rich-text
                // markup.
                line[size_t(c)]->setTextFormat(Qt::PlainText);
                line[size_t(c)]->setFixedWidth(kLineWidths[size_t(c)]);
                line[size_t(c)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                lines->addWidget(line[size_t(c)], n + 1, c);
            }
            // Lines are stored under the bet type value, the same index showResults reads them by.
            labels_[size_t(type.type)].push_back(line);
        }
        // The stretch row after the last line and the stretch column after the three label columns
        // take the spare space, so the lines stay packed at the top left; kLineWidths.size() is 3,
        // so column 3 is the one that stretches.
        lines->setRowStretch(count + 1, 1);
        lines->setColumnStretch(int(kLineWidths.size()), 1);
        const int index = int(type.type);
        boxes->addWidget(box, index / kBoxesPerRow, index % kBoxesPerRow);
    }
    // Row 2 of the outer grid takes the spare height.
    boxes->setRowStretch(2, 1);
}

void ResultsPageView::showResults(const ResultsPage& page) {
    for (const BetTypeRow& type : kBetTypes) {
        const auto& shown = page.lines[size_t(type.type)];
        auto& labels = labels_[size_t(type.type)];
        for (size_t n = 0; n < labels.size(); ++n) {
            // Lines past the page's results get a default ResultLine, which clears the texts left
            // over from an earlier page.
            const ResultLine line = n < shown.size() ? shown[n] : ResultLine{};
            labels[n][0]->setText(qtText(line.combination));
            labels[n][1]->setText(qtText(line.popularity));
            labels[n][2]->setText(qtText(line.payout));
        }
    }
}

} // namespace zefa
