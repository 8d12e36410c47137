/*
 * Reads and sets window controls by object name, so window tests can drive a form as a user would.
 * Each helper first looks the control up through find, which throws on a missing name. It then
 * branches on the widget's concrete type, trying the masked digits field before the plain edit.
 * enter hands anything that is not an edit or memo to choose. resetContext gives a RecordContext
 * the inputs of a fresh start.
 */
#include "WindowControls.h"

#include "core/RecordContext.h"
#include "widgets/fields/MaskedDigitsField.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace testsupport {

QString shown(const QWidget& window, const QString& control)
{
    QWidget* widget = find<QWidget>(window, control);
    // Tried first so that, should the masked field also be one of the later types, its own text()
    // is what gets read.
    if (auto* masked = qobject_cast<MaskedDigitsField*>(widget))
        return masked->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentText();
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
    // Any other widget counts as a container of radio buttons, and the first checked one gives the
    // text. A group with none checked reads as an empty string, and a widget without radio buttons
    // throws.
    const QList<QRadioButton*> items = widget->findChildren<QRadioButton*>();
    for (const QRadioButton* item : items)
        if (item->isChecked())
            return item->text();
    if (!items.isEmpty())
        return {};
    throw std::runtime_error(QStringLiteral("%1 shows nothing a test can read").arg(control).toStdString());
}

void enter(QWidget& window, const QString& control, const QString& value)
{
    QWidget* widget = find<QWidget>(window, control);
    if (auto* masked = qobject_cast<MaskedDigitsField*>(widget))
        masked->setText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(value);
    else if (!choose(window, control, value))
        throw std::runtime_error(QStringLiteral("%1 has no entry %2").arg(control, value).toStdString());
}

void enterAndLeave(QWidget& window, const QString& control, const QString& value, const QString& next)
{
    // Focus goes in and out with TabFocusReason, as a tab key would move it. The control itself
    // must be a QLineEdit, or find throws.
    find<QWidget>(window, control)->setFocus(Qt::TabFocusReason);
    find<QLineEdit>(window, control)->setText(value);
    find<QWidget>(window, next)->setFocus(Qt::TabFocusReason);
}

bool choose(QWidget& window, const QString& list, const QString& entry)
{
    auto* box = find<QComboBox>(window, list);
    // Only an entry whose text matches exactly counts. When none does, the current index stays as
    // it was.
    const int index = box->findText(entry, Qt::MatchExactly);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

void press(QWidget& window, const QString& button)
{
    QTest::mouseClick(find<QAbstractButton>(window, button), Qt::LeftButton);
}

void resetContext(RecordContext& context, quint8 modus)
{
    // The mode is the only input given a value; every other field goes back to zero, empty, false
    // or null.
    context.modus = modus;
    context.id = 0;
    context.neuFenster = nullptr;
    context.suchBedingung.clear();
    context.suchSortierung.clear();
    context.listePIDNR.clear();
    context.listeAlle = false;
    context.suchPIDNR.clear();
    context.patientPIDNR.clear();
    context.patientWahl = false;
}

} // namespace testsupport
