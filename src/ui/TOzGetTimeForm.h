#pragma once

#include "app/options/OptionsForm.h"

#include <QDialog>

#include <functional>
#include <string_view>
#include <vector>

class QTabWidget;

namespace zefa {

struct Session;

// "各種設定": the options, a page per tab, drawn from the table of controls. The core holds the
// values; every change goes to it and the controls show what it kept.
class TOzGetTimeForm : public QDialog {
    Q_OBJECT
public:
    // Opened by the menu item or a quick-settings button, whose caption picks the first page.
    TOzGetTimeForm(Session& session, std::string_view opener, QWidget* parent);
    ~TOzGetTimeForm() override;

    void accept() override;
    void reject() override;

private:
    QWidget* buildPage(int page);
    // Sets the controls to the core's values without reporting them back as changes.
    void showValues();
    void change(size_t control, int value);
    void placeOnScreen();

    Session& session_;
    OptionsForm form_;
    QTabWidget* PageControl = nullptr;
    std::vector<std::function<void()>> showers_; // one per shown control: puts the core's value in it
    bool showing_ = false;
};

} // namespace zefa
