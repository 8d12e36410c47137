#include "TestDatabase.h"

#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <ibase.h>
#include <stdexcept>

namespace testsupport {
namespace {

const QString& templateDatabase()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("template.fdb"));
        db::createDatabase({ file, QStringLiteral("SYSDBA"), QString() });
        return file;
    }();
    return path;
}

QString env(const char* name, const char* fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

TestDatabase::TestDatabase()
    : m_path(m_dir.filePath(QStringLiteral("gb.fdb")))
{
    if (!m_dir.isValid() || !QFile::copy(templateDatabase(), m_path))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

db::ConnectionParams TestDatabase::params() const
{
    return { m_path, QStringLiteral("SYSDBA"), QString() };
}

qint64 scalar(db::Transaction& transaction, const QString& sql)
{
    db::Query query(transaction, sql);
    query.execute();
    if (!query.next())
        throw std::runtime_error(("no row: " + sql).toStdString());
    return query.integer(0);
}

QString storedPassword(const TestDatabase& database, const QString& name)
{
    db::Connection connection(database.params());
    db::Transaction transaction(connection);
    db::Query query(transaction, QStringLiteral("select PW from BENUTZER where LOGNAME = :N"));
    query.bind(0, name);
    query.execute();
    return query.next() ? query.text(0) : QString();
}

ServerDatabase::ServerDatabase()
{
    // The server runs as its own user: the folder must be writable for it.
    const QString folder = QStringLiteral("/tmp/salvoria-server-tests");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    m_file = folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".fdb");
    try {
        db::createDatabase(params());
    } catch (const db::Error& error) {
        if (!error.hasCode(isc_login))
            throw;
        // Never run against a stranger's server: say whose account was refused.
        throw std::runtime_error(QStringLiteral("The Firebird server at %1 refused the test account %2 "
                                                "(SALVORIA_TEST_FB_USER / SALVORIA_TEST_FB_PASSWORD): %3")
                                     .arg(env("SALVORIA_TEST_FB_HOST", "localhost"), params().user, error.message())
                                     .toStdString());
    }
}

ServerDatabase::~ServerDatabase()
{
    try {
        db::Connection(params()).dropDatabase();
    } catch (...) {
        // The test already reported what went wrong; a leftover file in /tmp is harmless.
    }
}

db::ConnectionParams ServerDatabase::params() const
{
    return { env("SALVORIA_TEST_FB_HOST", "localhost") + QLatin1Char(':') + m_file,
             env("SALVORIA_TEST_FB_USER", "SYSDBA"), env("SALVORIA_TEST_FB_PASSWORD", "masterkey") };
}

} // namespace testsupport
