#include "FieldControls.h"

#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/LinkEntry.h"
#include "widgets/fields/MaskedDigitsField.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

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

// The widest entries of a list are among its longest texts; only those are measured, so a
// list of many thousand entries costs one comparison per entry.
class WidestEntries {
public:
    void note(const QString& text)
    {
        if (text.size() + slack < m_longest)
            return;
        if (text.size() > m_longest + slack) {
            m_candidates.clear();
            m_longest = text.size();
        }
        m_longest = std::max(m_longest, text.size());
        m_candidates << text;
    }

    // The drop-down list opens as wide as its widest entry, however narrow the field, so no
    // entry loses its end (the key "(1)" of a link entry included).
    void widen(QComboBox* list) const
    {
        const QFontMetrics metrics(list->view()->font());
        int widest = 0;
        for (const QString& text : m_candidates)
            widest = std::max(widest, metrics.horizontalAdvance(text));
        const int margins = 4 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list)
            + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2 * list->view()->frameWidth() + 8;
        list->view()->setMinimumWidth(widest + margins);
    }

private:
    static constexpr qsizetype slack = 8; // characters: a narrower letter mix may still be wider
    qsizetype m_longest = 0;
    QStringList m_candidates;
};

} // namespace

bool fill(QComboBox* list, const ListSource& source, FieldKind kind, const std::optional<QString>& blankEntry,
          const std::optional<QString>& onlyPatient)
{
    list->clear();
    bool filled = true;
    WidestEntries widest;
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
            widest.note(list->itemText(list->count() - 1));
        }
    } catch (const db::Error&) {
        // The list keeps what was read; the editor stays usable.
        filled = false;
    }
    if (blankEntry)
        list->addItem(*blankEntry);
    widest.widen(list);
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
