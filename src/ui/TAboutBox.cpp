/*
 * Shows the application title in an enlarged bold font above the version text, with an OK button
 * that accepts the dialog, and sets a minimum width wide enough for the title.
 */
#include "ui/TAboutBox.h"

#include "app/Startup.h"
#include "ui/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace zefa {
namespace {

constexpr int kMinimumWidth = 360;

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(qtText("ﾊﾞｰｼﾞｮﾝ情報"));
    auto* title = new QLabel(qtText(kApplicationTitle));
    QFont big = title->font();
    // The title is four points larger than the label's default font.
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    auto* version = new QLabel(qtText(kVersionText));
    version->setObjectName("Version");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    // OK ends the dialog through accept, so a caller running it with exec gets the Accepted
    // result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);
    // Wide enough for the whole title in the window's title bar as well as in the box.
    setMinimumWidth(std::max(kMinimumWidth, title->sizeHint().width() + 2 * layout->contentsMargins().left()));
}

} // namespace zefa
