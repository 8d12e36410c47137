#include "FieldControls.h"

#include "data/DataModules.h"
#include "data/LinkEntry.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "widgets/Clock.h"
#include "widgets/fields/DateField.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace fieldcontrols {
namespace {

QString cappedMessage(const EditorField& field, int length)
{
    return QStringLiteral("Der Text im Feld „%1“ ist zu lang: höchstens %2 Zeichen, eingegeben %3.")
        .arg(QString(field.label).remove(QLatin1Char(':')), QString::number(field.maxLength), QString::number(length));
}

} // namespace

QWidget* create(const EditorField& field, QWidget* parent)
{
    QWidget* control = nullptr;
    switch (field.kind) {
    case FieldKind::Line: {
        auto* edit = new QLineEdit(parent);
        if (field.maxLength > 0)
            edit->setMaxLength(field.maxLength);
        control = edit;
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
            if (field.maxLength > 0)
                list->lineEdit()->setMaxLength(field.maxLength);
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
            list->addItem(kind == FieldKind::Link ? linkEntry(text, query.text(source.keyColumn)) : text);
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

void selectKey(QComboBox* list, const QString& key)
{
    for (int i = list->count() - 1; i >= 0; --i) {
        if (entryHasKey(list->itemText(i), key)) {
            list->setCurrentIndex(i);
            return;
        }
    }
    list->addItem(linkEntry(QStringLiteral("Nr. %1").arg(key), key));
    list->setCurrentIndex(list->count() - 1);
}

void load(QWidget* control, const EditorField& field, const db::Query& row)
{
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
    }
}

db::Value value(QWidget* control, const EditorField& field)
{
    switch (field.kind) {
    case FieldKind::Line:
    case FieldKind::Memo:
    case FieldKind::Lookup: {
        const QString entered = text(control);
        if (field.maxLength > 0 && entered.size() > field.maxLength)
            throw InputError { cappedMessage(field, int(entered.size())) };
        return entered;
    }
    case FieldKind::Link: {
        const QString key = linkKey(text(control));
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
            throw InputError { QStringLiteral("Das Datum „%1“ im Feld „%2“ gibt es nicht.")
                                   .arg(date->text().trimmed(), QString(field.label).remove(QLatin1Char(':'))) };
        return date->date();
    }
    }
    return {};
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
}

} // namespace fieldcontrols
