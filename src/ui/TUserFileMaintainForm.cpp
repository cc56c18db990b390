/*
 * Keeps named copies of the user rule settings in the user folder. The user can save the current
 * settings under a typed name, load the selected file, and delete the selected file or all files
 * through the list's context menu. Each action runs its core call inside runCommand on the
 * session's port, and the actions that change the folder rebuild the list from listRuleFiles
 * afterwards.
 */
#include "ui/TUserFileMaintainForm.h"

#include "app/CommandBoundary.h"
#include "app/Session.h"
#include "app/UserRuleFiles.h"
#include "jvdata/Clock.h"
#include "ui/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace zefa {
namespace {

constexpr int kNameLength = 120;

QLabel* caption(std::string_view text) { return new QLabel(qtText(text)); }

QPushButton* button(const char* name, std::string_view text) {
    auto* result = new QPushButton(qtText(text));
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

} // namespace

TUserFileMaintainForm::TUserFileMaintainForm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setWindowTitle(qtText("ﾕｰｻﾞｰ設定ﾌｧｲﾙ管理"));
    FileList = new QListWidget;
    FileList->setObjectName("FileList");
    FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The name box starts with the default name the core derives from the clock's current time.
    NameEdit = new QLineEdit(qtText(defaultRuleFileName(session_.clock.now())));
    NameEdit->setObjectName("NameEdit");
    NameEdit->setMaxLength(kNameLength);
    auto* save = button("SaveButton", "保存");
    auto* load = button("LoadButton", "読込");

    auto* layout = new QGridLayout(this);
    // The file list spans all six grid rows of column 0; column 0 takes the extra width and row 5
    // takes the extra height.
    layout->addWidget(FileList, 0, 0, 6, 1);
    layout->addWidget(caption("■現在の設定を別ﾌｧｲﾙに保存"), 0, 1, 1, 2);
    layout->addWidget(caption("指定ﾌｧｲﾙ名"), 1, 1);
    layout->addWidget(NameEdit, 1, 2);
    layout->addWidget(save, 2, 2, Qt::AlignRight);
    layout->addWidget(caption("■選択中の設定を読み込む"), 3, 1, 1, 2);
    layout->addWidget(load, 4, 2, Qt::AlignRight);
    layout->setRowStretch(5, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(2, 220);

    connect(save, &QPushButton::clicked, this, &TUserFileMaintainForm::saveClick);
    connect(load, &QPushButton::clicked, this, &TUserFileMaintainForm::loadClick);
    // The menu is built anew on each request, so delete-all is enabled only while the list has
    // files. exec blocks until an item is chosen or the menu closes.
    connect(FileList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        connect(menu.addAction(qtText("選択中の設定ﾌｧｲﾙを削除(&D)")), &QAction::triggered, this, &TUserFileMaintainForm::deleteClick);
        QAction* all = menu.addAction(qtText("全設定ﾌｧｲﾙを削除(&A)"));
        all->setEnabled(FileList->count() > 0);
        connect(all, &QAction::triggered, this, &TUserFileMaintainForm::deleteAllClick);
        menu.exec(FileList->viewport()->mapToGlobal(at));
    });

    refreshList();
    resize(520, 260);
}

void TUserFileMaintainForm::refreshList() {
    FileList->clear();
    // The list is cleared before the call, so a listing that fails leaves it empty.
    runCommand(session_.port, [this] {
        for (const auto& file : listRuleFiles(session_.folder.user())) FileList->addItem(qtText(file));
    });
}

// Returns the first selected row in list order, or nullopt when no row is selected; callers pass
// the nullopt on to the core unchanged.
std::optional<std::string> TUserFileMaintainForm::selectedFile() const {
    for (int row = 0; row < FileList->count(); ++row)
        if (FileList->item(row)->isSelected()) return coreText(FileList->item(row)->text());
    return std::nullopt;
}

void TUserFileMaintainForm::saveClick() {
    const std::string name = coreText(NameEdit->text());
    // The name goes to the core as typed, and the list is rebuilt afterwards whatever the save's
    // outcome.
    runCommand(session_.port, [&] { saveRuleFileAs(session_.userRules, session_.folder.user(), name, session_.port); });
    refreshList();
}

void TUserFileMaintainForm::loadClick() {
    const auto file = selectedFile();
    // Loading leaves the folder's files as they were, so the list is not rebuilt.
    runCommand(session_.port, [&] {
        loadRuleFile(session_.userRules, session_.folder.user(), file, session_.folder.userRuleFile(), session_.port);
    });
}

void TUserFileMaintainForm::deleteClick() {
    const auto file = selectedFile();
    runCommand(session_.port, [&] { deleteRuleFile(session_.folder.user(), file, session_.port); });
    refreshList();
}

void TUserFileMaintainForm::deleteAllClick() {
    runCommand(session_.port, [&] { deleteAllRuleFiles(session_.folder.user(), session_.port); });
    refreshList();
}

} // namespace zefa
