#pragma once

#include "data/session/SignedInUser.h"
#include "data/settings/IniFile.h"
#include "families/CommandTable.h"

#include <QAction>
#include <QGuiApplication>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace shelltest {

// A program folder of its own, with GB.INI and GB_L.INI written as a test needs them.
class ProgramFolder {
public:
    ProgramFolder() { QVERIFY(m_dir.isValid()); }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString iniPath() const { return filePath(QStringLiteral("GB.INI")); }
    QString lastLoginPath() const { return filePath(QStringLiteral("GB_L.INI")); }

    void writeIni(const QString& text) const { write(iniPath(), text); }
    void writeLastLogin(const QString& name) const
    {
        write(lastLoginPath(), QStringLiteral("[LASTLOGIN]\nNAME=%1\n").arg(name));
    }

    QString iniValue(const QString& section, const QString& key) const
    {
        return IniFile(iniPath()).readString(section, key, QStringLiteral("<absent>"));
    }
    QString readFile(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

private:
    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toLatin1());
    }

    QTemporaryDir m_dir;
};

// One run of a command as the window that opens would have received it.
struct RecordedCall {
    CommandKind kind;
    QString item;
    QWidget* parent;
    SignedInUser user;
};

// Stands in for a record window that is not built yet: it only notes every opening.
class CommandRecorder {
public:
    void add(CommandTable& table, CommandKind kind, const QString& item)
    {
        table.add(kind, item, [this, item](QWidget* parent, const SignedInUser& user, CommandKind chosen) {
            m_calls.append({ chosen, item, parent, user });
        });
    }
    const QList<RecordedCall>& calls() const { return m_calls; }

private:
    QList<RecordedCall> m_calls;
};

inline SignedInUser userWithAllRights()
{
    SignedInUser user;
    user.BenutzerPIDNR = QStringLiteral("1");
    user.RechtMesswerte = user.RechtPatient = user.RechtKosten = user.RechtEreignis = user.RechtPlanung
        = user.RechtBenutzer = true;
    return user;
}

inline bool sameUser(const SignedInUser& a, const SignedInUser& b)
{
    return a.BenutzerPIDNR == b.BenutzerPIDNR && a.RechtMesswerte == b.RechtMesswerte
        && a.RechtPatient == b.RechtPatient && a.RechtKosten == b.RechtKosten && a.RechtEreignis == b.RechtEreignis
        && a.RechtPlanung == b.RechtPlanung && a.RechtBenutzer == b.RechtBenutzer;
}

// Waits until the window really holds the focus, as after a user's click; QTest's wait
// for an active window is already content while a parent window has it.
inline void waitForFocus(const QWidget& window)
{
    QTRY_COMPARE(QGuiApplication::focusWindow(), window.windowHandle());
}

template <typename T>
T* control(const QObject& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("control %s missing", qPrintable(name));
    return found;
}

inline QAction* action(const QObject& window, const QString& name)
{
    return control<QAction>(window, name);
}

} // namespace shelltest
