/*
 * Shows one year's invoiced and reimbursed sums per month as a bar chart in a maximised dialog
 * with close and print buttons. The constructor reads the twelve months through costYear before
 * buildChart turns m_months into two bar sets, month category labels and a value axis scaled to
 * the largest sum. chartPicture renders the same chart at a fixed size for the print preview that
 * SpeedButton2Click opens. A month whose reading failed is labelled "(Fehler)" on the axis, and
 * one message after the window is built reports that some month failed.
 */
#include "TKostenGrafikForm.h"

#include "ChartPicture.h"
#include "data/DataModules.h"
#include "families/ListFrame.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QLocale>
#include <QStyle>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// Pixel size of the printed picture, independent of the window's size on screen.
const QSize printedSize(1100, 640);
// Used both as the chart's background and as the background handed to the printed picture.
const QColor silver(192, 192, 192);

// Top to bottom, from a light tint to the full colour.
QBrush barBrush(const QColor& colour)
{
    QLinearGradient gradient(0, 0, 0, 1);
    // Bounding-box mode stretches the 0-to-1 gradient over each bar, so tall and short bars fade
    // alike.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, colour.lighter(170));
    gradient.setColorAt(1, colour);
    return gradient;
}

QBarSet* barSet(const QString& name, const QColor& colour)
{
    auto* set = new QBarSet(name);
    set->setBrush(barBrush(colour));
    set->setPen(QPen(colour.darker(140)));
    set->setLabelColor(Qt::black);
    return set;
}

// No value means every patient's costs; otherwise only the patient in BenutzerPIDNR counts.
std::optional<qint64> onlyPatientOf(const SignedInUser& user)
{
    if (user.RechtKosten)
        return std::nullopt;
    bool number = false;
    const qint64 pidnr = user.BenutzerPIDNR.toLongLong(&number);
    // A user without a patient of his own has no costs to see.
    return number ? pidnr : -1;
}

} // namespace

TKostenGrafikForm::TKostenGrafikForm(int year, const SignedInUser& user, QWidget* parent)
    : QDialog(parent)
    , m_year(year)
{
    setObjectName(QStringLiteral("KostenGrafikForm"));
    setWindowTitle(QStringLiteral("Grafische Kostenauswertung"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    look::paintBackground(top, look::editMode());
    auto* bar = new QHBoxLayout(top);
    QToolButton* close = makeToolButton("SpeedButton1", QStringLiteral("Fenster schließen"), QStyle::SP_DialogCloseButton, top);
    QToolButton* print = makeToolButton("SpeedButton2", QStringLiteral("Drucken der Grafik"), QStyle::SP_FileDialogDetailedView, top);
    bar->addWidget(close);
    bar->addWidget(print);
    bar->addStretch();
    connect(close, &QToolButton::clicked, this, &TKostenGrafikForm::SpeedButton1Click);
    connect(print, &QToolButton::clicked, this, &TKostenGrafikForm::SpeedButton2Click);

    // m_months must be filled before buildChart, which reads all twelve entries.
    m_months = costYear(DataModules::current().module4().IBTransaction4, year, onlyPatientOf(user));
    buildChart();
    auto* view = new QChartView(m_chart, this);
    view->setObjectName(QStringLiteral("Chart1"));
    view->setRenderHint(QPainter::Antialiasing);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(view, 1);
    look::scaleToScreen(this);
    setWindowState(windowState() | Qt::WindowMaximized);

    // One message, however many months failed.
    for (const CostMonth& month : m_months)
        if (!month.read) {
            dialogs::message(this, QStringLiteral("Bei der Abfrage Ihrer Kosten trat ein Fehler auf!"));
            break;
        }
}

void TKostenGrafikForm::buildChart()
{
    m_chart = new QChart;
    QFont titleFont = m_chart->titleFont();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_chart->setTitleFont(titleFont);
    m_chart->setTitle(QStringLiteral("Kosten-Jahresauswertung<br>%1").arg(m_year));
    m_chart->legend()->setVisible(false);
    m_chart->setBackgroundBrush(silver);
    m_chart->setPlotAreaBackgroundBrush(Qt::white);
    m_chart->setPlotAreaBackgroundVisible(true);
    // Amount labels follow the German locale, with a comma before the cents.
    m_chart->setLocalizeNumbers(true);
    m_chart->setLocale(QLocale(QLocale::German, QLocale::Germany));

    // Two bars a month, the invoiced sum first; a month that could not be read has none.
    QBarSet* invoiced = barSet(QStringLiteral("Rechnungsbetrag"), Qt::blue);
    QBarSet* reimbursed = barSet(QStringLiteral("Erstattungsbetrag"), Qt::red);
    QStringList months;
    for (int month = 1; month <= 12; ++month) {
        // m_months is zero-based, so month 1 reads index 0.
        const CostMonth& sums = m_months[size_t(month - 1)];
        invoiced->append(sums.invoiced);
        reimbursed->append(sums.reimbursed);
        // Category labels are plain month numbers such as "3", or "3 (Fehler)" for a month that
        // failed to read.
        months << (sums.read ? QString::number(month) : QStringLiteral("%1 (Fehler)").arg(month));
    }
    auto* series = new QBarSeries;
    series->append(invoiced);
    series->append(reimbursed);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    // Upright over its bar, each value stands apart from its neighbours' even on paper, where
    // side by side 24 amounts ran into one another.
    series->setLabelsAngle(-90);
    // Seven significant digits keep sums up to 99999.99 whole, cents included.
    series->setLabelsPrecision(7);
    m_chart->addSeries(series);

    auto* monthAxis = new QBarCategoryAxis;
    monthAxis->append(months);
    m_chart->addAxis(monthAxis, Qt::AlignBottom);
    series->attachAxis(monthAxis);
    auto* amountAxis = new QValueAxis;
    amountAxis->setTitleText(QStringLiteral("Betrag [€]"));
    amountAxis->setLabelsColor(look::navy());
    amountAxis->setLabelFormat(QStringLiteral("%.2f"));
    double highest = 0;
    for (const CostMonth& sums : m_months)
        highest = std::max({ highest, sums.invoiced, sums.reimbursed });
    // Room above the highest bar for its upright value; an empty year still shows an axis.
    amountAxis->setRange(0, highest > 0 ? highest * 1.3 : 10);
    // A highest sum of 500, for example, gives a range up to 650, which nice numbers may widen to
    // a rounder bound.
    amountAxis->applyNiceNumbers();
    m_chart->addAxis(amountAxis, Qt::AlignLeft);
    series->attachAxis(amountAxis);
}

QImage TKostenGrafikForm::chartPicture()
{
    // The leading :: calls the free function rather than this member of the same name.
    return ::chartPicture(m_chart, printedSize, silver);
}

void TKostenGrafikForm::SpeedButton1Click()
{
    close();
}

void TKostenGrafikForm::SpeedButton2Click()
{
    previewChartPicture(this, QStringLiteral("Kosten-Jahresauswertung %1").arg(m_year), chartPicture(),
                        QStringLiteral("Kosten-Grafik ausdrucken"));
}
