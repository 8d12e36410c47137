#pragma once

#include <QPixmap>

// The program's picture: a teal rounded square with a white cross and a heart line,
// drawn rather than shipped so it stays sharp at every size.
QPixmap productLogo(int size);
