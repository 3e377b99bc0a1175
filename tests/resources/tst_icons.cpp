// The icons on a screen scaled to 2 (QT_SCALE_FACTOR, set before the application is made): drawn from a picture
// of twice their size, rendered from their vector source at build time, not from their picture enlarged.
#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QtTest>

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void sharpPicture_data();
    void sharpPicture();
    void everyRenderedPictureIsTwiceTheSize();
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

void TestIcons::everyRenderedPictureIsTwiceTheSize()
{
    for (const char* pszBundle : {":/icon", ":/group", ":/logo"}) {
        QDirIterator it(QString::fromLatin1(pszBundle), {QStringLiteral("*@2x.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sSharp = it.next();
            QString sPicture = sSharp;
            sPicture.remove(sPicture.lastIndexOf(QStringLiteral("@2x")), 3);
            QCOMPARE(QImageReader(sSharp).size(), QImageReader(sPicture).size() * 2);
        }
    }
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
