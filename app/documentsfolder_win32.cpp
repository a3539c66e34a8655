// On Windows the data folder lives in the public documents folder shared by all users.
#include "datapaths.h"

#include <QDir>

#include <knownfolders.h>
#include <shlobj.h>
#include <windows.h>

QString sharedDocumentsFolder()
{
    PWSTR folder = nullptr;
    QString result = QStringLiteral("C:/Users/Public/Documents");
    if (SHGetKnownFolderPath(FOLDERID_PublicDocuments, 0, nullptr, &folder) == S_OK)
        result = QDir::fromNativeSeparators(QString::fromWCharArray(folder));
    CoTaskMemFree(folder);
    return result;
}
