#include "PictureFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QVector>

#include <sys/inotify.h>
#include <unistd.h>

namespace PictureFixtures {

namespace {

constexpr uchar kScanMarker = 0xDA;
constexpr uchar kTablesMarker = 0xC4;

int Byte(const QByteArray& bytes, int nAt)
{
    return static_cast<uchar>(bytes.at(nAt));
}

// After a scan's entropy-coded data: the next marker that is no stuffed zero and no restart marker.
int EndOfScanData(const QByteArray& bytes, int nAt)
{
    while (nAt + 1 < bytes.size()) {
        if (Byte(bytes, nAt) == 0xFF) {
            const int nNext = Byte(bytes, nAt + 1);
            if (nNext != 0x00 && (nNext < 0xD0 || nNext > 0xD7))
                return nAt;
        }
        ++nAt;
    }
    return bytes.size();
}

} // namespace

QByteArray SvgNaming(const QString& sHref)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "width=\"640\" height=\"480\"><image width=\"100\" height=\"100\" xlink:href=\"%1\"/></svg>")
        .arg(sHref.toHtmlEscaped())
        .toUtf8();
}

QByteArray InFormat(const char* pszFormat)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, pszFormat) ? bytes : QByteArray();
}

QByteArray ManyScanJpeg(int nSide, int nScans)
{
    QImage image(nSide, nSide, QImage::Format_Grayscale8);
    image.fill(128);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        if (!writer.write(image))
            return QByteArray();
    }
    // Each scan of a progressive JPEG comes with its own Huffman tables: find a spectral first scan (Ss above 0,
    // Ah 0) whose segments since the scan before are tables alone, and repeat tables and scan until the picture
    // holds nScans scans.
    struct Scan {
        int nRunStart = -1; // its tables, when nothing but tables lies between it and the scan before
        int nEnd = 0;
        bool bSpectralFirst = false;
    };
    QVector<Scan> scans;
    int nAt = 2;
    int nRunStart = -1;
    while (nAt + 4 <= bytes.size() && Byte(bytes, nAt) == 0xFF) {
        const int nMarker = Byte(bytes, nAt + 1);
        const int nLength = (Byte(bytes, nAt + 2) << 8) | Byte(bytes, nAt + 3);
        if (nMarker == kTablesMarker && nRunStart < 0)
            nRunStart = nAt;
        else if (nMarker != kTablesMarker && nMarker != kScanMarker)
            nRunStart = -1;
        if (nMarker != kScanMarker) {
            nAt += 2 + nLength;
            continue;
        }
        const int nSelection = nAt + 5 + 2 * Byte(bytes, nAt + 4);
        Scan scan;
        scan.nRunStart = nRunStart;
        scan.nEnd = EndOfScanData(bytes, nAt + 2 + nLength);
        scan.bSpectralFirst = Byte(bytes, nSelection) > 0 && (Byte(bytes, nSelection + 2) >> 4) == 0;
        scans.append(scan);
        nRunStart = -1;
        nAt = scan.nEnd;
    }
    for (const Scan& scan : qAsConst(scans)) {
        if (!scan.bSpectralFirst || scan.nRunStart < 0)
            continue;
        const QByteArray run = bytes.mid(scan.nRunStart, scan.nEnd - scan.nRunStart);
        QByteArray copies;
        for (int i = scans.size(); i < nScans; ++i)
            copies += run;
        return bytes.insert(scan.nEnd, copies);
    }
    return QByteArray();
}

bool WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

OpenWatch::OpenWatch(const QString& sPath)
{
    m_nNotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_nNotify >= 0)
        m_nWatch = ::inotify_add_watch(m_nNotify, QFile::encodeName(sPath).constData(), IN_OPEN | IN_ACCESS);
}

OpenWatch::~OpenWatch()
{
    if (m_nNotify >= 0)
        ::close(m_nNotify);
}

bool OpenWatch::WasOpened()
{
    // The events of an open are queued when the open happens: whatever opened the file before this call is read.
    alignas(inotify_event) char buffer[4096];
    while (::read(m_nNotify, buffer, sizeof(buffer)) > 0)
        m_bOpened = true;
    return m_bOpened;
}

} // namespace PictureFixtures
