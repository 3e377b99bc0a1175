// Pictures a hostile or careless source may put where the program reads a picture, made on the spot: SVG that names
// other files, pictures of formats the program does not take (XPM, XBM, PBM), and a progressive JPEG of very many
// scans, small on disk and slow to decode. And a watch that tells whether a file was opened.
#pragma once

#include <QByteArray>
#include <QString>

namespace PictureFixtures {

// An SVG picture of 640 x 480 drawing the picture sHref names (a path).
[[nodiscard]] QByteArray SvgNaming(const QString& sHref);
// A small picture written by Qt in a format it reads but the program does not take: "XPM", "XBM" or "PBM".
[[nodiscard]] QByteArray InFormat(const char* pszFormat);
// A grey progressive JPEG of nSide x nSide pixels holding nScans scans: one of its spectral scans repeated. The
// decoder walks every block of the picture once for each scan, however little each one holds.
[[nodiscard]] QByteArray ManyScanJpeg(int nSide, int nScans);
// Writes bytes to a new file at sPath.
[[nodiscard]] bool WriteFile(const QString& sPath, const QByteArray& bytes);

// Tells whether anything opened the file at sPath since the watch began.
class OpenWatch
{
public:
    explicit OpenWatch(const QString& sPath);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    [[nodiscard]] bool IsWatching() const { return m_nWatch >= 0; }
    [[nodiscard]] bool WasOpened();

private:
    int m_nNotify = -1;
    int m_nWatch = -1;
    bool m_bOpened = false;
};

} // namespace PictureFixtures
