#pragma once

#include <QString>

// The product's data folder and the files in it. Every path ends with the folder and file
// names the drawing program's export and earlier installations expect.
struct DataPaths
{
    QString dataDir; // ".../TalvikCommonPlugin/"
    QString jobsDir; // ".../TalvikCommonPlugin/QR Jobs/"
    QString pageInfoDir; // ".../TalvikCommonPlugin/QR Pageinfo/"
    QString pltPath; // scratch file every PLT export writes and the job commands read
    QString configPath; // the settings file

    // The paths inside parentFolder (which may or may not end with a slash).
    static DataPaths under(const QString &parentFolder);
    // The paths inside the platform's shared documents folder.
    static DataPaths standard();
};

// The shared documents folder of this platform: the public documents folder on Windows,
// the user's documents folder elsewhere.
QString sharedDocumentsFolder();
