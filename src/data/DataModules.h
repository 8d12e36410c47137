#pragma once

#include "data/firebird/Connection.h"
#include "data/firebird/Transaction.h"

#include <memory>

// The four shared data modules: one attachment for the whole run and the four
// transactions every window writes through. Windows hold their own db::Query
// objects on these transactions.

class TDataModule1 {
public:
    explicit TDataModule1(const db::ConnectionParams& params);
    db::Connection IBDatabase1;
    db::Transaction IBTransaction1; // record queries, devices, literature, users, the user check
};

class TDataModule2 {
public:
    explicit TDataModule2(TDataModule1& module1);
    db::Transaction IBTransaction1; // lookup tables and contact persons
};

class TDataModule3 {
public:
    explicit TDataModule3(TDataModule1& module1);
    db::Transaction IBTransaction1; // scratch reads and writes
};

class TDataModule4 {
public:
    explicit TDataModule4(TDataModule1& module1);
    db::Transaction IBTransaction4; // health events, costs, therapies, body areas, new users
};

// Creates the modules in the order 1, 2, 3, 4 (2 to 4 need the connection of 1)
// and frees them in reverse. While it lives, current() reaches it from every window.
class DataModules {
public:
    explicit DataModules(const db::ConnectionParams& params);
    ~DataModules();
    DataModules(const DataModules&) = delete;
    DataModules& operator=(const DataModules&) = delete;

    static DataModules& current();
    static bool exists();

    TDataModule1& module1() { return *m_module1; }
    TDataModule2& module2() { return *m_module2; }
    TDataModule3& module3() { return *m_module3; }
    TDataModule4& module4() { return *m_module4; }

private:
    std::unique_ptr<TDataModule1> m_module1;
    std::unique_ptr<TDataModule2> m_module2;
    std::unique_ptr<TDataModule3> m_module3;
    std::unique_ptr<TDataModule4> m_module4;
};
