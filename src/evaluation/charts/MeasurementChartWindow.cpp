/*
 * Builds the window for one measured quantity from a ChartQuantity. It has a top panel with
 * patient, period kind, period fields, start and print, and a side panel with maximum, minimum and
 * count boxes. Its chart has a value axis and a bucket axis, with three series for each curve.
 * Button1Click reads the statistics and, when something was counted, the courses, then draws the
 * means. The check boxes draw levels from m_statistics over the buckets of m_courses, and the
 * print button renders the chart as a picture. m_series, m_courses and the quantity's curves are
 * matched by index.
 */
#include "MeasurementChartWindow.h"

#include "ChartPicture.h"

#include "core/types/MesswerteType.h"
#include "MeasurementReading.h"
#include "data/firebird/DbError.h"
#include "families/FieldControls.h"
#include "widgets/Named.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

#include <QBoxLayout>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QStyle>
#include <QToolButton>
#include <QValueAxis>
#include <algorithm>

namespace {

// Background of the window, both panels and the chart outside its plot area; chartPicture restores
// the chart to it after printing.
constexpr int panelColour = 11188550; // RGB(70,185,170)
// Plot area background; the printed picture keeps it, since only the chart's own background turns
// white there.
const QColor backWall(128, 255, 255);
// The year list runs from this year back this many years, 51 entries with this year included.
constexpr int yearsBack = 50;
// Size at which the chart is laid out and rendered for the print, whatever the window's size.
const QSize printedSize(960, 580);

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    QLabel* made = named<QLabel>(parent, name);
    made->setText(text);
    return made;
}

// One series in the curve's colour with a 2-pixel pen: with points set, a scatter of hollow
// 9-pixel rectangles; otherwise a connected line.
QXYSeries* makeSeries(const QString& name, const QColor& colour, bool points)
{
    QXYSeries* series = nullptr;
    if (points) {
        auto* scatter = new QScatterSeries;
        scatter->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        scatter->setMarkerSize(9);
        scatter->setBrush(Qt::NoBrush);
        series = scatter;
    } else {
        series = new QLineSeries;
    }
    series->setName(name);
    QPen pen(colour);
    pen.setWidth(2);
    series->setPen(pen);
    series->setColor(colour);
    return series;
}

} // namespace

void showNoMeasuredValues(QWidget* parent)
{
    dialogs::message(parent, QStringLiteral("Keine Messwerte vorhanden!"));
}

// m_quantity is held by reference, so the ChartQuantity must outlive the window. The patient and
// the right are copied from the context here, so they must be set before construction, and later
// changes do not reach an open window.
MeasurementChartWindow::MeasurementChartWindow(const ChartQuantity& quantity, QWidget* parent)
    : QDialog(parent)
    , m_quantity(quantity)
    , m_ownPatient(messwerteContext().listePIDNR)
    , m_allPatients(messwerteContext().listeAlle)
{
    setObjectName(QString::fromLatin1(quantity.objectName));
    setWindowTitle(quantity.caption);
    look::paintBackground(this, look::fromTColor(panelColour));
    buildControls();
    // buildChart hands the chart to m_view, which buildControls creates, so this order is needed.
    buildChart();
    fillLists();
    // The day button was checked before its toggled handler was connected, so the period fields'
    // visibility is set here by hand.
    RadioGroup1Click();
    look::scaleToScreen(this);
}

MeasurementChartWindow::~MeasurementChartWindow() = default;

void MeasurementChartWindow::buildControls()
{
    // Top row: close, patient list, period kind, period fields, start and print, left to right.
    auto* panel = named<QWidget>(this, "Panel1");
    look::paintBackground(panel, look::fromTColor(panelColour));
    auto* top = new QHBoxLayout(panel);

    auto* close = named<QToolButton>(panel, "SpeedButton1");
    close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    close->setToolTip(QStringLiteral("Fenster schließen"));
    connect(close, &QToolButton::clicked, this, &MeasurementChartWindow::SpeedButton1Click);
    top->addWidget(close);

    auto* patientBox = new QVBoxLayout;
    patientBox->addWidget(label(panel, "Label5", QStringLiteral("Patient:")));
    m_patients = named<QComboBox>(panel, "ComboBox3");
    // The list keeps room for 22 characters however short its entries are.
    m_patients->setMinimumContentsLength(22);
    m_patients->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    patientBox->addWidget(m_patients);
    top->addLayout(patientBox);

    auto* group = named<QGroupBox>(panel, "RadioGroup1");
    group->setTitle(QStringLiteral("Art der Auswertung"));
    auto* groupLayout = new QHBoxLayout(group);
    m_day = named<QRadioButton>(group, "RadioGroup1Tag");
    m_day->setText(QStringLiteral("Tag"));
    m_month = named<QRadioButton>(group, "RadioGroup1Monat");
    m_month->setText(QStringLiteral("Monat"));
    m_year = named<QRadioButton>(group, "RadioGroup1Jahr");
    m_year->setText(QStringLiteral("Jahr"));
    m_day->setChecked(true);
    for (QRadioButton* item : { m_day, m_month, m_year }) {
        groupLayout->addWidget(item);
        // Both the button turned off and the one turned on emit toggled; only the one turned on
        // updates the fields, so each change updates once.
        connect(item, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RadioGroup1Click();
        });
    }
    top->addWidget(group);

    // Labels above their fields in three columns; RadioGroup1Click hides the pairs that do not
    // belong to the chosen period.
    auto* period = new QGridLayout;
    m_dayLabel = label(panel, "Label1", QStringLiteral("Tag"));
    m_monthLabel = label(panel, "Label2", QStringLiteral("Monat"));
    m_yearLabel = label(panel, "Label3", QStringLiteral("Jahr"));
    m_date = named<QDateEdit>(panel, "DateTimePicker1");
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_months = named<QComboBox>(panel, "ComboBox1");
    m_years = named<QComboBox>(panel, "ComboBox2");
    // Only quantities with yearEditable let the user type a year; chosenYear checks what was
    // typed.
    m_years->setEditable(m_quantity.yearEditable);
    // A combo box that is not editable has no line edit, so the four-character limit applies only
    // when typing is allowed.
    if (m_years->lineEdit())
        m_years->lineEdit()->setMaxLength(4);
    period->addWidget(m_dayLabel, 0, 0);
    period->addWidget(m_date, 1, 0);
    period->addWidget(m_monthLabel, 0, 1);
    period->addWidget(m_months, 1, 1);
    period->addWidget(m_yearLabel, 0, 2);
    period->addWidget(m_years, 1, 2);
    top->addLayout(period);

    auto* start = named<QPushButton>(panel, "Button1");
    start->setText(QStringLiteral("Auswertung Starten"));
    connect(start, &QPushButton::clicked, this, &MeasurementChartWindow::Button1Click);
    top->addWidget(start);

    m_print = named<QToolButton>(panel, "SpeedButton6");
    m_print->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_print->setToolTip(QStringLiteral("Druckvorschau"));
    connect(m_print, &QToolButton::clicked, this, &MeasurementChartWindow::SpeedButton6Click);
    top->addWidget(m_print);
    top->addStretch();

    auto* side = named<QWidget>(this, "Panel2");
    look::paintBackground(side, look::fromTColor(panelColour));
    auto* sideLayout = new QVBoxLayout(side);
    m_maximum = named<QCheckBox>(side, "CheckBox1");
    m_maximum->setText(QStringLiteral("Maximum:"));
    m_maximum->setToolTip(QStringLiteral("Zeigt das Maximum"));
    m_minimum = named<QCheckBox>(side, "CheckBox2");
    m_minimum->setText(QStringLiteral("Minimum:"));
    m_minimum->setToolTip(QStringLiteral("Zeigt das Minimum"));
    m_count = named<QCheckBox>(side, "CheckBox3");
    m_count->setText(QStringLiteral("Messwerte:"));
    m_count->setToolTip(QStringLiteral("Zeigt die Anzahl der Messwerte"));
    m_countLabel = label(side, "Label4", {});
    // Room for six digits is kept, so showing a count does not widen the side panel.
    m_countLabel->setMinimumWidth(m_countLabel->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    // clicked fires only on user clicks, not on setChecked, so unchecking in setCheckBoxesEnabled
    // draws or clears nothing; callers clear the levels themselves.
    connect(m_maximum, &QCheckBox::clicked, this, &MeasurementChartWindow::CheckBox1Click);
    connect(m_minimum, &QCheckBox::clicked, this, &MeasurementChartWindow::CheckBox2Click);
    connect(m_count, &QCheckBox::clicked, this, &MeasurementChartWindow::CheckBox3Click);
    sideLayout->addWidget(m_maximum);
    sideLayout->addWidget(m_minimum);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(m_count);
    countRow->addWidget(m_countLabel);
    sideLayout->addLayout(countRow);
    sideLayout->addStretch();

    m_view = named<QChartView>(this, "Chart1");
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(480, 300);

    auto* body = new QHBoxLayout;
    // The chart view takes all extra width; the side panel keeps its own width.
    body->addWidget(m_view, 1);
    body->addWidget(side);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addLayout(body, 1);
}

void MeasurementChartWindow::buildChart()
{
    // Created without a parent; setChart at the end passes it to m_view, which owns it from then
    // on.
    m_chart = new QChart;
    m_chart->setTitle(m_quantity.chartTitle);
    m_chart->setBackgroundBrush(look::fromTColor(panelColour));
    m_chart->setPlotAreaBackgroundBrush(backWall);
    m_chart->setPlotAreaBackgroundVisible(true);
    // Numbers as everywhere in the program, with the decimal comma.
    m_chart->setLocalizeNumbers(true);
    m_chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
    // One legend entry a line beside the chart: in one line above it, six entries of the blood
    // pressure chart were cut short and systole and diastole could not be told apart.
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_valueAxis = new QValueAxis;
    // The value range comes from the quantity and is not adjusted to the data anywhere, e.g. 33 to
    // 43 for temperature.
    m_valueAxis->setRange(m_quantity.axisMinimum, m_quantity.axisMaximum);
    m_valueAxis->setTitleText(m_quantity.axisTitle);
    m_bucketAxis = new QCategoryAxis;
    // Each label sits at its category's value, under the bucket's point rather than between
    // category bounds.
    m_bucketAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Upright, each label has the chart's height to itself: side by side the 31 days of a
    // month left room for none of "15.Tag".
    m_bucketAxis->setLabelsAngle(-90);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_chart->addAxis(m_bucketAxis, Qt::AlignBottom);
    // Three series per curve in the order of m_quantity.curves, so m_series[i] belongs to curve i
    // and to m_courses[i].
    for (const ChartCurve& curve : m_quantity.curves) {
        CurveSeries series { makeSeries(curve.meanName, curve.meanColour, curve.points),
                             makeSeries(curve.maximumName, curve.maximumColour, curve.points),
                             makeSeries(curve.minimumName, curve.minimumColour, curve.points) };
        // Every series uses both axes, so points are placed by bucket number and value.
        for (QXYSeries* one : { series.mean, series.maximum, series.minimum }) {
            m_chart->addSeries(one);
            one->attachAxis(m_valueAxis);
            one->attachAxis(m_bucketAxis);
        }
        m_series.push_back(series);
    }
    m_view->setChart(m_chart);
}

void MeasurementChartWindow::fillLists()
{
    // Day, month and year all start at today as given by Clock::today().
    const QDate today = Clock::today();
    m_date->setDate(today);
    // Months are zero-padded, so 3 becomes "03"; the item index plus one is the month number
    // chosenPeriod passes on.
    for (int month = 1; month <= 12; ++month)
        m_months->addItem(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
    m_months->setCurrentIndex(today.month() - 1);
    // Newest year first, so index 0, chosen below, is this year.
    for (int year = today.year(); year >= today.year() - yearsBack; --year)
        m_years->addItem(QString::number(year));
    m_years->setCurrentIndex(0);

    // Nothing has been read yet: no print, and the check boxes stay disabled until Button1Click.
    m_print->hide();
    setCheckBoxesEnabled(false);

    fieldcontrols::fillPatients(m_patients, QStringLiteral("select NAME, VORNAME, PIDNR from PATIENT order by NAME"));
    // With an own patient, the last entry carrying its key is selected; a negative result falls
    // back to the first entry, and an empty list stays without a selection.
    if (!m_ownPatient.isEmpty()) {
        const int chosen = fieldcontrols::lastEntryWithKey(*m_patients, m_ownPatient);
        m_patients->setCurrentIndex(m_patients->count() > 0 ? qMax(chosen, 0) : -1);
    }
    // Without the right the list can only be looked at; chosenPeriod then uses m_ownPatient
    // instead.
    m_patients->setEnabled(m_allPatients);
}

charts::Period MeasurementChartWindow::period() const
{
    // Day is the answer when neither month nor year is checked.
    if (m_month->isChecked())
        return charts::Period::Month;
    if (m_year->isChecked())
        return charts::Period::Year;
    return charts::Period::Day;
}

void MeasurementChartWindow::RadioGroup1Click()
{
    const charts::Period chosen = period();
    m_dayLabel->setVisible(chosen == charts::Period::Day);
    m_date->setVisible(chosen == charts::Period::Day);
    m_monthLabel->setVisible(chosen == charts::Period::Month);
    m_months->setVisible(chosen == charts::Period::Month);
    m_yearLabel->setVisible(chosen == charts::Period::Year);
    // The year list shows for both month and year, because a month period also needs its year; the
    // year label shows only for year.
    m_years->setVisible(chosen != charts::Period::Day);
}

std::optional<int> MeasurementChartWindow::chosenYear()
{
    // A day period takes nothing from the year list; 0 is returned so the caller goes on.
    if (period() == charts::Period::Day)
        return 0;
    // Exactly four digits after trimming: a four-digit text passes, while "98", "19870" or "198a"
    // fail with a message and no result.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    const QString text = m_years->currentText().trimmed();
    if (!fourDigits.match(text).hasMatch()) {
        dialogs::message(this, QStringLiteral("Bitte die Jahreszahl vierstellig (JJJJ) eingeben!"));
        return std::nullopt;
    }
    return text.toInt();
}

ChartPeriod MeasurementChartWindow::chosenPeriod(int year) const
{
    // Without the right the list is only shown; the patient charted is always the user's own.
    const QString patient = m_allPatients ? fieldcontrols::chosenKey(*m_patients) : m_ownPatient;
    // A key that is not a number, such as an empty one with no patient chosen, leaves the patient
    // unset.
    bool number = false;
    const qint64 pidnr = patient.toLongLong(&number);
    // The month is the combo index plus one, 1 to 12; day, month and year are always filled
    // whatever the period.
    ChartPeriod chosen { period(), std::nullopt, m_date->date(), m_months->currentIndex() + 1, year };
    if (number)
        chosen.patient = pidnr;
    return chosen;
}

void MeasurementChartWindow::setCheckBoxesEnabled(bool enabled)
{
    for (QCheckBox* box : { m_maximum, m_minimum, m_count }) {
        // Each box is unchecked as well, so it starts off after every start and every empty
        // result.
        box->setChecked(false);
        box->setEnabled(enabled);
    }
}

void MeasurementChartWindow::Button1Click()
{
    // An invalid year stops before anything is cleared, so the previous chart stays as it was.
    const std::optional<int> year = chosenYear();
    if (!year)
        return;
    // Old results and the maximum and minimum lines go before reading; the mean lines stay until
    // drawCourses or showNothing replaces them.
    m_statistics = {};
    m_courses.clear();
    for (const CurveSeries& series : m_series) {
        series.maximum->clear();
        series.minimum->clear();
    }
    m_countLabel->clear();
    // Print and check boxes are turned on first; the empty and single-value cases below turn them
    // off again.
    m_print->show();
    setCheckBoxesEnabled(true);

    try {
        const ChartPeriod chosen = chosenPeriod(*year);
        m_statistics = readChartStatistics(m_quantity, chosen);
        // Courses are read only when a measurement was counted; with a count of 0, m_courses stays
        // empty.
        if (m_statistics.count > 0)
            m_courses = readChartCourses(m_quantity, chosen);
    } catch (const db::Error&) {
        m_statistics = {};
        m_courses.clear();
        dialogs::message(this, QStringLiteral("Bei der Abfrage trat ein Fehler auf - ABBRUCH!"));
        return;
    }

    // Nothing to draw when no measurement was counted or every course is empty; all_of over no
    // courses also counts as nothing.
    const bool nothing = m_statistics.count == 0
        || std::all_of(m_courses.begin(), m_courses.end(), [](const charts::Course& course) { return course.isEmpty(); });
    if (nothing) {
        showNothing();
        showNoMeasuredValues(this);
        return;
    }

    // One curve with a single bucket is enough for the message. It lists each curve's caption
    // followed by its first value, and a curve with an empty course gives its caption alone.
    const bool single = std::any_of(m_courses.begin(), m_courses.end(),
                                    [](const charts::Course& course) { return course.isSingle(); });
    if (single) {
        QStringList values;
        for (size_t i = 0; i < m_courses.size(); ++i)
            values << m_quantity.curves[i].valueCaption
                    + (m_courses[i].isEmpty() ? QString() : charts::shortestText(m_courses[i].points.front().value));
        dialogs::message(this, QStringLiteral("Es wird nichts grafisch dargestellt, da es nur 1 Wert gibt: \n")
                                   + values.join(QLatin1Char(' ')));
        // With a single value the maximum and minimum boxes stay off, but the means are still
        // drawn for every curve.
        m_maximum->setEnabled(false);
        m_minimum->setEnabled(false);
    }
    // Printing needs at least one curve with more than one bucket.
    m_print->setVisible(!allSingle());
    drawCourses();
}

bool MeasurementChartWindow::allSingle() const
{
    // Also true when m_courses is empty; SpeedButton6Click checks emptiness as well.
    return std::all_of(m_courses.begin(), m_courses.end(), [](const charts::Course& course) { return course.isSingle(); });
}

void MeasurementChartWindow::showNothing()
{
    m_statistics = {};
    m_courses.clear();
    for (const CurveSeries& series : m_series) {
        for (QXYSeries* one : { series.mean, series.maximum, series.minimum })
            one->clear();
    }
    // Each category is removed by its label, which empties the bucket axis.
    for (const QString& label : m_bucketAxis->categoriesLabels())
        m_bucketAxis->remove(label);
    m_print->hide();
    setCheckBoxesEnabled(false);
    m_countLabel->clear();
}

void MeasurementChartWindow::drawCourses()
{
    for (const QString& label : m_bucketAxis->categoriesLabels())
        m_bucketAxis->remove(label);
    // lowest starts at lastBucket(Month) and highest at 0; both then narrow to the first and last
    // buckets over all non-empty courses, e.g. courses over buckets 3 to 7 and 5 to 9 give 3 to 9.
    int lowest = charts::lastBucket(charts::Period::Month);
    int highest = 0;
    for (const charts::Course& course : m_courses) {
        if (course.isEmpty())
            continue;
        lowest = qMin(lowest, *course.first);
        highest = qMax(highest, *course.last);
    }
    const charts::Period chosen = period();
    // One label for each bucket from lowest to highest, including buckets without a point.
    for (int bucket = lowest; bucket <= highest; ++bucket)
        m_bucketAxis->append(charts::bucketLabel(chosen, bucket), bucket);
    // Half a bucket on each side keeps the outer points off the edges, e.g. 3 to 9 becomes 2.5 to
    // 9.5; the start value makes the first category begin there too.
    m_bucketAxis->setRange(lowest - 0.5, highest + 0.5);
    m_bucketAxis->setStartValue(lowest - 0.5);

    // Each course replaces its mean series by index; maximum and minimum are left to the check
    // boxes.
    for (size_t i = 0; i < m_courses.size(); ++i) {
        QList<QPointF> points;
        for (const charts::Point& point : m_courses[i].points)
            points << QPointF(point.bucket, point.value);
        m_series[i].mean->replace(points);
    }
}

void MeasurementChartWindow::drawLevel(QXYSeries* series, const charts::Course& course, double value) const
{
    // A flat level at value for each bucket where the course has a point, so the line spans
    // exactly the course's buckets.
    QList<QPointF> points;
    for (const charts::Point& point : course.points)
        points << QPointF(point.bucket, value);
    series->replace(points);
}

void MeasurementChartWindow::CheckBox1Click()
{
    for (size_t i = 0; i < m_series.size(); ++i) {
        m_series[i].maximum->clear();
        // A maximum of 0 counts as unknown and draws nothing for that curve; each curve decides
        // alone, and series without a course are only cleared.
        if (m_maximum->isChecked() && i < m_courses.size() && m_statistics.maximum[i] != 0)
            drawLevel(m_series[i].maximum, m_courses[i], m_statistics.maximum[i]);
    }
}

void MeasurementChartWindow::CheckBox2Click()
{
    // Unlike the maxima, the minima are drawn together as soon as one of them is known.
    const bool known = std::any_of(m_statistics.minimum.begin(), m_statistics.minimum.end(),
                                   [](double minimum) { return minimum != 0; });
    for (size_t i = 0; i < m_series.size(); ++i) {
        m_series[i].minimum->clear();
        // Once any minimum is known, a curve whose minimum is 0 is drawn at 0 as well.
        if (m_minimum->isChecked() && known && i < m_courses.size())
            drawLevel(m_series[i].minimum, m_courses[i], m_statistics.minimum[i]);
    }
}

void MeasurementChartWindow::CheckBox3Click()
{
    // Shows the count from the last start, or empties the label when unchecked.
    m_countLabel->setText(m_count->isChecked() ? QString::number(m_statistics.count) : QString());
}

QImage MeasurementChartWindow::chartPicture()
{
    // Rendered at printedSize; the panel colour is the brush the shown chart gets back afterwards.
    return ::chartPicture(m_chart, printedSize, look::fromTColor(panelColour));
}

void MeasurementChartWindow::SpeedButton6Click()
{
    // Same condition as the print button's visibility, checked again when the method is called
    // directly.
    if (m_courses.empty() || allSingle())
        return;
    // The print title is both the report's title and the preview window's caption.
    previewChartPicture(this, m_quantity.printTitle, chartPicture(), m_quantity.printTitle);
}

void MeasurementChartWindow::SpeedButton1Click()
{
    close();
}
