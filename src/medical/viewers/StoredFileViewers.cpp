#include "StoredFileViewers.h"

#include "data/FileKinds.h"
#include "widgets/Modal.h"

namespace storedfile {

void show(QWidget* parent, int anzeigeQuelle, qint32 recordId, int kind)
{
    // As the openers have always done: the window opens even when nothing could be loaded.
    if (kind == attachedfile::Bitmap || kind == attachedfile::Jpeg) {
        TViewForm viewer(parent);
        viewer.LoadStoredPicture(anzeigeQuelle, recordId);
        modal::exec(viewer);
    } else {
        TDocForm viewer(parent);
        viewer.LoadStoredDocument(anzeigeQuelle, recordId);
        modal::exec(viewer);
    }
}

} // namespace storedfile
