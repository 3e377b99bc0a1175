// What the program's labels show on a screen scaled to 2 (QT_SCALE_FACTOR, set before the application is made): the
// "@2x" picture rendered beside each of their pictures, not the picture itself drawn twice as large. The picture a
// label holds is compared with that file.
#include "AppWidget.h"
#include "QAppAboutDialog.h"
#include "QReportEditorDialog.h"
#include "ToastTip.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

class TestSharpPictures : public QObject {
    Q_OBJECT

private slots:
    void labelShowsItsSharpPicture_data();
    void labelShowsItsSharpPicture();
};

using MakeWindow = std::function<QWidget*()>;
Q_DECLARE_METATYPE(MakeWindow)

void TestSharpPictures::labelShowsItsSharpPicture_data()
{
    QTest::addColumn<MakeWindow>("fnMake");
    QTest::addColumn<QString>("sLabel");
    QTest::addColumn<QString>("sPath");
    QTest::newRow("the title bar's logo") << MakeWindow([] { return new AppWidget; }) << "labelLogo"
                                          << ":/logo/image/logo/logo_corvale.png";
    QTest::newRow("the about box's logo") << MakeWindow([] { return new QAppAboutDialog(nullptr); })
                                          << "labelAboutAppIcon" << QString::fromLatin1(QAppAboutDialog::kLogoPath);
    QTest::newRow("the report editor's logo") << MakeWindow([] { return new QReportEditorDialog(nullptr); })
                                              << "labelReportEditorLogo"
                                              << ":/logo/image/logo/logo_editor_corvale.png";
    QTest::newRow("a notice's icon") << MakeWindow([] {
        auto* pNotice = new ToastTip(nullptr);
        pNotice->setTipMessage("Picture saved", ToastTip::SuccessTip);
        return pNotice;
    }) << "labelToastIcon" << ":/icon/image/icon/frame_success.png";
}

void TestSharpPictures::labelShowsItsSharpPicture()
{
    QFETCH(MakeWindow, fnMake);
    QFETCH(QString, sLabel);
    QFETCH(QString, sPath);
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const std::unique_ptr<QWidget> pWindow(fnMake());
    const auto* pLabel = pWindow->findChild<QLabel*>(sLabel);
    QVERIFY(pLabel);
    QVERIFY(pLabel->pixmap() && !pLabel->pixmap()->isNull());

    QString sSharp = sPath;
    sSharp.insert(sSharp.lastIndexOf('.'), QStringLiteral("@2x"));
    const QImage sharp(sSharp);
    QVERIFY2(!sharp.isNull(), qPrintable(sSharp + " is missing"));
    const QPixmap shown = *pLabel->pixmap();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), sharp.size());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), sharp.convertToFormat(QImage::Format_ARGB32));
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    TestSharpPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharppictures.moc"
