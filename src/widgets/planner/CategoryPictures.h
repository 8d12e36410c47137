#pragma once

#include <QPixmap>

// The four category pictures an appointment carries: 0 "Arzt" (a red cross), 1 "Impfung"
// (a syringe), 2 "Sonstiger Termin" (a notepad with a pencil), 3 "Finanzen" (a book with a
// padlock). The planner draws them on its items and the appointment editor on its category
// buttons, so both come from here. Drawn rather than shipped, so they stay sharp at any size.
inline constexpr int categoryPictureCount = 4;

// A null pixmap for any other index: 40 marks an appointment without a category.
QPixmap categoryPicture(int index, int size = 16);
