/*
 * Builds an editor's form from a list of field descriptions. Each field gets a control chosen by
 * its kind, plus its object name, tooltip and key filter, and is stored in controls. Hidden fields
 * are created but never laid out. Visible fields go into one of two side-by-side form panes,
 * either in the area above the tabs or in the tab page named by field.tab, and optionally inside a
 * titled box per side and group. Each field's row layout is stored in rows. Without tabs the form
 * is just the two top panes; otherwise the tabs appear below them in order of first mention.
 */
#include "EditorLayout.h"

#include "widgets/fields/DateField.h"
#include "widgets/fields/KeyFilter.h"
#include "widgets/fields/TimeField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The first radio button starts checked, so the group always has a choice; an empty list gives an
// empty box.
QWidget* radioGroup(const QString& title, const QStringList& items, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(group);
    for (const QString& item : items)
        column->addWidget(new QRadioButton(item, group));
    if (!items.isEmpty())
        group->findChildren<QRadioButton*>().first()->setChecked(true);
    return group;
}

QWidget* createControl(const EditorField& field, QWidget* parent)
{
    switch (field.kind) {
    case FieldKind::Line:
    case FieldKind::Integer:
    case FieldKind::Hundredths:
        // No widget limit: a paste beyond it would be cut silently; the save refuses it instead.
        return new QLineEdit(parent);
    case FieldKind::Memo:
    case FieldKind::File: {
        auto* memo = new QPlainTextEdit(parent);
        // Memo and file fields always show the scroll bar, move focus on Tab instead of inserting
        // a tab, and stay 64 high.
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setTabChangesFocus(true);
        memo->setFixedHeight(64);
        return memo;
    }
    case FieldKind::Lookup:
    case FieldKind::Link:
    case FieldKind::FixedList: {
        auto* list = new QComboBox(parent);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The width is given in characters: 10 for fixed lists and 18 for lookups and links.
        list->setMinimumContentsLength(field.kind == FieldKind::FixedList ? 10 : 18);
        list->addItems(field.entries);
        if (field.editable) {
            list->setEditable(true);
            // The text is editable, but NoInsert keeps typed text out of the list's entries.
            list->setInsertPolicy(QComboBox::NoInsert);
        }
        return list;
    }
    case FieldKind::Check:
        return new QCheckBox(parent);
    case FieldKind::Date:
    case FieldKind::CaptureDate: {
        auto* date = new DateField(parent);
        // A capture date is created disabled, so it shows its date without taking input.
        date->setEnabled(field.kind == FieldKind::Date);
        return date;
    }
    case FieldKind::Time: {
        auto* time = new TimeField(parent);
        // The field is as wide as the text "00:00" plus 24.
        time->setFixedWidth(time->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 24);
        return time;
    }
    case FieldKind::Choice: {
        QStringList labels;
        for (const ChoiceItem& item : field.choices)
            labels << item.label;
        return radioGroup(field.label, labels, parent);
    }
    case FieldKind::IndexChoice:
        return radioGroup(field.label, field.entries, parent);
    }
    return nullptr;
}

// The box (when there is one), file button and show button of an attached file.
void addFileButtons(QHBoxLayout* row, const EditorField& field, QWidget* parent)
{
    if (!field.file.box.isEmpty()) {
        auto* box = new QCheckBox(field.label, parent);
        box->setObjectName(field.file.box);
        // Right-to-left puts the label to the left of the tick box.
        box->setLayoutDirection(Qt::RightToLeft);
        row->addWidget(box);
    }
    auto* choose = new QToolButton(parent);
    choose->setObjectName(field.file.chooseButton);
    choose->setText(QStringLiteral("..."));
    choose->setToolTip(field.file.chooseHint);
    auto* show = new QPushButton(field.file.showCaption, parent);
    show->setObjectName(field.file.showButton);
    show->setAutoDefault(false);
    row->addWidget(choose);
    // The stretch appears only when there is a box, and it pushes the show button to the row's
    // right end.
    if (!field.file.box.isEmpty())
        row->addStretch();
    row->addWidget(show);
}

QFormLayout* newPane()
{
    auto* pane = new QFormLayout;
    // A label stands level with its field, also where a row is taller than one line.
    pane->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pane->setVerticalSpacing(5);
    return pane;
}

// The two panes of the area above the tabs or of one tab page, and their titled boxes.
struct Area {
    QFormLayout* panes[2] = { newPane(), newPane() };
    std::map<std::pair<int, QString>, QFormLayout*> groups;

    QHBoxLayout* layout() const
    {
        auto* both = new QHBoxLayout;
        both->setSpacing(24);
        both->addLayout(panes[0]);
        both->addLayout(panes[1]);
        return both;
    }

    QFormLayout* paneOf(const EditorField& field, QWidget* parent)
    {
        // Pane 1 is the right side; any other value falls back to the left.
        const int side = field.pane == 1 ? 1 : 0;
        if (field.group.isEmpty())
            return panes[side];
        // The reference into the map lets the first field of a side and group create the box and
        // store its pane. Later fields with the same side and group join that box. The same group
        // name on both sides makes two boxes.
        QFormLayout*& group = groups[{ side, field.group }];
        if (!group) {
            auto* box = new QGroupBox(field.group, parent);
            group = newPane();
            box->setLayout(group);
            panes[side]->addRow(box);
        }
        return group;
    }
};

} // namespace

EditorLayout::EditorLayout(QWidget* window, const std::vector<EditorField>& fields, const QStringList& clearButtons)
{
    Area top;
    std::vector<std::pair<QString, Area>> pages;
    for (const EditorField& field : fields) {
        QWidget* control = createControl(field, window);
        control->setObjectName(field.control);
        if (!field.hint.isEmpty())
            control->setToolTip(field.hint);
        KeyFilter::install(control, field.keys);
        // Hidden fields are stored too, so the window can still find and fill them.
        controls[field.control] = control;
        if (field.hidden) {
            control->hide();
            continue;
        }
        if (field.width > 0) {
            // A memo only gets a minimum width, so it can still widen; every other control gets a
            // fixed width.
            if (qobject_cast<QPlainTextEdit*>(control))
                control->setMinimumWidth(field.width);
            else
                control->setFixedWidth(field.width);
        }
        Area* area = &top;
        if (!field.tab.isEmpty()) {
            // A linear search over a vector keeps the pages in the order their titles first
            // appear.
            auto page = std::find_if(pages.begin(), pages.end(), [&](const auto& made) { return made.first == field.tab; });
            if (page == pages.end())
                page = pages.insert(pages.end(), { field.tab, Area {} });
            area = &page->second;
        }
        QFormLayout* pane = area->paneOf(field, window);
        // Each field sits in a row of its own, so a window can put a button beside it.
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        if (field.unit.isEmpty()) {
            row->addWidget(control, 1);
        } else {
            // The unit and the space after it keep the row one line high: growable, they took
            // the height another pane left over and set the field apart from its label.
            auto* unit = new QLabel(field.unit, window);
            unit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            row->addWidget(control);
            row->addWidget(unit);
            row->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
        }
        rows[field.control] = row;
        // Without a box, the buttons follow the path in the same row, and the path row carries the
        // label.
        if (field.kind == FieldKind::File && field.file.box.isEmpty()) {
            addFileButtons(row, field, window); // beside the path, which carries the label
            pane->addRow(field.label, row);
        } else if (field.kind == FieldKind::File) {
            // The box carries the label, in a row of its own above the path.
            auto* buttons = new QHBoxLayout;
            addFileButtons(buttons, field, window);
            pane->addRow(buttons);
            pane->addRow(row);
        } else if (field.kind == FieldKind::Choice || field.kind == FieldKind::IndexChoice) {
            pane->addRow(row); // the group shows the label as its title
        } else if (field.labelAbove && field.kind == FieldKind::Check) {
            // A check box with its label above shows the label as its own text instead of in a
            // separate row.
            static_cast<QCheckBox*>(control)->setText(field.label);
            pane->addRow(row);
        } else if (field.labelAbove) {
            pane->addRow(new QLabel(field.label, window));
            pane->addRow(row);
        } else {
            pane->addRow(field.label, row);
        }
    }
    // With no tab pages, the form is just the two top panes.
    if (pages.empty()) {
        form = top.layout();
        return;
    }
    auto* tabs = new QTabWidget(window);
    for (auto& [title, area] : pages) {
        auto* page = new QWidget(tabs);
        auto* column = new QVBoxLayout(page);
        column->addLayout(area.layout());
        column->addStretch();
        // Clear buttons go to pages in order, with page n named clearButtons[n]. With three pages
        // and two names, only the first two pages get one.
        if (pageClears.size() < size_t(clearButtons.size())) {
            auto* clear = new QPushButton(QStringLiteral("Alle Felder &leeren"), page);
            clear->setObjectName(clearButtons.at(qsizetype(pageClears.size())));
            clear->setToolTip(QStringLiteral("Alle Felder leeren"));
            clear->setAutoDefault(false);
            column->addWidget(clear, 0, Qt::AlignRight);
            // Each button is stored with its page title so the window can connect it.
            pageClears.emplace_back(title, clear);
        }
        tabs->addTab(page, title);
    }
    auto* whole = new QVBoxLayout;
    // The top area always sits above the tabs, even when no field landed in it.
    whole->addLayout(top.layout());
    whole->addWidget(tabs);
    form = whole;
}
