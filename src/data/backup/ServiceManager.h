#pragma once

#include "data/firebird/Connection.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace db::backup {

// Called with every line of a running service's verbose output, as it arrives.
using ProgressLine = std::function<void(const QString& line)>;

// Where the service manager of a database runs, and the database as that service names it:
// in this process for a local file, on the server for "host:path".
struct ServiceAddress {
    QString serviceName;
    QString databasePath;
};

ServiceAddress serviceAddress(const Location& location);

// One attachment to the Firebird services manager. The backup and restore run inside the
// engine that holds the database (the server, or the embedded engine in this process).
class ServiceManager {
public:
    explicit ServiceManager(const ConnectionParams& account);
    ~ServiceManager();
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    const ServiceAddress& address() const { return m_address; }

    // How the action's output is fetched. Over the network every fetch is a round trip, so a
    // backup takes its output in large pieces. A restore reads line by line: only then does it
    // see a damaged backup file ask for further input, which a large fetch would wait out.
    enum class Output { Lines, Pieces };

    // Starts an action (a service parameter block built with IXpbBuilder::SPB_START) and reads
    // its output until it ends, handing on every line; a failure of the action throws db::Error.
    void run(const QByteArray& startBlock, Output output, const ProgressLine& progress, const QString& context);

private:
    ServiceAddress m_address;
    fb::Ref<Firebird::IProvider> m_provider;
    fb::Ref<Firebird::IService> m_service;
};

} // namespace db::backup
