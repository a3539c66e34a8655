#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

class CdrControl;

// The print sheet (fixtures/printsheet.svg and the PNG it links) copied into a folder of its
// own and opened in a fresh host, as an operator opens an Inkscape drawing. It knows where
// each of its features lies, and compares a printed PDF with what rsvg-convert shows for the
// same document with the printed layers shown.
class PrintSheet
{
public:
    // The layers that print after print preparation; the others (the hidden layer, the cut
    // layer and the guide layer the marks bring) never do.
    static const QStringList printedLayers;
    static constexpr int dpi = 100;

    PrintSheet();
    bool isOpen() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString path() const;
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Registration marks and the guide outline around the sheet, drawn by the controller.
    static void drawMarks(CdrControl &control);

    // What Inkscape would show: the file as the host wrote it back after the command, with
    // exactly the printed layers shown, rendered by rsvg-convert.
    QImage reference(QString *error) const;

    struct Feature
    {
        const char *name;
        QRectF millimetres; // on the sheet, y down from its top
    };
    static const QVector<Feature> features;
    // A box on the sheet in pixels of the pictures.
    static QRect pixels(const QRectF &millimetres);
    // The boxes of the shapes on the mark layer, in pixels.
    static QVector<QRect> markBoxes();
    // Black where the guide layer's outline lies, on white.
    static QImage guideMask(const QSize &size);

    // Compares the first page of the PDF with the reference: the share of differing pixels
    // over the page and in each feature, the hidden layer's red and the cut layer's green
    // nowhere, ink on every mark. Empty when the page matches; else what differs. `figures`
    // receives the measured shares.
    QString compareWith(const QString &pdfPath, QString *figures = nullptr) const;

private:
    QTemporaryDir m_folder;
    QString m_error;
};
