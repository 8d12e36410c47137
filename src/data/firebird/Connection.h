#pragma once

#include "FbApi.h"
#include "Location.h"

#include <QString>

namespace db {

class Error;

// The database account and where to find the database. Comes from the settings, never from code.
struct ConnectionParams {
    QString location;
    QString user;
    QString password;
};

// One attachment, open for the object's lifetime. Text is exchanged as ISO 8859-1.
class Connection {
public:
    explicit Connection(const ConnectionParams& params);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const Location& location() const { return m_location; }
    const ConnectionParams& params() const { return m_params; }
    bool isEmbedded() const { return m_location.embedded; }
    Firebird::IAttachment* handle() const { return m_attachment.get(); }

    // Creates an empty ISO 8859-1 database (dialect 3, 8 KiB pages) and attaches to it.
    static Connection create(const ConnectionParams& params);
    // Attaches without running the database's own triggers (ON CONNECT and the like), for a
    // database not known to be the program's yet: a restored backup is checked this way.
    // Only the database's owner or the administrator may attach so.
    static Connection withoutDatabaseTriggers(const ConnectionParams& params);
    // Removes the database file; the connection is gone afterwards.
    void dropDatabase();

    // A failure that shows the attachment is gone marks it lost; the next use attaches
    // anew. Transactions and statements of an earlier attachment notice by the generation.
    void noteFailure(const Error& error);
    bool isLost() const { return m_lost; }
    void ensureAttached();
    int generation() const { return m_generation; }

    // The program user the database's change log names for this attachment's writes
    // instead of the database account; told the database at once and again after every
    // new attachment.
    void setProgramUser(const QString& name);

    Connection(Connection&& other) noexcept = default;

private:
    enum class Mode { Attach, Create, AttachWithoutDatabaseTriggers };
    Connection(const ConnectionParams& params, Mode mode);

    void attach(Mode mode);
    void announceProgramUser();

    ConnectionParams m_params;
    Mode m_mode = Mode::Attach;
    Location m_location;
    fb::Ref<Firebird::IProvider> m_provider;
    fb::Ref<Firebird::IAttachment> m_attachment;
    int m_generation = 0;
    bool m_lost = false;
    QString m_programUser;
};

} // namespace db
