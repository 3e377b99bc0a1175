// What the program's labels show on a screen scaled to 2 (QT_SCALE_FACTOR, set before the application is made): the
// "@2x" picture rendered beside each of their pictures, not the picture itself drawn twice as large. The picture a
// label holds is compared with that file: one label named by each row, then every label of that window whose form
// names its picture.
#include "AppWidget.h"
#include "QAppAboutDialog.h"
#include "QDocumentItemWidget.h"
#include "QDocumentWidget.h"
#include "QEditorChartItemWidget.h"
#include "QEditorComboItemWidget.h"
#include "QEditorPhotoItemWidget.h"
#include "QEditorSaveItemWidget.h"
#include "QExportReportWidget.h"
#include "QFileItemWidget.h"
#include "QFileSortItemWidget.h"
#include "QFirmwareUpdateDialog.h"
#include "QImageDisplayWidget.h"
#include "QMeasureMenuItemWidget.h"
#include "QMeasureParamItemWidget.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QPhotoFileItemByER.h"
#include "QPhotoModeItemWidget.h"
#include "QReportEditorDialog.h"
#include "QSettingMenuItemWidget.h"
#include "QTempValueItemWidget.h"
#include "QUpgradeTip.h"
#include "QVideoViewWidget.h"
#include "SharpPicture.h"
#include "ToastTip.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

// Qt Test runs the private slots in order. The first test is driven by a table whose rows carry a
// function that builds a window, the name of a label in it and the path of the picture expected
// there. Both tests hand their labels to NotSharp, which answers with the reason for a mismatch as
// text, so a failure says which label is wrong and how. All of it relies on main having set the
// scale before the application exists.
class TestSharpPictures : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this by its "_data" suffix and calls it before the test of the same name,
    // which then runs once for each row.
    void labelShowsItsSharpPicture_data();
    void labelShowsItsSharpPicture();
    void pictureSetAgainIsTheOneRead();
};

using MakeWindow = std::function<QWidget*()>;
// A table column stores its cells by meta type, so the function type has to be declared before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(MakeWindow)

namespace {

// Why the label does not show the "@2x" twin of the picture at sPath at a scale of 2; empty when it does.
QString NotSharp(const QLabel* pLabel, const QString& sPath)
{
    const QString sWhere = pLabel->objectName() + " (" + sPath + "): ";
    // Tested first, because an empty label would otherwise be reported as a wrong pixel ratio.
    if (pLabel->pixmap(Qt::ReturnByValue).isNull())
        return sWhere + "no picture";
    QString sSharp = sPath;
    sSharp.insert(sSharp.lastIndexOf('.'), QStringLiteral("@2x"));
    // Read by its full name, so the expected pixels don't depend on Qt choosing the twin by
    // itself.
    const QImage sharp(sSharp);
    if (sharp.isNull())
        return sWhere + sSharp + " is missing";
    const QPixmap shown = pLabel->pixmap(Qt::ReturnByValue);
    // A picture loaded from the plain file has a ratio of 1 and stops here. The exact comparison
    // is sound, since 2.0 has an exact binary form.
    if (shown.devicePixelRatio() != 2.0)
        return sWhere + QString("drawn at a pixel ratio of %1").arg(shown.devicePixelRatio());
    // Both sizes count real pixels, not layout units: a 48x48 picture at a ratio of 2 covers 24x24
    // units on the screen and must match a 48x48 file.
    if (shown.size() != sharp.size())
        return sWhere + QString("%1x%2 pixels, its twin %3x%4")
                            .arg(shown.width()).arg(shown.height()).arg(sharp.width()).arg(sharp.height());
    // A plain 24x24 picture stretched to 48x48 and marked with a ratio of 2 passes the checks
    // above, and only its pixels give it away. A pixmap may store its pixels in another format
    // than the decoded file, so both are brought to one format first.
    if (shown.toImage().convertToFormat(QImage::Format_ARGB32) != sharp.convertToFormat(QImage::Format_ARGB32))
        return sWhere + "another picture than its twin";
    return QString();
}

// For windows that can be built from a null parent alone; rows that need other arguments or
// further setup write their own lambda. Whoever calls the function owns the window it returns.
template <typename Window>
MakeWindow Make()
{
    return [] { return new Window(nullptr); };
}

} // namespace

void TestSharpPictures::labelShowsItsSharpPicture_data()
{
    QTest::addColumn<MakeWindow>("fnMake");
    QTest::addColumn<QString>("sLabel");
    QTest::addColumn<QString>("sPath");
    // The lambda is wrapped in MakeWindow because a cell must have exactly the type of its column.
    QTest::newRow("the title bar's logo") << MakeWindow([] { return new AppWidget; }) << "labelLogo"
                                          << ":/logo/image/logo/logo_corvale.png";
    // The path comes from the dialog's own constant, so the row follows a change made there.
    QTest::newRow("the about box's logo") << MakeWindow([] { return new QAppAboutDialog(nullptr); })
                                          << "labelAboutAppIcon" << QString::fromLatin1(QAppAboutDialog::kLogoPath);
    QTest::newRow("the report editor's logo") << MakeWindow([] { return new QReportEditorDialog(nullptr); })
                                              << "labelReportEditorLogo"
                                              << ":/logo/image/logo/logo_editor_corvale.png";
    // The message is set inside the function, so the notice is already a success notice when the
    // test looks for its icon.
    QTest::newRow("a notice's icon") << MakeWindow([] {
        auto* pNotice = new ToastTip(nullptr);
        pNotice->setTipMessage("Picture saved", ToastTip::SuccessTip);
        return pNotice;
    }) << "labelToastIcon" << ":/icon/image/icon/frame_success.png";

    // Pictures that forms name.
    const QString sIcons = QStringLiteral(":/icon/image/icon/");
    // Added to a QString, the file names below give QString cells, as the sPath column requires.
    const QString sGroups = QStringLiteral(":/group/image/group/");
    QTest::newRow("the title bar's dividing line") << MakeWindow([] { return new AppWidget; }) << "labelOnlineLine1"
                                                   << sIcons + "dividingline.png";
    QTest::newRow("the library's empty folder") << Make<QDocumentWidget>() << "labelNoneDirectory"
                                                << sGroups + "nodocument.png";
    QTest::newRow("a library tile's mark") << Make<QDocumentItemWidget>() << "labelTempIcon" << sIcons + "frame.png";
    QTest::newRow("a file row's video mark") << Make<QFileItemWidget>() << "labelFileItemToVideoIcon"
                                             << sIcons + "video.png";
    QTest::newRow("a sort row's tick") << Make<QFileSortItemWidget>() << "labelFileSortTick" << sIcons + "yes.png";
    QTest::newRow("a report photo tile's mark") << Make<QPhotoFileItemByER>() << "labelTempIconByER"
                                                << sIcons + "frame.png";
    QTest::newRow("the report editor's expand arrow") << Make<QReportEditorDialog>() << "labelValueExpandByFontType"
                                                      << sIcons + "ExportReport/expand.png";
    QTest::newRow("an empty image slot") << Make<QImageDisplayWidget>() << "labelIconByNoPhotoByIrImage"
                                         << sIcons + "ExportReport/export.png";
    QTest::newRow("a photo element's mark") << MakeWindow([] {
        return new QEditorPhotoItemWidget(QEditorPhotoItemWidget::IrImagePhoto);
    }) << "labelIrImageIconByPhotoItem" << sIcons + "ExportReport/ir_image.png";
    QTest::newRow("no report yet") << Make<QExportReportWidget>() << "labelNoneTemplate"
                                   << sGroups + "Group 1000008665.png";
    QTest::newRow("a list row's tick") << Make<QEditorComboItemWidget>() << "labelComboItemTick"
                                       << sIcons + "yes.png";
    QTest::newRow("a save row's icon") << Make<QEditorSaveItemWidget>() << "labelEditorSaveItemIcon"
                                       << sIcons + "ExportReport/report_saveas.png";
    // The bar and line kinds are looked up under different label names, so each has a row of its
    // own.
    QTest::newRow("a bar chart's card") << MakeWindow([] {
        return new QEditorChartItemWidget(nullptr, BarChartKind, 400, 300);
    }) << "labelBarIconByChartItem" << sIcons + "ExportReport/report_bar_chart.png";
    QTest::newRow("a line chart's card") << MakeWindow([] {
        return new QEditorChartItemWidget(nullptr, LineChartKind, 400, 300);
    }) << "labelLineIconByChartItem" << sIcons + "ExportReport/report_line_chart.png";
    QTest::newRow("a settings row's icon") << Make<QSettingMenuItemWidget>() << "labelSettingMenuItemIcon"
                                           << sIcons + "setting_item.png";
    QTest::newRow("the firmware wizard's first step") << Make<QFirmwareUpdateDialog>()
                                                      << "labelFirmwareUpdateStep1Icon"
                                                      << sGroups + "firmwareupdate/firmwareupdate_1.png";
    QTest::newRow("an upgrade's outcome") << Make<QUpgradeTip>() << "labelUpgradeSuccessIcon"
                                          << sIcons + "upgrade_success.png";
    QTest::newRow("a photo mode row's tick") << Make<QPhotoModeItemWidget>() << "labelPhotoModeItemIcon1"
                                             << sIcons + "yes.png";
    // The row is filled before it is handed over; the "MEAN" given here matches the one in the
    // expected file name.
    QTest::newRow("a photo mode row's icon") << MakeWindow([] {
        auto* pRow = new QPhotoModeItemWidget(nullptr);
        pRow->SetItemData(2, QStringLiteral("MEAN"), true);
        return pRow;
    }) << "labelPhotoModeItemIcon2" << sIcons + "Fusion/fusion_MEAN.png";
    QTest::newRow("a player without a file") << MakeWindow([] { return new QVideoViewWidget(0, true, true); })
                                             << "labelNoCameraViewIcon" << sIcons + "add_contrast.png";
    QTest::newRow("the analysis page without a photo") << Make<QOfflineAnalysisWidget>() << "labelNoFileByOfflineIcon"
                                                       << sGroups + "Group 1000008665.png";
    QTest::newRow("a measure menu row's edit icon") << Make<QMeasureMenuItemWidget>() << "labelMeasureEditIcon"
                                                    << sIcons + "measure.png";
    QTest::newRow("a measure parameter row's edit icon") << Make<QMeasureParamItemWidget>()
                                                         << "labelMeasureParamItemEditIcon" << sIcons + "measure2.png";
    QTest::newRow("the live page without a camera") << Make<QOnlineAnalysisWidget>() << "labelNoDeviceIcon"
                                                    << sGroups + "Group 1000008666.png";
    // The shape passed in goes with the picture expected: a rectangle here, so item_rectangle.png.
    QTest::newRow("a shape row's icon") << MakeWindow([] {
        return new QTempValueItemWidget(1, PublicDefsData::ShapeRectangle);
    }) << "labelTempValueItemIndexIcon" << sIcons + "item_rectangle.png";
}

void TestSharpPictures::labelShowsItsSharpPicture()
{
    QFETCH(MakeWindow, fnMake);
    QFETCH(QString, sLabel);
    QFETCH(QString, sPath);
    // Checks the setup before any label: at another scale the pictures could differ for reasons
    // that have nothing to do with the windows.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    // The window is deleted at the end of the row, also when a failed check returns early. It is
    // never shown by this test.
    const std::unique_ptr<QWidget> pWindow(fnMake());
    // The search goes through all levels of children by object name, so renaming the label in its
    // form makes the next check fail.
    const auto* pLabel = pWindow->findChild<QLabel*>(sLabel);
    QVERIFY(pLabel);
    const QString sFault = NotSharp(pLabel, sPath);
    QVERIFY2(sFault.isEmpty(), qPrintable(sFault));

    // The sweep covers every label below the window, so pictures without a row of their own are
    // checked too.
    const auto labels = pWindow->findChildren<QLabel*>();
    for (const QLabel* pNamed : labels) {
        // A label without this property gives an empty string and is skipped; the row's own label
        // has been checked already.
        const QString sNamed = pNamed->property(SharpPicture::kProperty).toString();
        if (sNamed.isEmpty() || pNamed == pLabel)
            continue;
        const QString sNamedFault = NotSharp(pNamed, sNamed);
        // The first fault ends the row, so labels after it stay unchecked until it is mended.
        QVERIFY2(sNamedFault.isEmpty(), qPrintable(sNamedFault));
    }
}

// Library tiles ticked and unticked again and again, as selections do: every tick shows the one picture read for it
// (each read made a pixmap of its own, which Qt's pixmap cache kept, unfound, as long as the program ran), and that
// picture is still the sharp one.
void TestSharpPictures::pictureSetAgainIsTheOneRead()
{
    // Even turns tick and odd ones untick: 10 of each for a tile, and 40 pictures looked at over
    // both tiles.
    constexpr int kTicks = 20;
    const QString sSelected = QStringLiteral(":/icon/image/icon/selected.png");
    QDocumentItemWidget first;
    QDocumentItemWidget second;
    QSet<qint64> pictures;
    for (int i = 0; i < kTicks; ++i) {
        // Two tiles, so the picture has to be shared between tiles and not just kept within one.
        for (QDocumentItemWidget* pTile : {&first, &second}) {
            pTile->SetSelected(i % 2 == 0);
            const auto* pTick = pTile->findChild<QLabel*>(QStringLiteral("labelDocumentIsSelected"));
            QVERIFY(pTick);
            // Copies of one pixmap share a cache key, while a pixmap read anew gets another even
            // if its pixels are the same. The set therefore counts separate reads, not different
            // looks.
            pictures.insert(pTick->pixmap(Qt::ReturnByValue).cacheKey());
            if (i % 2 == 0) {
                // Only the ticked state is compared, as sSelected is the ticked picture.
                const QString sFault = NotSharp(pTick, sSelected);
                QVERIFY2(sFault.isEmpty(), qPrintable(sFault));
            }
        }
    }
    // The ticked picture and the unticked one.
    QCOMPARE(pictures.size(), 2);
}

// Written out instead of using Qt's ready-made test main, because the scale must be set before the
// application is constructed.
int main(int argc, char** argv)
{
    // Qt reads this variable while the application object is being constructed; set later, it
    // would leave the ratio unchanged and the first check of each row would fail.
    qputenv("QT_SCALE_FACTOR", "2");
    // Lets QIcon hand out pixmaps at the screen's ratio, which Qt 5 doesn't do by default.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    // Made after the application, since the tests build widgets, which need one. The number of
    // failed tests becomes the exit code, so 0 means that all passed.
    TestSharpPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharppictures.moc"
