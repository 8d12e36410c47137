#pragma once

#include "data/firebird/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a search window hands its overview: SQL fragments with '?' placeholders, each
// bound to its values in order, joined by " AND ". Typed text never becomes SQL text.
struct SearchCondition {
    QStringList fragments;
    QList<db::Value> values;

    bool isEmpty() const { return fragments.isEmpty(); }
    QString sql() const { return fragments.join(QStringLiteral(" AND ")); }
    void add(const QString& fragment, const QList<db::Value>& fragmentValues)
    {
        fragments << fragment;
        values << fragmentValues;
    }
    void clear()
    {
        fragments.clear();
        values.clear();
    }
};

// A select with its bound values, as an overview shows it and its print list prints it.
struct ListStatement {
    QString sql;
    QList<db::Value> values;
};
