/*
 * Scripts the application's dialogs for tests. Guard creates a ScriptedDialogs and installs it as
 * the dialog handler, keeping a plain pointer through which the test queues answers and reads what
 * was shown. confirm and meldungsfenster draw from one shared answer queue. The open, save and
 * directory dialogs draw from one shared path queue.
 */
#include "ScriptedDialogs.h"

namespace testsupport {

ScriptedDialogs::Guard::Guard()
    : m_dialogs(new ScriptedDialogs)
{
    // Ownership is handed over as a unique_ptr; the guard only keeps the plain pointer.
    dialogs::setHandler(std::unique_ptr<DialogHandler>(m_dialogs));
}

ScriptedDialogs::Guard::~Guard()
{
    dialogs::setHandler(nullptr);
}

void ScriptedDialogs::answerYes(int times)
{
    for (int i = 0; i < times; ++i)
        m_answers.enqueue(true);
}

void ScriptedDialogs::answerNo(int times)
{
    for (int i = 0; i < times; ++i)
        m_answers.enqueue(false);
}

void ScriptedDialogs::answerFile(const QString& path)
{
    m_files.enqueue(path);
}

// Resets only the recorded texts and the unanswered count; queued answers, queued paths and
// saveStarts stay.
void ScriptedDialogs::clear()
{
    m_shown.clear();
    m_messages.clear();
    m_questions.clear();
    m_unanswered = 0;
}

void ScriptedDialogs::message(QWidget*, const QString& text)
{
    m_shown << text;
    m_messages << text;
}

bool ScriptedDialogs::answer(const QString& text)
{
    m_shown << text;
    m_questions << text;
    // With no queued answer the question is counted and answered No.
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return false;
    }
    return m_answers.dequeue();
}

bool ScriptedDialogs::confirm(QWidget*, const QString& text)
{
    return answer(text);
}

bool ScriptedDialogs::meldungsfenster(QWidget*, const QString& text)
{
    return answer(text);
}

QString ScriptedDialogs::file()
{
    // Gives an empty QString when no path is queued.
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedDialogs::openFileName(QWidget*, const QString&, const QString&)
{
    return file();
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString&, const QString&, const QString& start)
{
    // The start folder is recorded whether or not a path is queued.
    m_saveStarts << start;
    return file();
}

QString ScriptedDialogs::directory(QWidget*, const QString&, const QString&)
{
    return file();
}

} // namespace testsupport
