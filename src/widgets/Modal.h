#pragma once

#include <functional>
#include <memory>

class QDialog;

// Every window the program opens modally runs through here. The program shows it with
// exec(); tests install a handler that works with the open window and then closes it.
class ModalHandler {
public:
    virtual ~ModalHandler() = default;
    virtual int run(QDialog& dialog) = 0;
};

namespace modal {

int exec(QDialog& dialog);

// Replaces the handler; returns the previous one. nullptr restores plain exec().
std::unique_ptr<ModalHandler> setHandler(std::unique_ptr<ModalHandler> handler);

} // namespace modal
