#pragma once

#include "widgets/Modal.h"

#include <QDialog>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace testsupport {

// Stands in for the modal loop in window tests. Each modal window the code opens takes the
// next queued step, which gets the open (shown, not modal) window to work with, like a user
// would; the window's result is returned when the step is done. Without a queued step the
// window is recorded and rejected. Steps may open further windows, which take later steps.
class ScriptedModal final : public ModalHandler {
public:
    using Step = std::function<void(QDialog&)>;

    class Guard {
    public:
        Guard();
        ~Guard();
        ScriptedModal* operator->() const { return m_modal; }

    private:
        ScriptedModal* m_modal;
    };

    void then(Step step) { m_steps.enqueue(std::move(step)); }
    // Class names (metaObject) of the windows opened, in order.
    const QStringList& opened() const { return m_opened; }
    int pendingSteps() const { return int(m_steps.size()); }

    int run(QDialog& dialog) override;

private:
    QQueue<Step> m_steps;
    QStringList m_opened;
};

} // namespace testsupport
