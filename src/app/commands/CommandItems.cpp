/*
 * Holds the fixed lists of menu items and turns an item into an object name. Each list is built
 * once, on its first call, and is returned by reference for the rest of the program.
 * Ansprechpartner, Benutzer, Geräte and Literatur appear both in neuZusatz and in hilfsdaten.
 */
#include "CommandItems.h"

namespace commanditems {

const QStringList& hauptdaten()
{
    static const QStringList items {
        QStringLiteral("Arznei"),       QStringLiteral("Arzt"),      QStringLiteral("Ereignis"),
        QStringLiteral("Hausapotheke"), QStringLiteral("Hersteller"), QStringLiteral("Kosten"),
        QStringLiteral("Krankenhaus"),  QStringLiteral("Krankenkasse"), QStringLiteral("Lieferant"),
        QStringLiteral("Messwerte"),    QStringLiteral("Patient"),   QStringLiteral("Therapie"),
        QStringLiteral("Therapeut"),
    };
    return items;
}

const QStringList& neuZusatz()
{
    static const QStringList items { QStringLiteral("Ansprechpartner"), QStringLiteral("Benutzer"),
                                     QStringLiteral("Geräte"), QStringLiteral("Literatur") };
    return items;
}

const QStringList& hilfsdaten()
{
    // Alphabetical except for Änderungsprotokoll, which comes last, after Wirkstoff.
    static const QStringList items {
        QStringLiteral("Abteilung"),     QStringLiteral("Anrede"),        QStringLiteral("Ansprechpartner"),
        QStringLiteral("Anwendung"),     QStringLiteral("Benutzer"),      QStringLiteral("Briefanrede"),
        QStringLiteral("Diagnose"),      QStringLiteral("Einheiten"),     QStringLiteral("Facharzt"),
        QStringLiteral("Fachgebiet"),    QStringLiteral("Funktion"),      QStringLiteral("Geräte"),
        QStringLiteral("Informationsherkunft"), QStringLiteral("Körperbereich"), QStringLiteral("Land"),
        QStringLiteral("Literatur"),     QStringLiteral("Mehrwertsteuer"), QStringLiteral("Namenszusatz"),
        QStringLiteral("Postleitdaten"), QStringLiteral("Titel"),         QStringLiteral("Verpackungsart"),
        QStringLiteral("Wirkstoff"),     QStringLiteral("Änderungsprotokoll"),
    };
    return items;
}

// The prefix is copied as it is. In the item, umlauts and ß are spelled out, and other letters and
// digits, accented ones included, are kept. Spaces, hyphens and punctuation are dropped, so "Neu"
// and "Geräte" give "NeuGeraete" and "Änderungsprotokoll" becomes "Aenderungsprotokoll".
QString objectName(const QString& prefix, const QString& item)
{
    QString name = prefix;
    for (const QChar ch : item) {
        switch (ch.unicode()) {
        case u'ä': name += QLatin1String("ae"); break;
        case u'ö': name += QLatin1String("oe"); break;
        case u'ü': name += QLatin1String("ue"); break;
        case u'Ä': name += QLatin1String("Ae"); break;
        case u'Ö': name += QLatin1String("Oe"); break;
        case u'Ü': name += QLatin1String("Ue"); break;
        case u'ß': name += QLatin1String("ss"); break;
        default:
            if (ch.isLetterOrNumber())
                name += ch;
        }
    }
    return name;
}

} // namespace commanditems
