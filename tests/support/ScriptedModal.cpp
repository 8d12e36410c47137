/*
 * Guard installs a ScriptedModal as the modal handler, and run records each dialog's class, then
 * applies the next queued step to the shown dialog.
 */
#include "ScriptedModal.h"

#include <QMetaObject>

namespace testsupport {

ScriptedModal::Guard::Guard()
    : m_modal(new ScriptedModal)
{
    modal::setHandler(std::unique_ptr<ModalHandler>(m_modal));
}

ScriptedModal::Guard::~Guard()
{
    modal::setHandler(nullptr);
}

int ScriptedModal::run(QDialog& dialog)
{
    m_opened << QString::fromLatin1(dialog.metaObject()->className());
    // Presetting Rejected makes a step that neither accepts nor rejects return Rejected.
    dialog.setResult(QDialog::Rejected);
    if (m_steps.isEmpty())
        return QDialog::Rejected;
    const Step step = m_steps.dequeue();
    dialog.show();
    step(dialog);
    dialog.hide();
    return dialog.result();
}

} // namespace testsupport
