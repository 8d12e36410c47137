#pragma once

#include <QPixmap>

// The product picture of the about box: a heart with a pulse line over the family's
// green, drawn at the given size.
QPixmap productPicture(const QSize& size);
