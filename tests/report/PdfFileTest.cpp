#include "PdfFileTest.h"

#include "ReportPdfFile.h"
#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace ReportPdfFile;

namespace {

const QByteArray kOldPdf = "%PDF-1.4 the export before\n%%EOF\n";

// Fills each page with a picture of its own, so that a few pages make a file of some hundred kilobytes.
void DrawNoise(QPainter& painter, int nPage)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    quint32 nSeed = 2654435761u * static_cast<quint32>(nPage + 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            nSeed = nSeed * 1664525u + 1013904223u;
            pLine[x] = 0xFF000000u | (nSeed >> 8);
        }
    }
    painter.drawImage(QPointF(0, 0), picture);
}

QByteArray Contents(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A device with room for a number of bytes, which it takes as a disk fills up: the write that reaches the end is
// taken in part, the ones after it not at all.
class FillingDevice : public QIODevice
{
public:
    explicit FillingDevice(qint64 nRoom)
        : m_nRoom(nRoom)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 nSize) override
    {
        const qint64 nTaken = qMin(nSize, m_nRoom);
        m_nRoom -= nTaken;
        return nTaken > 0 ? nTaken : -1;
    }

private:
    qint64 m_nRoom;
};

// The file "site-a.pdf" in the folder, holding the export before.
QString OldPdfIn(const QTemporaryDir& dir)
{
    const QString sPath = dir.filePath("site-a.pdf");
    QFile old(sPath);
    if (old.open(QIODevice::WriteOnly))
        old.write(kOldPdf);
    return sPath;
}

bool IsWholePdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

void PdfFileTest::pdfSuffix_data()
{
    QTest::addColumn<QString>("sTyped");
    QTest::addColumn<QString>("sWritten");
    QTest::newRow("bare name") << "/home/u/site-a" << "/home/u/site-a.pdf";
    QTest::newRow("with its suffix") << "/home/u/site-a.pdf" << "/home/u/site-a.pdf";
    QTest::newRow("upper-case suffix") << "/home/u/SITE.PDF" << "/home/u/SITE.PDF";
    QTest::newRow("mixed-case suffix") << "/home/u/site.Pdf" << "/home/u/site.Pdf";
    QTest::newRow("a dot in the name") << "/home/u/Site 15.12" << "/home/u/Site 15.12.pdf";
    QTest::newRow("another suffix") << "/home/u/report.v2" << "/home/u/report.v2.pdf";
    QTest::newRow("pdf without its dot") << "/home/u/sitepdf" << "/home/u/sitepdf.pdf";
    QTest::newRow("dot in the folder only") << "/home/u.d/site" << "/home/u.d/site.pdf";
}

void PdfFileTest::pdfSuffix()
{
    QFETCH(QString, sTyped);
    QFETCH(QString, sWritten);
    QCOMPARE(WithPdfSuffix(sTyped), sWritten);
}

void PdfFileTest::deviceThatRefusesWrites()
{
    // The same pages reach an ordinary file whole.
    QTemporaryDir dir;
    QFile file(dir.filePath("pages.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(WritePages(file, 3, DrawNoise));
    file.close();
    QVERIFY(IsWholePdf(Contents(file.fileName())));

    // A device that fills up on the way: the writer ends as if all went well, the writes' results know better.
    FillingDevice filling(64 * 1024);
    QVERIFY(!WritePages(filling, 3, DrawNoise));
    FillingDevice roomy(64 * 1024 * 1024);
    QVERIFY(WritePages(roomy, 3, DrawNoise));

    // No room on the device at all.
    QFile full("/dev/full");
    if (!full.open(QIODevice::WriteOnly))
        QSKIP("no /dev/full on this machine");
    QVERIFY(!WritePages(full, 3, DrawNoise));
}

void PdfFileTest::oldFileKeptUntilTheNewOneIsWhole()
{
    QTemporaryDir dir;
    const QString sPath = OldPdfIn(dir);
    QCOMPARE(Contents(sPath), kOldPdf);

    // A program killed while the pages are drawn leaves the old file as it was: the new one grows elsewhere.
    QByteArray oldWhileDrawing;
    QVERIFY(WriteFile(sPath, 3, [&](QPainter& painter, int nPage) {
        DrawNoise(painter, nPage);
        if (nPage == 2)
            oldWhileDrawing = Contents(sPath);
    }));
    QCOMPARE(oldWhileDrawing, kOldPdf);
    QVERIFY(IsWholePdf(Contents(sPath)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"site-a.pdf"});
}

void PdfFileTest::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString sPath = OldPdfIn(dir);
    QCOMPARE(Contents(sPath), kOldPdf);

    bool bWritten;
    {
        ReportTestSupport::FileSizeLimit diskFull(64 * 1024);
        bWritten = WriteFile(sPath, 6, DrawNoise);
    }
    QVERIFY(!bWritten);
    QCOMPARE(Contents(sPath), kOldPdf);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"site-a.pdf"});
}
