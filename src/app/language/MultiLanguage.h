#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

// Switches the texts of its window between languages by a translation script: one
// section per language ("[English]") of lines such as "BitBtn1.Caption = 'New Entry'".
// The window is the parent; object names in the script are looked up inside it.
class TMultilanguage : public QObject {
    Q_OBJECT

public:
    explicit TMultilanguage(QObject* window);

    const QStringList& script() const;
    // The window builds its controls first and then hands over the script, which is
    // applied at once in the current language.
    void setScript(const QStringList& lines);

    const QString& language() const;
    // Remembers the name and applies its section; a name without a section changes nothing.
    void setLanguage(const QString& language);

    // Applies the current language's section again.
    void translate();

signals:
    // After every application of the script.
    void translated();

private:
    QPointer<QObject> m_window;
    QStringList m_script;
    QString m_language;
};
