#pragma once

#include "data/firebird/Connection.h"
#include "data/firebird/Transaction.h"

#include <QTemporaryDir>

namespace testsupport {

// A fresh embedded database with the whole schema, in a folder of its own that is
// removed afterwards. The schema is built once per test process and copied.
class TestDatabase {
public:
    TestDatabase();
    const QString& path() const { return m_path; }
    db::ConnectionParams params() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A fresh embedded database with one attachment and a transaction on it.
struct AttachedDatabase {
    TestDatabase database;
    db::Connection connection { database.params() };
    db::Transaction transaction { connection };
};

// The first column of the first row the select gives.
qint64 scalar(db::Transaction& transaction, const QString& sql);

// The password column of the user as committed, read on an attachment of its own; empty
// when there is no such user.
QString storedPassword(const TestDatabase& database, const QString& name);

// The Firebird server the tests start for themselves (firebird-test-server.sh, a CTest fixture):
// its own port, security database and administrator password, in a folder of the build.
namespace testserver {
// "localhost/PORT:", to put before a path on the server.
QString prefix();
// Where the server's databases and backups go; the server runs as the tests' own user.
QString folder();
QString administratorPassword();
// Stops or starts this server only; the machine's Firebird service is never touched.
void stop();
void start();
} // namespace testserver

// A fresh database on the test server, dropped afterwards. The server must be running: a test
// that needs it fails, it never skips.
class ServerDatabase {
public:
    ServerDatabase();
    ~ServerDatabase();
    db::ConnectionParams params() const;

private:
    QString m_file;
};

} // namespace testsupport
