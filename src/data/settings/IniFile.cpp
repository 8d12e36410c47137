/*
 * Reads and writes an INI file as a list of text lines, with Latin-1 on disk. A read splits the
 * file into lines and finds the key with locate(). A write first checks every entry, then applies
 * each one to the in-memory lines, and finally replaces the whole file through QSaveFile. Only the
 * first matching section and the first matching key in it count. A changed key keeps its line and
 * its original spelling, and a new key goes to the end of its section. Line endings follow the
 * existing file.
 */
#include "data/settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool isBlank(QChar c)
{
    // Only these six ASCII blank characters are trimmed; any other character, including U+00A0,
    // stays part of the text.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

// Only ASCII white space: a Latin-1 non-breaking space belongs to the value.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // For example, " \tIBPfad = x\r" yields "IBPfad = x". A text made only of blanks yields an
    // empty view, because begin meets end.
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView text = trimmedBlanks(line);
    if (!text.startsWith(u'['))
        return std::nullopt;
    // The last ']' ends the name, so "[ PFAD ] note" gives "PFAD", while "[PFAD" with no ']' is
    // not a header.
    const qsizetype close = text.lastIndexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmedBlanks(text.sliced(1, close - 1));
}

struct KeyLine {
    QStringView key;
    QStringView value;
};

std::optional<KeyLine> keyLine(QStringView line)
{
    const QStringView text = trimmedBlanks(line);
    if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'['))
        return std::nullopt;
    const qsizetype equals = text.indexOf(u'=');
    // A line with no '=' or one that starts with '=' has no key. The first '=' splits the line, so
    // in "Pfad=a=b" the key is "Pfad" and the value is "a=b".
    if (equals <= 0)
        return std::nullopt;
    const QStringView key = trimmedBlanks(text.first(equals));
    if (key.isEmpty())
        return std::nullopt;
    return KeyLine{key, trimmedBlanks(text.sliced(equals + 1))};
}

bool sameName(QStringView a, QStringView b)
{
    // Section and key names match without regard to case, so "pfad" finds the section [PFAD].
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key lives; like the profile routines only the first section of a name and
// the first key of a name in it count.
struct Location {
    qsizetype header = -1;
    qsizetype sectionEnd = -1;
    qsizetype keyLine = -1;
};

Location locate(const QStringList& lines, QStringView section, QStringView key)
{
    Location found;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            // Reaching the next header after the match ends the section, even if another section
            // of the same name follows later.
            if (found.header >= 0) {
                found.sectionEnd = i;
                return found;
            }
            if (sameName(*name, section))
                found.header = i;
            continue;
        }
        // Lines before the matching header, and every key after the first match, are ignored.
        if (found.header < 0 || found.keyLine >= 0)
            continue;
        if (const auto entry = keyLine(lines[i]); entry && sameName(entry->key, key))
            found.keyLine = i;
    }
    // A matched section that runs to the end of the file ends at lines.size(). When nothing
    // matched, all three fields stay -1.
    if (found.header >= 0)
        found.sectionEnd = lines.size();
    return found;
}

struct IniText {
    QStringList lines;
    QString lineEnd;
};

IniText splitLines(const QString& text)
{
    IniText ini;
    if (text.isEmpty()) {
        // A new file gets the platform's line ending: CRLF where the directory separator is a
        // backslash, LF otherwise.
        ini.lineEnd = QDir::separator() == u'\\' ? QStringLiteral("\r\n") : QStringLiteral("\n");
        return ini;
    }
    // A file holding even one CRLF is written back entirely in CRLF.
    ini.lineEnd = text.contains(u"\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    ini.lines = text.split(u'\n');
    // The split leaves an empty last element after a final newline, so "a\r\nb\r\n" becomes ["a",
    // "b"] once the '\r' is also removed.
    if (text.endsWith(u'\n'))
        ini.lines.removeLast();
    for (QString& line : ini.lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return ini;
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool isLatin1(const QString& text)
{
    for (QChar c : text) {
        // Any code point above 0xFF would be lost by toLatin1(), so such text is refused before
        // anything is written.
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

void checkEntry(const IniFile::Entry& entry, const QString& path)
{
    for (const QString* text : {&entry.section, &entry.key, &entry.value}) {
        if (!isLatin1(*text)) {
            throw IniFileError(QStringLiteral("Der Wert für \"%1\" enthält Zeichen, die in der Einstellungsdatei %2 "
                                              "nicht gespeichert werden können.")
                                   .arg(entry.key, nativePath(path)));
        }
    }
    // A line break in a value would split it across lines and create a new line when the file is
    // read back.
    if (entry.value.contains(u'\n') || entry.value.contains(u'\r')) {
        throw IniFileError(QStringLiteral("Der Wert für \"%1\" darf keinen Zeilenumbruch enthalten.").arg(entry.key));
    }
    // Section and key names come from code; one that the file could not hold is a bug.
    const auto unfit = [](const QString& name, QStringView forbidden) {
        return name.isEmpty() || trimmedBlanks(name) != name || name.contains(u'\n') || name.contains(u'\r')
               || std::any_of(forbidden.begin(), forbidden.end(), [&name](QChar c) { return name.contains(c); });
    };
    // A ']' would change where sectionName ends a header. An '=' would move where keyLine splits
    // the line. A key starting with ';' or '[' would read as a comment or a header.
    if (unfit(entry.section, u"]") || unfit(entry.key, u"=[;"))
        throw std::invalid_argument("INI section or key name not storable");
}

void apply(IniText& ini, const IniFile::Entry& entry)
{
    const Location at = locate(ini.lines, entry.section, entry.key);
    if (at.keyLine >= 0) {
        const QString spelling = keyLine(ini.lines[at.keyLine])->key.toString();
        // The file's own spelling of the key is kept, so writing key IBPfad over "ibpfad = x"
        // gives "ibpfad=" plus the new value.
        ini.lines[at.keyLine] = spelling + u'=' + entry.value;
        return;
    }
    const QString line = entry.key + u'=' + entry.value;
    if (at.header >= 0) {
        qsizetype insertAt = at.sectionEnd;
        // The new key goes before any blank lines that close the section, so the blank line that
        // separates it from the next header stays in place.
        while (insertAt - 1 > at.header && trimmedBlanks(ini.lines[insertAt - 1]).isEmpty())
            --insertAt;
        ini.lines.insert(insertAt, line);
        return;
    }
    // A section missing from the file is appended at the end, with its header spelled as the entry
    // gives it.
    ini.lines.append(u'[' + entry.section + u']');
    ini.lines.append(line);
}

} // namespace

IniFileError::IniFileError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString IniFileError::message() const
{
    // The constructor stored the message as UTF-8, so decoding it as UTF-8 returns the German text
    // unchanged.
    return QString::fromUtf8(what());
}

IniFile::IniFile(QString path, QString privateSection)
    : m_path(std::move(path))
    , m_privateSection(std::move(privateSection))
{
}

const QString& IniFile::path() const
{
    return m_path;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    QFile file(m_path);
    // A missing or unreadable file reads as if the key were absent.
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const QStringList lines = splitLines(QString::fromLatin1(file.readAll())).lines;
    const Location at = locate(lines, section, key);
    if (at.keyLine < 0)
        return defaultValue;
    return keyLine(lines[at.keyLine])->value.toString();
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    writeStrings({Entry{section, key, value}});
}

void IniFile::writeStrings(const QList<Entry>& entries)
{
    // Every entry is checked before the file is touched, so one bad entry leaves the file as it
    // was.
    for (const Entry& entry : entries)
        checkEntry(entry, m_path);

    QString text;
    QFile current(m_path);
    // A file that does not exist yet starts from empty text. One that exists but cannot be read
    // stops the write, so its contents are not replaced with only the new keys.
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly)) {
            throw IniFileError(
                QStringLiteral("Die Einstellungsdatei %1 konnte nicht gelesen werden.").arg(nativePath(m_path)));
        }
        text = QString::fromLatin1(current.readAll());
        current.close();
    }

    IniText ini = splitLines(text);
    for (const Entry& entry : entries)
        apply(ini, entry);

    QByteArray bytes;
    for (const QString& line : std::as_const(ini.lines))
        bytes += (line + ini.lineEnd).toLatin1();

    // Whether the file is private is decided on the new lines, so the write that first adds the
    // private section is already restricted. An empty key matches no key line, so only the header
    // is looked for.
    const bool ownerOnly = !m_privateSection.isEmpty() && locate(ini.lines, m_privateSection, {}).header >= 0;
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves the old file whole.
    QSaveFile file(m_path);
    // Restricted before the first byte is written, so the secret is never readable by others.
    if (!file.open(QIODevice::WriteOnly)
        || (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        || file.write(bytes) != bytes.size() || !file.commit()) {
        throw IniFileError(
            QStringLiteral("Die Einstellungsdatei %1 konnte nicht geschrieben werden.").arg(nativePath(m_path)));
    }
}
