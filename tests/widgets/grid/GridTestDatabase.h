#pragma once

#include "TestDatabase.h"

#include "core/GridColumn.h"
#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// A fresh database with a transaction, and doctors generated on the server: doctor i
// (from 0) is named "Arzt 000000" + i, so "order by NAME" lists them by i.
class GridTestDatabase {
public:
    GridTestDatabase();

    void execute(const QString& sql);
    // An executed select on the transaction, ready for a grid.
    std::unique_ptr<db::Query> select(const QString& sql,
                                      std::initializer_list<std::pair<QString, db::Value>> bindings = {});
    void insertDoctors(int count);

    static QString doctorName(int i);
    // Key, name, first name, postcode (right), date of capture (centred).
    static std::vector<GridColumn> doctorColumns();

    db::Transaction& transaction() { return m_transaction; }

private:
    testsupport::TestDatabase m_database;
    db::Connection m_connection;
    db::Transaction m_transaction;
};
