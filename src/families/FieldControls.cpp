#include "FieldControls.h"

#include "data/DataModules.h"
#include "data/LinkEntry.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "widgets/Clock.h"
#include "widgets/fields/DateField.h"
#include "widgets/fields/KeyFilter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fieldcontrols {
namespace {

// Characters outside ISO 8859-1, the database's character set, each named once.
QString unstorableCharacters(const QString& text)
{
    QString found;
    for (const QChar c : text)
        if (c.unicode() > 0xFF && !found.contains(c))
            found += c;
    return found;
}

// The radio buttons of a choice, in the order of its items.
QList<QRadioButton*> itemsOf(QWidget* control)
{
    return control->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

void choose(QWidget* control, qsizetype item)
{
    const QList<QRadioButton*> items = itemsOf(control);
    if (item >= 0 && item < items.size())
        items.at(item)->setChecked(true);
}

} // namespace

QString caption(const EditorField& field)
{
    return QString(field.label).remove(QLatin1Char(':')).trimmed();
}

QString storableText(const QString& caption, const QString& entered, int limit)
{
    if (limit > 0 && entered.size() > limit)
        throw InputError { QStringLiteral("Der Text im Feld „%1“ ist zu lang: höchstens %2 Zeichen, eingegeben %3.")
                               .arg(caption, QString::number(limit), QString::number(entered.size())) };
    if (const QString bad = unstorableCharacters(entered); !bad.isEmpty())
        throw InputError { QStringLiteral("Das Feld „%1“ enthält Zeichen, die nicht gespeichert werden können: %2")
                               .arg(caption, bad) };
    return entered;
}

QWidget* create(const EditorField& field, QWidget* parent)
{
    QWidget* control = nullptr;
    switch (field.kind) {
    case FieldKind::Line: {
        // No widget limit: a paste beyond it would be cut silently; the save refuses it instead.
        control = new QLineEdit(parent);
        break;
    }
    case FieldKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setTabChangesFocus(true);
        memo->setFixedHeight(64);
        control = memo;
        break;
    }
    case FieldKind::Lookup:
    case FieldKind::Link: {
        auto* list = new QComboBox(parent);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(18);
        if (field.editable) {
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
        }
        control = list;
        break;
    }
    case FieldKind::Check:
        control = new QCheckBox(parent);
        break;
    case FieldKind::Date:
    case FieldKind::CaptureDate: {
        auto* date = new DateField(parent);
        date->setEnabled(field.kind == FieldKind::Date);
        control = date;
        break;
    }
    case FieldKind::Choice: {
        auto* group = new QGroupBox(field.label, parent);
        auto* items = new QVBoxLayout(group);
        for (const ChoiceItem& item : field.choices)
            items->addWidget(new QRadioButton(item.label, group));
        control = group;
        choose(control, 0);
        break;
    }
    }
    control->setObjectName(field.control);
    if (!field.hint.isEmpty())
        control->setToolTip(field.hint);
    KeyFilter::install(control, field.keys);
    return control;
}

void fill(QComboBox* list, const ListSource& source, FieldKind kind, const QString& blankEntry)
{
    list->clear();
    try {
        db::Query query(DataModules::current().module3().IBTransaction1, source.sql);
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
    }
    list->addItem(blankEntry);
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

void selectKey(QComboBox* list, const QString& key)
{
    if (const int found = lastEntryWithKey(*list, key); found >= 0) {
        list->setCurrentIndex(found);
        return;
    }
    addLinkEntry(list, QStringLiteral("Nr. %1").arg(key), key);
    list->setCurrentIndex(list->count() - 1);
}

void load(QWidget* control, const EditorField& field, const db::Query& row)
{
    if (field.kind == FieldKind::Choice) {
        qsizetype chosen = 0;
        for (qsizetype i = qsizetype(field.choices.size()) - 1; i > 0 && chosen == 0; --i)
            if (row.text(field.choices[size_t(i)].column) == QLatin1String("J"))
                chosen = i;
        choose(control, chosen);
        return;
    }
    const QString stored = row.text(field.column);
    switch (field.kind) {
    case FieldKind::Line:
    case FieldKind::Memo:
        setText(control, stored);
        break;
    case FieldKind::Lookup:
    case FieldKind::Link: {
        auto* list = static_cast<QComboBox*>(control);
        if (stored.isEmpty())
            list->setCurrentIndex(-1);
        else if (field.kind == FieldKind::Lookup)
            selectValue(list, stored);
        else
            selectKey(list, stored);
        break;
    }
    case FieldKind::Check:
        static_cast<QCheckBox*>(control)->setChecked(stored == QLatin1String("J"));
        break;
    case FieldKind::Date:
    case FieldKind::CaptureDate:
        static_cast<DateField*>(control)->setDate(row.date(field.column));
        break;
    case FieldKind::Choice:
        break;
    }
}

db::Value value(QWidget* control, const EditorField& field, int columnWidth)
{
    const int limit = field.maxLength > 0 && columnWidth > 0 ? qMin(field.maxLength, columnWidth)
                                                               : qMax(field.maxLength, columnWidth);
    switch (field.kind) {
    case FieldKind::Line:
    case FieldKind::Memo:
        return storableText(caption(field), text(control), limit);
    case FieldKind::Lookup:
        // A typed value is stored as the user sees it, without the blank of the "none" entry.
        return storableText(caption(field), field.editable ? text(control).trimmed() : text(control), limit);
    case FieldKind::Link: {
        const QString key = chosenKey(*static_cast<QComboBox*>(control));
        return key.isEmpty() ? db::Value() : db::Value(key.toLongLong());
    }
    case FieldKind::Check:
        return static_cast<QCheckBox*>(control)->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
    case FieldKind::Date:
    case FieldKind::CaptureDate: {
        auto* date = static_cast<DateField*>(control);
        if (date->isEmpty())
            return db::Value();
        if (!date->date().isValid())
            throw InputError {
                QStringLiteral("Das Datum „%1“ im Feld „%2“ gibt es nicht.").arg(date->text().trimmed(), caption(field))
            };
        return date->date();
    }
    case FieldKind::Choice:
        return text(control);
    }
    return {};
}

QStringList columns(const EditorField& field)
{
    if (field.kind != FieldKind::Choice)
        return { field.column };
    QStringList itemColumns;
    for (const ChoiceItem& item : field.choices)
        itemColumns << item.column;
    return itemColumns;
}

std::vector<std::pair<QString, db::Value>> values(QWidget* control, const EditorField& field, int columnWidth)
{
    if (field.kind != FieldKind::Choice)
        return { { field.column, value(control, field, columnWidth) } };
    const QList<QRadioButton*> items = itemsOf(control);
    std::vector<std::pair<QString, db::Value>> flags;
    for (size_t i = 0; i < field.choices.size(); ++i) {
        const bool chosen = qsizetype(i) < items.size() && items.at(qsizetype(i))->isChecked();
        flags.emplace_back(field.choices[i].column, chosen ? QStringLiteral("J") : QStringLiteral("N"));
    }
    return flags;
}

void clear(QWidget* control, const EditorField& field, const QString& blankEntry)
{
    switch (field.kind) {
    case FieldKind::Line:
    case FieldKind::Memo:
        setText(control, QString());
        break;
    case FieldKind::Lookup:
    case FieldKind::Link: {
        auto* list = static_cast<QComboBox*>(control);
        list->setCurrentIndex(list->findText(blankEntry, Qt::MatchExactly));
        break;
    }
    case FieldKind::Check:
        static_cast<QCheckBox*>(control)->setChecked(false);
        break;
    case FieldKind::Date:
        static_cast<DateField*>(control)->clear();
        break;
    case FieldKind::CaptureDate:
        static_cast<DateField*>(control)->setDate(Clock::today());
        break;
    case FieldKind::Choice:
        choose(control, 0);
        break;
    }
}

void setReadOnly(QWidget* control, bool readOnly)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setReadOnly(readOnly);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setReadOnly(readOnly);
    else
        control->setEnabled(!readOnly);
}

QString text(QWidget* control)
{
    if (auto* date = qobject_cast<DateField*>(control))
        return date->text();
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
    if (auto* date = qobject_cast<DateField*>(control))
        date->setText(text);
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
