#pragma once

#include "widgets/Dialogs.h"

#include <QQueue>
#include <QStringList>

namespace testsupport {

// Replaces the dialogs for one test: records every text shown and answers questions
// from queued answers. A question without a queued answer is recorded and answered No.
class ScriptedDialogs final : public DialogHandler {
public:
    // Installs a fresh instance for the lifetime of the returned guard.
    class Guard {
    public:
        Guard();
        ~Guard();
        ScriptedDialogs* operator->() const { return m_dialogs; }
        ScriptedDialogs& operator*() const { return *m_dialogs; }

    private:
        ScriptedDialogs* m_dialogs;
    };

    void answerYes(int times = 1);
    void answerNo(int times = 1);
    void answerFile(const QString& path);

    // Every message, confirmation and "Meldungsfenster" text in the order shown.
    const QStringList& shown() const { return m_shown; }
    QStringList messages() const { return m_messages; }
    QStringList questions() const { return m_questions; }
    QString lastMessage() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }
    int unansweredQuestions() const { return m_unanswered; }
    void clear();

    void message(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    bool meldungsfenster(QWidget* parent, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& filter, const QString& start) override;
    // The folders the save dialogs were to start in, in order.
    const QStringList& saveStarts() const { return m_saveStarts; }
    QString directory(QWidget* parent, const QString& caption, const QString& start) override;

private:
    bool answer(const QString& text);
    QString file();

    QQueue<bool> m_answers;
    QQueue<QString> m_files;
    QStringList m_shown;
    QStringList m_messages;
    QStringList m_questions;
    int m_unanswered = 0;
    QStringList m_saveStarts;
};

} // namespace testsupport
