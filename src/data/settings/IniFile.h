#pragma once

#include <QList>
#include <QString>

#include <stdexcept>

// Raised when a settings file cannot be written or a text cannot be stored in it.
// what() holds the German message as UTF-8.
class IniFileError : public std::runtime_error {
public:
    explicit IniFileError(const QString& message);
    QString message() const;
};

// A plain INI file read and written the way the Windows profile routines do it:
// sections and keys compare case-insensitively, values are kept verbatim (no escaping,
// unlike QSettings), the file is Latin-1. Every call opens the file again, so another
// program instance's changes are seen at once.
class IniFile {
public:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };

    // A file that holds the section privateSection after a write is written readable by its
    // owner only, since it then holds a secret.
    explicit IniFile(QString path, QString privateSection = {});

    const QString& path() const;

    // A key present with an empty value reads as empty, not as the default.
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;

    void writeString(const QString& section, const QString& key, const QString& value);

    // Applies the entries in order and replaces the file once, so either all of them
    // are stored or none.
    void writeStrings(const QList<Entry>& entries);

private:
    QString m_path;
    QString m_privateSection;
};
