/*
 * Returns the number up to and including the first separator found, trying "/", then "-", then a
 * blank; "0711-12 34" gives "0711-".
 */
#include "widgets/fields/AreaCode.h"

QString areaCodeOf(const QString& number)
{
    for (QChar separator : {u'/', u'-', u' '}) {
        const qsizetype at = number.indexOf(separator);
        if (at >= 0)
            return number.first(at + 1);
    }
    return {};
}
