#pragma once

#include "display/CellGrid.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zefa {

struct Session;
class CellGridView;

// "複勝出現率": how often runners of a chosen rank finished first, in the first two and in the first
// three, and how their places spread, over the stored days from a year on. Closing it during a
// calculation stops the calculation.
class TFukuKenshoForm : public QDialog {
    Q_OBJECT
public:
    TFukuKenshoForm(Session& session, QWidget* parent);

    // "計算"
    void tKButton1Click();
    // "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ"
    void clipBtn1Click();

    void done(int result) override;

private:
    void showGrid(const CellGrid& grid);

    Session& session_;
    bool calculating_ = false;
    bool cancelRequested_ = false;

    QSpinBox* SpinEdit1 = nullptr;
    QComboBox* TosuCombo = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QPushButton* TKButton1 = nullptr;
    QPushButton* ClipBtn1 = nullptr;
    QLabel* Label3Dj21 = nullptr; // the counters
    QLabel* Label8 = nullptr;     // the race being read
    CellGridView* StringGrid1 = nullptr;
};

} // namespace zefa
