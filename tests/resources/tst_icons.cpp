// The icons on a screen scaled to 2 (QT_SCALE_FACTOR, set before the application is made): drawn from a picture
// of twice their size, rendered from their vector source at build time, not from their picture enlarged, and the
// same picture as on a screen of scale 1 (a text rendered in another font than the picture's would not be). Every
// picture has such a twin.
#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <cmath>

namespace {

// How far a picture rendered at twice the size, brought down to its picture's size, may stray from that picture:
// the root mean square of the difference of each channel (premultiplied, 0 to 1). The same drawing rendered at both
// sizes strays by less than a hundredth, at the edges; a word in another font or a shape moved by a tenth and more.
constexpr double kMaxStray = 0.05;

// The root mean square difference of two pictures of one size, per channel, premultiplied, from 0 to 1.
double Stray(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double dSum = 0.0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int nShift : {0, 8, 16, 24}) {
                const double dDiff = (int((pA[x] >> nShift) & 0xFF) - int((pB[x] >> nShift) & 0xFF)) / 255.0;
                dSum += dDiff * dDiff;
            }
        }
    }
    return std::sqrt(dSum / (4.0 * a.width() * a.height()));
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void sharpPicture_data();
    void sharpPicture();
    void everyRenderedPictureIsItsPictureTwiceAsLarge();
    void everyPictureHasItsTwin();
};

void TestIcons::sharpPicture_data()
{
    QTest::addColumn<QString>("sPath");
    // The window's buttons, the tool bars', the camera tool bar's, the 3D view's, a group picture and the logo.
    for (const char* pszPath :
         {":/icon/image/icon/fagnda.png", ":/icon/image/icon/closure.png", ":/icon/image/icon/move.png",
          ":/icon/image/icon/title_disable_3D.png", ":/icon/image/icon/3D/3D_look_front.png",
          ":/group/image/group/nodocument.png", ":/logo/image/logo/logo_corvale.png"})
        QTest::newRow(pszPath) << QString::fromLatin1(pszPath);
}

void TestIcons::sharpPicture()
{
    QFETCH(QString, sPath);
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QSize size = QImageReader(sPath).size();
    QVERIFY2(size.isValid(), qPrintable(sPath));
    QString sSharp = sPath;
    sSharp.insert(sSharp.lastIndexOf('.'), QStringLiteral("@2x"));
    const QImage sharp(sSharp);
    QVERIFY2(!sharp.isNull(), qPrintable(sSharp + " is missing"));
    QCOMPARE(sharp.size(), size * 2);

    // What a button asks its icon for on this screen.
    const QPixmap pixmap = QIcon(sPath).pixmap(size);
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), sharp.convertToFormat(QImage::Format_ARGB32));
}

// Every picture rendered at twice the size, brought down to its picture's size, is that picture.
void TestIcons::everyRenderedPictureIsItsPictureTwiceAsLarge()
{
    QStringList faults;
    int nCompared = 0;
    for (const char* pszBundle : {":/icon", ":/group", ":/logo"}) {
        QDirIterator it(QString::fromLatin1(pszBundle), {QStringLiteral("*@2x.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sSharp = it.next();
            QString sPicture = sSharp;
            sPicture.remove(sPicture.lastIndexOf(QStringLiteral("@2x")), 3);
            // Read as files: QIcon or QPixmap would take the @2x picture for both on this screen.
            const QImage sharp(sSharp);
            const QImage picture(sPicture);
            if (sharp.isNull() || picture.isNull() || sharp.size() != picture.size() * 2) {
                faults << sSharp + " is not twice the size of its picture";
                continue;
            }
            const QImage halved = sharp.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double dStray = Stray(halved, picture);
            if (dStray > kMaxStray)
                faults << QString("%1 halved strays from its picture by %2").arg(sSharp).arg(dStray, 0, 'f', 3);
            ++nCompared;
        }
    }
    QVERIFY2(nCompared > 0, "no rendered pictures in the bundles");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// Every picture of the bundles has its picture twice as large, but the palettes' colour strips, which the ruler
// draws stretched to its own length at any scale.
void TestIcons::everyPictureHasItsTwin()
{
    QStringList missing;
    for (const char* pszBundle : {":/icon", ":/group", ":/logo"}) {
        QDirIterator it(QString::fromLatin1(pszBundle), {QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sPicture = it.next();
            if (sPicture.endsWith(QLatin1String("@2x.png")) || sPicture.contains(QLatin1String("/colorize/")))
                continue;
            QString sSharp = sPicture;
            sSharp.insert(sSharp.lastIndexOf('.'), QStringLiteral("@2x"));
            if (!QFile::exists(sSharp))
                missing << sPicture;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable("no picture twice as large for " + missing.join(", ")));
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication app(argc, argv);
    TestIcons test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_icons.moc"
