// On Linux and other Unix systems the data folder lives in the user's documents folder.
#include "app/datapaths.h"

#include <QStandardPaths>

QString sharedDocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
