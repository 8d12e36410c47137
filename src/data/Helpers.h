#pragma once

#include <QString>
#include <QtGlobal>

// Removes leading blanks (code 32 only; tabs and line breaks stay).
QString TrimLinks(const QString& text);
// Removes trailing blanks (code 32 only).
QString TrimRechts(const QString& text);
QString TrimBeide(const QString& text);

// 1-based start of the right-most occurrence of part in text, 0 when there is none.
// An empty part is never found.
int LetztePosition(const QString& part, const QString& text);

// Even test for the alternating row colours of the lists.
bool isGerade(qint64 n);

// Brings an amount typed with a decimal comma to exactly two decimals, cutting and never rounding.
QString BetragNormalisieren(const QString& text);

// Letters in upper case as the database's UPPER gives them: "ß" stays "ß", and a letter whose
// capital lies outside ISO 8859-1 ("ÿ", "µ") stays as it is, because the database could not store it.
QString GrossSchreiben(const QString& text);

// Each digit followed by "%", everything else dropped: a LIKE pattern that matches
// a telephone number however it was punctuated.
QString Ziffernmuster(const QString& text);

// Exclusive-or of each character code with mask; applying it twice gives the text back.
QString KennwortKodieren(const QString& text, quint8 mask);
