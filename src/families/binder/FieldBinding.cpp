/*
 * Provides the shared base of the field bindings and the factory that picks one binding per field
 * kind. bindField finds the named control on the form, checks its Qt class and wraps it in the
 * binding for the field's kind. The base keeps its own copy of the field description and the
 * control pointer. It supplies the caption, read-only handling, text access through fieldcontrols
 * and the combined length limit.
 */
#include "FieldBinding.h"

#include "FieldKinds.h"
#include "families/FieldControls.h"
#include "widgets/fields/DateField.h"
#include "widgets/fields/TimeField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

FieldBinding::FieldBinding(const EditorField& field, QWidget* control)
    : m_field(field)
    , m_control(control)
{
}

QString FieldBinding::caption() const
{
    // Every colon is removed, not only a trailing one, and the surrounding spaces are trimmed.
    return QString(m_field.label).remove(QLatin1Char(':')).trimmed();
}

void FieldBinding::setReadOnly(bool readOnly)
{
    // Text controls stay enabled but read-only, so their content can still be selected; every
    // other control is disabled instead.
    if (auto* edit = qobject_cast<QLineEdit*>(m_control))
        edit->setReadOnly(readOnly);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(m_control))
        memo->setReadOnly(readOnly);
    else
        m_control->setEnabled(!readOnly);
}

QString FieldBinding::text() const
{
    return fieldcontrols::text(m_control);
}

void FieldBinding::setText(const QString& text)
{
    fieldcontrols::setText(m_control, text);
}

int FieldBinding::limit(int columnWidth) const
{
    const int own = m_field.maxLength;
    // When both limits are set, the smaller one holds; otherwise the larger one is used, which is
    // whichever is set, or 0 when neither is. For example, own 40 and column 30 give 30, and own 0
    // and column 30 give 30.
    return own > 0 && columnWidth > 0 ? qMin(own, columnWidth) : qMax(own, columnWidth);
}

namespace {

// The control the field names; a form without it, or with another kind of control, is a
// mistake in the form's description.
template <typename Control>
Control* controlOf(const EditorField& field, QWidget& form)
{
    // The form itself counts when it carries the field's name; otherwise findChild searches all
    // its descendants recursively.
    QWidget* found = form.objectName() == field.control ? &form : form.findChild<QWidget*>(field.control);
    auto* control = qobject_cast<Control*>(found);
    // A control that is missing or of the wrong class throws logic_error naming the expected class
    // and the object name.
    if (!control)
        throw std::logic_error(QStringLiteral("The form has no %1 named %2")
                                   .arg(QString::fromLatin1(Control::staticMetaObject.className()), field.control)
                                   .toStdString());
    return control;
}

} // namespace

std::unique_ptr<FieldBinding> bindField(const EditorField& field, QWidget& form, const QString& blankEntry)
{
    switch (field.kind) {
    case FieldKind::Line:
    case FieldKind::Memo:
        // Line and memo fields accept any QWidget here, not a particular control class.
        return std::make_unique<TextBinding>(field, controlOf<QWidget>(field, form));
    case FieldKind::Integer:
        return std::make_unique<IntegerBinding>(field, controlOf<QLineEdit>(field, form));
    case FieldKind::Hundredths:
        return std::make_unique<HundredthsBinding>(field, controlOf<QLineEdit>(field, form));
    case FieldKind::Lookup:
        return std::make_unique<LookupBinding>(field, controlOf<QComboBox>(field, form), blankEntry);
    case FieldKind::Link:
        return std::make_unique<LinkBinding>(field, controlOf<QComboBox>(field, form), blankEntry);
    case FieldKind::FixedList:
        return std::make_unique<FixedListBinding>(field, controlOf<QComboBox>(field, form));
    case FieldKind::Check:
        return std::make_unique<CheckBinding>(field, controlOf<QCheckBox>(field, form));
    case FieldKind::Choice:
        return std::make_unique<ChoiceBinding>(field, controlOf<QWidget>(field, form));
    case FieldKind::IndexChoice:
        return std::make_unique<IndexChoiceBinding>(field, controlOf<QWidget>(field, form));
    case FieldKind::Date:
    case FieldKind::CaptureDate:
        return std::make_unique<DateBinding>(field, controlOf<DateField>(field, form));
    case FieldKind::Time:
        return std::make_unique<TimeBinding>(field, controlOf<TimeField>(field, form));
    case FieldKind::File:
        // The file binding gets the whole form as well as its text control.
        return std::make_unique<FileBinding>(field, controlOf<QPlainTextEdit>(field, form), form);
    }
    // Reached only for a value outside the listed enumerators, since every case returns.
    throw std::logic_error("unknown field kind");
}
