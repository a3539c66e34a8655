// On Windows the data folder lives in the public documents folder shared by all users.
#include "app/datapaths.h"

#include <QDir>

// windows.h first: the shell headers build on its declarations.
#include <windows.h>

#include <shlobj.h>

QString sharedDocumentsFolder()
{
    PWSTR folder = nullptr;
    QString result = QStringLiteral("C:/Users/Public/Documents");
    if (SHGetKnownFolderPath(FOLDERID_PublicDocuments, 0, nullptr, &folder) == S_OK)
        result = QDir::fromNativeSeparators(QString::fromWCharArray(folder));
    CoTaskMemFree(folder);
    return result;
}
