/*
 * Keeps one handler for the whole process, and modal::exec runs every dialog through it; by
 * default the handler calls QDialog::exec.
 */
#include "Modal.h"

#include <QDialog>

namespace {

class ExecHandler final : public ModalHandler {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

std::unique_ptr<ModalHandler>& current()
{
    // Created on first use, as a function-local static.
    static std::unique_ptr<ModalHandler> handler = std::make_unique<ExecHandler>();
    return handler;
}

} // namespace

namespace modal {

int exec(QDialog& dialog)
{
    return current()->run(dialog);
}

std::unique_ptr<ModalHandler> setHandler(std::unique_ptr<ModalHandler> handler)
{
    std::unique_ptr<ModalHandler> previous = std::move(current());
    // A null handler becomes the default one, so current() never holds null and exec can always
    // call run.
    current() = handler ? std::move(handler) : std::make_unique<ExecHandler>();
    return previous;
}

} // namespace modal
