#pragma once

#include "core/evaluation/CostYear.h"
#include "data/session/SignedInUser.h"

#include <QDialog>

class QBarSet;
class QChart;

// "Grafische Kostenauswertung": the invoiced (blue) and reimbursed (red) sums of every month
// of one year as 24 bars. A user with the cost right sees the household's costs, every
// patient's together; any other user only his own patient's.
class TKostenGrafikForm : public QDialog {
    Q_OBJECT

public:
    // year: KostenGrafikJahr
    TKostenGrafikForm(int year, const SignedInUser& user, QWidget* parent = nullptr);

    void SpeedButton1Click(); // close
    void SpeedButton2Click(); // print preview

    // The chart as it is printed, on a white background.
    QImage chartPicture();

private:
    void buildChart();

    int m_year;
    std::array<CostMonth, 12> m_months;
    QChart* m_chart = nullptr;
};
