#include "ui/RaceHeaderView.h"

#include "display/DisplayColours.h"
#include "ui/DisplayFonts.h"
#include "ui/ElidingLabel.h"
#include "ui/QtText.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QString>

namespace zefa {
namespace {

constexpr const char* kHeaderText = "color: white;"; // light text on the panel's dark green or maroon
constexpr int kRaceNumberPoints = 14;
constexpr int kTextRows = 4;

QLabel* named(QLabel* label, const char* name) {
    label->setObjectName(name);
    label->setStyleSheet(kHeaderText);
    return label;
}

// A text of the header: it gives way (elided) when the window is narrow.
QLabel* headerLabel(const char* name) { return named(new ElidingLabel, name); }

// Colours one widget by name only, so that its children keep their own look.
void colourWidget(QWidget& window, const char* name, Rgb colour) {
    auto* widget = window.objectName() == name ? &window : window.findChild<QWidget*>(name);
    if (!widget) return;
    widget->setStyleSheet(QString("#%1 { %2 }").arg(name, backgroundStyle(colour)));
}

} // namespace

void showRaceHeader(QWidget& window, const RaceHeader& header) {
    for (const RaceHeaderLabel& label : kRaceHeaderLabels)
        if (auto* shown = window.findChild<QLabel*>(qtText(label.name))) shown->setText(qtText(header.*label.text));
    colourWidget(window, "TFWtimeAsaLabel", header.TFWtimeAsaColour);
    colourWidget(window, "Panel3", header.Panel3Colour);
}

QFrame* makeRaceHeaderPanel() {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(0);
    // Venue and race number: short texts that always show whole.
    auto* venue = named(new QLabel, "BashoLabel");
    auto* race = named(new QLabel, "RaceLabel");
    race->setStyleSheet(backgroundStyle(colour::kInfoTip)); // the race number stands on an opaque background
    for (QLabel* big : {venue, race}) big->setFont(QFont(big->font().family(), kRaceNumberPoints, QFont::Bold));
    grid->addWidget(venue, 0, 0, kTextRows, 1);
    grid->addWidget(race, 0, 1, kTextRows, 1);
    int row = 0;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) grid->addWidget(headerLabel(name), row++, 2);
    row = 0;
    for (const char* name : {"Label6", "Label7", "RestTimeLabel", "Label3Dj1"}) grid->addWidget(headerLabel(name), row++, 3);
    grid->addWidget(headerLabel("Label3Dj2"), kTextRows - 1, 4);
    grid->setColumnStretch(4, 1);

    auto* panel = new QFrame;
    panel->setObjectName("Panel3");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setStyleSheet(backgroundStyle(colour::kInfoTip));
    panel->setLayout(grid);
    return panel;
}

} // namespace zefa
