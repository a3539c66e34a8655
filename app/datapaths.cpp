/*
 * Builds the product's paths as plain text from one parent folder, with the closing slash kept on
 * every folder, so that a file name can be appended directly without a separator.
 */
#include "app/datapaths.h"

DataPaths DataPaths::under(const QString &parentFolder)
{
    QString parent = parentFolder;
    if (!parent.endsWith(QLatin1Char('/')))
        parent += QLatin1Char('/');
    DataPaths paths;
    paths.dataDir = parent + QStringLiteral("TalvikCommonPlugin/");
    paths.jobsDir = paths.dataDir + QStringLiteral("QR Jobs/");
    paths.pageInfoDir = paths.dataDir + QStringLiteral("QR Pageinfo/");
    paths.pltPath = paths.dataDir + QStringLiteral("ABDOPQR.plt");
    paths.configPath = paths.dataDir + QStringLiteral("config.ini");
    return paths;
}

DataPaths DataPaths::standard()
{
    return under(sharedDocumentsFolder());
}
