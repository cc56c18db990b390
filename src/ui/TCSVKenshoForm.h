#pragma once

#include "verify/Simulation.h"
#include "verify/SimulationFile.h"

#include <QWidget>

#include <array>

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace zefa {

struct Session;
class CellGridView;

// "CSV検証": the simulation over a verification CSV file of the CSV folder, not modal. Its place
// and size are kept in the settings.
class TCSVKenshoForm : public QWidget {
    Q_OBJECT
public:
    TCSVKenshoForm(Session& session, QWidget* parent);

    // Saves the chart on show as a PNG file, written whole; false when it could not be written.
    bool saveChartPng(const QString& file);

public slots:
    // MakeDataListBtnClick: refills the file list from the CSV folder (also after an export).
    void makeDataListBtnClick();
    // CSVReadBtnClick: loads the file chosen in the list.
    void csvReadBtnClick();
    // SimBtnClick: the simulation with the filters on show.
    void simBtnClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildFilters();
    QWidget* buildChartPage();
    SimulationFilters filters() const;
    void spinEdit1Change(int years);
    void showChart();
    void chooseChartFile();
    void placeOnScreen();

    Session& session_;
    SimulationFile file_;
    SimulationResult result_;

    QComboBox* CSVCombo = nullptr;
    QLabel* DataSuLabel = nullptr;
    QLabel* UnreadLabel = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    std::array<QListWidget*, kListFilters> listFilters_{};
    QListWidget* MiokuriCombo = nullptr;
    QSpinBox* KyoriEdit1 = nullptr;
    QSpinBox* KyoriEdit2 = nullptr;
    QSpinBox* TosuEdit1 = nullptr;
    QSpinBox* TosuEdit2 = nullptr;
    QSpinBox* RaceEdit1 = nullptr;
    QSpinBox* RaceEdit2 = nullptr;
    QPushButton* SimBtn = nullptr;
    QLabel* SearchDataSuLabel = nullptr;
    QLabel* ResultSuLabel = nullptr;
    QTabWidget* pages_ = nullptr;
    CellGridView* summaryGrid_ = nullptr;
    CellGridView* fileGrid_ = nullptr;
    CellGridView* resultGrid_ = nullptr;
    QComboBox* chartBetType_ = nullptr;
    QChartView* chartView_ = nullptr;
};

} // namespace zefa
