#include "FieldControls.h"

#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/LinkEntry.h"
#include "widgets/fields/MaskedDigitsField.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace fieldcontrols {
namespace {

// The radio buttons of a choice, in the order of its items.
QList<QRadioButton*> itemsOf(QWidget* control)
{
    return control->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// The display text of one record of a link list's table, whatever the list's own condition:
// the source's select up to its condition or order, for the record's key.
QString displayOf(const ListSource& source, const QString& key)
{
    if (source.keyColumn.isEmpty() || source.sql.isEmpty())
        return {};
    QString select = source.sql;
    for (const QString& end : { QStringLiteral(" where "), QStringLiteral(" order by ") }) {
        const qsizetype at = select.indexOf(end, 0, Qt::CaseInsensitive);
        if (at >= 0)
            select.truncate(at);
    }
    try {
        db::Query record(DataModules::current().module3().IBTransaction1,
                         select + QStringLiteral(" where %1 = ?").arg(source.keyColumn));
        record.bind(0, key.toLongLong());
        record.execute();
        if (!record.next())
            return {};
        QStringList display;
        for (const QString& column : source.displayColumns)
            display << record.text(column);
        return display.join(QStringLiteral(", "));
    } catch (const db::Error&) {
        return {}; // its number stands in then
    }
}

} // namespace

bool fill(QComboBox* list, const ListSource& source, FieldKind kind, const std::optional<QString>& blankEntry,
          const std::optional<QString>& onlyPatient)
{
    list->clear();
    bool filled = true;
    try {
        const bool restricted = onlyPatient && !source.ownPatientSql.isEmpty();
        db::Query query(DataModules::current().module3().IBTransaction1, restricted ? source.ownPatientSql : source.sql);
        if (restricted) {
            query.bind(0, onlyPatient->toLongLong());
        } else {
            query.bindAll(source.values);
        }
        query.execute();
        while (query.next()) {
            QStringList display;
            for (const QString& column : source.displayColumns)
                display << query.text(column);
            const QString text = display.join(QStringLiteral(", "));
            if (kind == FieldKind::Link)
                addLinkEntry(list, text, query.text(source.keyColumn));
            else
                list->addItem(text);
        }
    } catch (const db::Error&) {
        // The list keeps what was read; the editor stays usable.
        filled = false;
    }
    if (blankEntry)
        list->addItem(*blankEntry);
    return filled;
}

void selectValue(QComboBox* list, const QString& value)
{
    for (int i = list->count() - 1; i >= 0; --i) {
        if (list->itemText(i) == value) {
            list->setCurrentIndex(i);
            return;
        }
    }
    list->addItem(value);
    list->setCurrentIndex(list->count() - 1);
}

bool fillPatients(QComboBox* list, const QString& sql)
{
    try {
        db::Query patients(DataModules::current().module4().IBTransaction4, sql);
        patients.execute();
        while (patients.next())
            addLinkEntry(list, patientDisplay(patients.text("NAME"), patients.text("VORNAME")), patients.text("PIDNR"));
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

void addLinkEntry(QComboBox* list, const QString& display, const QString& key)
{
    list->addItem(linkEntry(display, key), key);
}

QString chosenKey(const QComboBox& list)
{
    return list.currentIndex() >= 0 && list.currentText() == list.itemText(list.currentIndex())
        ? list.currentData().toString()
        : QString();
}

int lastEntryWithKey(const QComboBox& list, const QString& key)
{
    for (int i = list.count() - 1; i >= 0; --i)
        if (!key.isEmpty() && list.itemData(i).toString() == key)
            return i;
    return -1;
}

void selectKey(QComboBox* list, const QString& key, const ListSource& source)
{
    if (const int found = lastEntryWithKey(*list, key); found >= 0) {
        list->setCurrentIndex(found);
        return;
    }
    const QString display = displayOf(source, key);
    addLinkEntry(list, display.isEmpty() ? QStringLiteral("Nr. %1").arg(key) : display, key);
    list->setCurrentIndex(list->count() - 1);
}

QString text(QWidget* control)
{
    // Masked fields report their blanks only through their own text().
    if (auto* masked = qobject_cast<MaskedDigitsField*>(control))
        return masked->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText();
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return check->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
    for (const QRadioButton* item : itemsOf(control))
        if (item->isChecked())
            return item->text();
    return {};
}

void setText(QWidget* control, const QString& text)
{
    if (auto* masked = qobject_cast<MaskedDigitsField*>(control))
        masked->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setPlainText(text);
    else
        for (QRadioButton* item : itemsOf(control))
            if (item->text() == text)
                item->setChecked(true);
}

} // namespace fieldcontrols
