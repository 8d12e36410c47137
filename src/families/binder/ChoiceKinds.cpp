/*
 * Binds yes/no and choice fields, which store either "J"/"N" flags or an item index. A check box
 * maps to one flag column. A choice group stores one flag per item column, with only the chosen
 * item "J". An index choice stores the position of its checked radio button in one integer column.
 * Groups are read through their direct radio-button children, whose order sets the item numbers.
 */
#include "FieldKinds.h"

#include "data/firebird/Query.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// The radio buttons of a group, in the order of its items.
QList<QRadioButton*> itemsOf(QWidget* group)
{
    return group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

void choose(QWidget* group, qsizetype item)
{
    const QList<QRadioButton*> items = itemsOf(group);
    // A position outside the group's buttons is ignored and leaves the selection as it was.
    if (item >= 0 && item < items.size())
        items.at(item)->setChecked(true);
}

qsizetype chosen(QWidget* group)
{
    const QList<QRadioButton*> items = itemsOf(group);
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            return i;
    // -1 when no button of the group is checked.
    return -1;
}

QString flag(bool yes)
{
    return yes ? QStringLiteral("J") : QStringLiteral("N");
}

} // namespace

CheckBinding::CheckBinding(const EditorField& field, QCheckBox* box)
    : FieldBinding(field, box)
    , m_box(box)
{
}

void CheckBinding::fill(const db::Query& row)
{
    m_box->setChecked(row.text(field().column) == QLatin1String("J"));
}

StoredValues CheckBinding::values(int) const
{
    return single(flag(m_box->isChecked()));
}

void CheckBinding::clear()
{
    m_box->setChecked(false);
}

QStringList ChoiceBinding::readColumns() const
{
    QStringList itemColumns;
    for (const ChoiceItem& item : field().choices)
        itemColumns << item.column;
    return itemColumns;
}

void ChoiceBinding::fill(const db::Query& row)
{
    const std::vector<ChoiceItem>& items = field().choices;
    qsizetype found = 0;
    // Scans from the last item down to item 1 and stops at the first "J". Item 0 is the fallback,
    // so with several "J" columns the highest one wins, and with none the first item is chosen.
    // For example, flags N, J, J choose item 2.
    for (qsizetype i = qsizetype(items.size()) - 1; i > 0 && found == 0; --i)
        if (row.text(items[size_t(i)].column) == QLatin1String("J"))
            found = i;
    choose(control(), found);
}

StoredValues ChoiceBinding::values(int) const
{
    const qsizetype item = chosen(control());
    StoredValues flags;
    for (size_t i = 0; i < field().choices.size(); ++i)
        flags.emplace_back(field().choices[i].column, flag(qsizetype(i) == item));
    return flags;
}

void ChoiceBinding::clear()
{
    choose(control(), 0);
}

void IndexChoiceBinding::fill(const db::Query& row)
{
    const QString& column = field().column;
    const qint64 stored = row.isNull(column) ? 0 : row.integer(column);
    // A null or out-of-range stored index selects item 0.
    choose(control(), stored >= 0 && stored < itemsOf(control()).size() ? qsizetype(stored) : 0);
}

StoredValues IndexChoiceBinding::values(int) const
{
    // Storing with no button checked writes 0.
    return single(qint64(qMax<qsizetype>(chosen(control()), 0)));
}

void IndexChoiceBinding::clear()
{
    // An initial value that is not among the entries selects item 0.
    const qsizetype initial = field().entries.indexOf(field().initialValue);
    choose(control(), qMax<qsizetype>(initial, 0));
}
