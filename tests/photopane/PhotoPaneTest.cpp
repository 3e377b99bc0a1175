/*
 * Drives QVideoViewWidget with synthetic photo files written to a fresh temporary directory, and
 * compares what the pane shows, reports and saves with values worked out from the same picture,
 * shapes and temperature plane. The helpers in the unnamed namespace build the files, sample scene
 * colours and take whole snapshots of a pane. Where a test counts signals, the spies are attached
 * just before the call under test, so that earlier emissions do not count. Results computed by the
 * workers arrive through the event loop and are waited for with QTRY_VERIFY. The global
 * temperature unit is shared state: it is set to 0 before and after each run, and a test that
 * needs another unit sets it itself.
 */
#include "PhotoPaneTest.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

#include "PhotoFixtures.h"
#include "PhotoPicture.h"
#include "PhotoTestSupport.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QVideoViewWidget.h"
#include "ThermalPhotoFile.h"

using namespace PublicDefsData;
using PhotoTest::Bytes;

namespace {

// 240 x 320 has the same 3:4 proportion as the upright 288 x 384 scene and the 120 x 160 shown
// picture, so a relative position such as (0.75, 0.25) falls in the same quarter of all three.
constexpr int kPhotoWidth = 240;
constexpr int kPhotoHeight = 320;
// The four colours differ from each other, so any turn or mirroring moves a recognisable one into
// each quarter. None has equal channels, which lets IsGrey tell a greyed pixel from a plain one.
const QRgb kTopLeft = qRgb(220, 30, 30);
const QRgb kTopRight = qRgb(30, 200, 40);
const QRgb kBottomLeft = qRgb(40, 60, 230);
const QRgb kBottomRight = qRgb(240, 220, 20);

// The source picture of the test photos: four plain quarters, so that turning and mirroring show.
QImage QuarterPicture()
{
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kPhotoHeight; ++y) {
        for (int x = 0; x < kPhotoWidth; ++x) {
            const bool bLeft = x < kPhotoWidth / 2;
            const bool bTop = y < kPhotoHeight / 2;
            image.setPixel(x, y, bTop ? (bLeft ? kTopLeft : kTopRight) : (bLeft ? kBottomLeft : kBottomRight));
        }
    }
    return image;
}

// A photo of the current layout; info.device_type empty writes no "device_type" key.
QByteArray PhotoBytes(const PhotoParamInfo& info, const QByteArray& plane, const QString& sItemJson,
                      const QImage& source = QuarterPicture())
{
    using namespace ThermalPhotoFile;
    // PNG is lossless, so the quarter colours can be compared for equality after a load. The
    // picture shown is written at half size, separately from the source picture, and a test can
    // tell which of the two was used by its dimensions or bytes.
    const QByteArray sourceBytes = EncodePicture(source, "PNG");
    return BuildPhotoBytes(EncodePicture(source.scaled(120, 160), "PNG"), sourceBytes, sItemJson,
                           DataJsonText(info, false), plane);
}

bool WriteFile(const QString& sPath, const QByteArray& bytes)
{
    // Opening is tried first and a short write also counts as failure. The QFile closes, and so
    // flushes, when the function returns, so a pane may read the path straight afterwards.
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// nRotate counts clockwise quarter turns, 0 to 3. nMirror is 1 for left-right, 2 for top-bottom
// and 3 for both. The correction values are the same for all models; whether they are applied
// depends on the model the pane picks.
PhotoParamInfo Params(const QString& sDeviceType, int nRotate = 0, int nMirror = 0)
{
    PhotoParamInfo info;
    info.device_type = sDeviceType;
    info.photo_rotate = nRotate;
    info.photo_mirror = nMirror;
    info.correct_dist = 2.0f;
    info.correct_ems = 0.9f;
    // Far from the scene's temperatures, so that the correction shows.
    info.correct_ta = 5.0f;
    return info;
}

// Collects the plain text of the scene's text items and skips its other items. The order is the
// scene's stacking order, so callers look for a text with contains, count the texts, or compare a
// list of at most one.
QStringList SceneTexts(QCameraGraphicsView* pView)
{
    QStringList vTexts;
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        if (auto* pText = dynamic_cast<QGraphicsTextItem*>(pItem))
            vTexts << pText->toPlainText();
    }
    return vTexts;
}

// Makes a deep copy of the plane, so a snapshot keeps its values when the pane later loads another
// photo into its buffer. GetTempData must point at kTempDataSize readable bytes.
QByteArray PlaneOf(QVideoViewWidget& pane)
{
    return QByteArray(reinterpret_cast<const char*>(pane.GetTempData()), ThermalPhotoFile::kTempDataSize);
}

// Everything of the pane a photo load may change.
struct PaneState {
    QString sTitle;
    int nPage = 0;
    QSizeF sceneSize;
    int nRotate = 0, nMirror = 0, eDeviceType = 0, nFrameRotate = 0;
    QString sPhotoDeviceType;
    // Compared by address and not by content: a load that swapped in another correction object
    // with equal values would still count as a change.
    const CorrectTemp* pCorrect = nullptr;
    QJsonArray items;
    QByteArray plane;
    QImage scene;

    explicit PaneState(QVideoViewWidget& pane)
    {
        QCameraGraphicsView* pView = pane.GetCameraGraphicsView();
        // The tool tip of the title label is what carries the photo's name; loadPhoto expects the
        // full file name there.
        sTitle = pane.findChild<QLabel*>("labelVideoItemName")->toolTip();
        nPage = pane.GetStackedWidget()->currentIndex();
        sceneSize = pView->GetScene()->sceneRect().size();
        nRotate = pView->GetRotate();
        nMirror = pView->GetMirror();
        eDeviceType = pView->GetDeviceType();
        nFrameRotate = pane.GetFrameRotate();
        sPhotoDeviceType = pane.GetPhotoDeviceType();
        pCorrect = pView->GetCorrectTemp();
        items = pView->GetItemJson();
        plane = PlaneOf(pane);
        // The rendered scene catches changes that the getters do not report, such as another
        // background or a moved label.
        scene = pView->GetSceneImage();
    }
    // Call it on the earlier snapshot and pass the later one, so that a failure prints the new
    // value as actual and the old one as expected. A failing QCOMPARE returns from this method
    // only; a caller that goes on afterwards, such as a loop, has to ask QTest::currentTestFailed
    // itself.
    void Compare(const PaneState& other) const
    {
        QCOMPARE(other.sTitle, sTitle);
        QCOMPARE(other.nPage, nPage);
        QCOMPARE(other.sceneSize, sceneSize);
        QCOMPARE(other.nRotate, nRotate);
        QCOMPARE(other.nMirror, nMirror);
        QCOMPARE(other.eDeviceType, eDeviceType);
        QCOMPARE(other.nFrameRotate, nFrameRotate);
        QCOMPARE(other.sPhotoDeviceType, sPhotoDeviceType);
        QCOMPARE(other.pCorrect, pCorrect);
        QCOMPARE(other.items, items);
        QVERIFY(other.plane == plane);
        QCOMPARE(other.scene, scene);
    }
};

// The colour at a point of the scene given relative to its size.
QRgb SceneColour(QCameraGraphicsView* pView, double dX, double dY)
{
    const QImage scene = pView->GetSceneImage();
    return scene.pixel(int(dX * scene.width()), int(dY * scene.height()));
}

// Takes the same fractions as SceneColour, so a 240 x 320 picture and a 288 x 384 scene can be
// compared without scaling either. The quarter centres used by the tests lie far from the borders
// between colours, where scaling could blend them.
QRgb PictureColour(const QImage& picture, double dX, double dY)
{
    return picture.pixel(int(dX * picture.width()), int(dY * picture.height()));
}

bool IsGrey(QRgb rgb) { return qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb); }

} // namespace

void PhotoPaneTest::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants and can only do so for registered types. The
    // names carry the namespace, as they have to match the spelling in the signal signatures.
    qRegisterMetaType<WKItemShapeType>("PublicDefsData::WKItemShapeType");
    qRegisterMetaType<PhotoModeType>("PublicDefsData::PhotoModeType");
}

// Runs before each test function and again before each data row, so no row sees files or a unit
// left behind by another.
void PhotoPaneTest::init()
{
    m_pAppDir = std::make_unique<PhotoTest::AppDir>();
    QVERIFY(m_pAppDir->IsValid());
    m_pFiles = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pFiles->isValid());
    g_nTemperatureUnitId = 0;
}

void PhotoPaneTest::cleanup()
{
    // Reset here as well as in init, because a failed QCOMPARE leaves the test function early and
    // would skip a reset placed at its end.
    g_nTemperatureUnitId = 0;
    m_pFiles.reset();
    m_pAppDir.reset();
}

// Only forms a path inside the temporary directory; nothing is created. Some tests rely on that to
// name a file that does not exist.
QString PhotoPaneTest::PhotoPath(const QString& sName) const { return m_pFiles->filePath(sName); }

// ---- Loading ------------------------------------------------------------------------------------------------

void PhotoPaneTest::loadPhoto_data()
{
    // The scene size follows from the turn: an even count of quarter turns keeps 288 x 384, an odd
    // one swaps it to 384 x 288. The frame rotation code and the presence of a correction depend
    // on the model, which is why they are columns of their own.
    QTest::addColumn<QString>("sDeviceType");
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<QSizeF>("sceneSize");
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<int>("nFrameRotate");
    QTest::addColumn<bool>("bCorrected");
    QTest::newRow("VX310 upright") << "VX310" << 0 << 0 << QSizeF(288, 384) << int(VX310) << 3 << true;
    QTest::newRow("VX340 SE turned once") << "VX340 SE" << 1 << 0 << QSizeF(384, 288) << int(VX340SE) << 1 << true;
    // The only row here without correction. Its params still hold correction values, so it shows
    // that the model decides and not the file.
    QTest::newRow("VX340 turned twice, both mirrors") << "VX340" << 2 << 3 << QSizeF(288, 384) << int(VX340) << 0
                                                      << false;
    QTest::newRow("VX310MAX three quarters, left-right") << "VX310MAX" << 3 << 1 << QSizeF(384, 288)
                                                         << int(VX310Max) << 3 << true;
    // A model missing or in no row is read as the stand-in, a VX310.
    QTest::newRow("no device_type") << "" << 0 << 2 << QSizeF(288, 384) << int(VX310) << 3 << true;
    QTest::newRow("unknown model") << "Foo" << 0 << 0 << QSizeF(288, 384) << int(VX310) << 3 << true;
}

void PhotoPaneTest::loadPhoto()
{
    QFETCH(QString, sDeviceType);
    QFETCH(int, nRotate);
    QFETCH(int, nMirror);
    QFETCH(QSizeF, sceneSize);
    QFETCH(int, eDeviceType);
    QFETCH(int, nFrameRotate);
    QFETCH(bool, bCorrected);
    const QByteArray plane = PhotoFixtures::Plane(3);
    const QString sPath = PhotoPath("photo.png");
    QVERIFY(WriteFile(sPath, PhotoBytes(Params(sDeviceType, nRotate, nMirror), plane, PhotoFixtures::ItemJson())));

    QVideoViewWidget pane(0, true, true);
    // The spies are attached before the load because LoadPhoto emits these signals while it runs.
    QSignalSpy spyAdd(&pane, &QVideoViewWidget::signal_addItem);
    QSignalSpy spyLock(&pane, &QVideoViewWidget::signal_setRulerLockStutasByPhotoData);
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "photo.png", info);

    // LoadPhoto fills the caller's info from the file. For a missing or unknown model the text
    // stays as stored, "" or "Foo", although the view is given the VX310 type.
    QCOMPARE(info.photo_rotate, nRotate);
    QCOMPARE(info.device_type, sDeviceType);
    QCameraGraphicsView* pView = pane.GetCameraGraphicsView();
    QCOMPARE(pane.GetStackedWidget()->currentIndex(), 1);
    QCOMPARE(pane.findChild<QLabel*>("labelVideoItemName")->toolTip(), QString("photo.png"));
    QCOMPARE(pView->GetScene()->sceneRect().size(), sceneSize);
    QCOMPARE(pView->GetRotate(), nRotate);
    QCOMPARE(pView->GetMirror(), nMirror);
    QCOMPARE(pView->GetDeviceType(), eDeviceType);
    QCOMPARE(pane.GetFrameRotate(), nFrameRotate);
    QCOMPARE(pane.GetPhotoDeviceType(), sDeviceType);
    // Only the presence of a correction is checked here; its effect on a reading is checked in
    // cursorReadout.
    QCOMPARE(pView->GetCorrectTemp() != nullptr, bCorrected);
    QVERIFY(PlaneOf(pane) == plane);
    // The three shapes are recreated and counted.
    QCOMPARE(pView->GetItemJson().size(), 3);
    QCOMPARE(spyAdd.count(), 3);
    // This file has no band in use, so the pane reports an unlocked ruler once. With a band in use
    // it sends signal_setRulerByPhotoData instead, as bandConvertedToCurrentUnit checks.
    QCOMPARE(spyLock.count(), 1);
    QCOMPARE(spyLock.at(0).at(0).toBool(), false);

    // The background is the source picture turned and mirrored.
    const QImage expected = PhotoPicture::Mirrored(PhotoPicture::Turned(QuarterPicture(), nRotate), nMirror);
    // Three quarters are enough: with four different colours the last one is settled by the
    // others.
    for (const QPointF& pt : {QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)})
        QCOMPARE(SceneColour(pView, pt.x(), pt.y()), PictureColour(expected, pt.x(), pt.y()));
}

void PhotoPaneTest::loadPhotoWithEmptyPathDoesNothing()
{
    QVideoViewWidget pane(0, true, true);
    const PaneState before(pane);
    PhotoParamInfo info;
    // A value no load has written, so that a reset or refilled info would be noticed even though
    // the pane itself looks the same.
    info.colorize_id = 4;
    pane.LoadPhoto(QString(), "name", info);
    QCOMPARE(info.colorize_id, 4);
    before.Compare(PaneState(pane));
}

void PhotoPaneTest::brokenPhotoLeavesPaneUnchanged_data()
{
    using namespace PhotoFixtures;
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    // A readable photo that the cut-short row damages by a single byte, so the length of the plane
    // is the only thing wrong with it.
    const QByteArray whole = PhotoBytes(Params("VX340"), Plane(5), ItemJson());
    QTest::newRow("no such file") << QByteArray();
    QTest::newRow("plain picture") << Png();
    QTest::newRow("plane cut short") << whole.left(whole.size() - 1);
    // The source picture has its opening marker but no closing one. The tail is longer than a
    // plane, so the photo cannot be turned down merely for being too short.
    QTest::newRow("one source marker") << Png() + kImageSrcMarker + Png() + QByteArray(kTempDataSize + 50, 'x');
    // Markers, an empty shapes section and a full plane are all in place; just the 40 bytes
    // between the source markers are no picture. The reader has to decode the picture before it
    // changes the pane.
    QTest::newRow("source picture undecodable")
        << Png() + kImageSrcMarker + QByteArray(40, 'x') + kImageSrcMarker + kItemJsonMarker + kItemJsonMarker +
               Plane();
    QTest::newRow("no shapes section") << Png() + kImageSrcMarker + Png() + kImageSrcMarker + Plane();
    // The cut is counted from the front, picture size plus kTempDataSize, so the byte that goes
    // missing is the last one of the plane.
    QTest::newRow("old layout, plane one byte short")
        << OldLayoutA(Png(), 1, Plane()).left(Png().size() + kTempDataSize);
    QTest::newRow("sections out of order") << BrokenLayouts().at(2);
}

// A photo that cannot be read leaves the pane showing, measuring and holding exactly what it did.
void PhotoPaneTest::brokenPhotoLeavesPaneUnchanged()
{
    QFETCH(QByteArray, bytes);
    const QString sGood = PhotoPath("good.png");
    // The good photo is turned once and mirrored, so the state that must survive differs from that
    // of a new pane. A failed load that reset the pane to its defaults would show up.
    QVERIFY(WriteFile(sGood, PhotoBytes(Params("VX310", 1, 2), PhotoFixtures::Plane(1), PhotoFixtures::ItemJson())));
    const QString sBroken = PhotoPath("broken.png");
    if (!bytes.isEmpty())
        QVERIFY(WriteFile(sBroken, bytes));

    // Runs the same check on both ways in, LoadPhoto and LoadContrastPhoto, each with a new pane
    // constructed for its mode.
    for (bool bContrast : {false, true}) {
        QVideoViewWidget pane(bContrast ? 1 : 0, true, !bContrast);
        PhotoParamInfo info;
        if (bContrast)
            pane.LoadContrastPhoto({sGood}, {"good.png"}, info);
        else
            pane.LoadPhoto(sGood, "good.png", info);
        // Makes sure the good photo was really read; otherwise the comparison below could pass on
        // a pane that never held anything.
        QCOMPARE(pane.GetPhotoDeviceType(), QString("VX310"));
        const PaneState before(pane);

        // Attached after the good load, so the counts belong to the broken one alone. No
        // temperature request may go out either, as it would measure again for a photo that was
        // not accepted.
        QSignalSpy spyRuler(&pane, &QVideoViewWidget::signal_setRulerByPhotoData);
        QSignalSpy spyLock(&pane, &QVideoViewWidget::signal_setRulerLockStutasByPhotoData);
        int nRequests = 0;
        connect(&pane, &QVideoViewWidget::signal_getTempValue, this, [&nRequests] { ++nRequests; });
        PhotoParamInfo infoBroken;
        infoBroken.colorize_id = 9;
        if (bContrast)
            pane.LoadContrastPhoto({sBroken}, {"broken.png"}, infoBroken);
        else
            pane.LoadPhoto(sBroken, "broken.png", infoBroken);

        // The caller's info has to come back untouched too: the 9 set above is still there and no
        // device type has been filled in.
        QCOMPARE(infoBroken.colorize_id, 9);
        QCOMPARE(infoBroken.device_type, QString());
        QCOMPARE(spyRuler.count(), 0);
        QCOMPARE(spyLock.count(), 0);
        QCOMPARE(nRequests, 0);
        before.Compare(PaneState(pane));
        // Compare can fail without ending this function. Without this check the loop would go on
        // to the second mode after a failure.
        if (QTest::currentTestFailed())
            return;
    }
}

void PhotoPaneTest::contrastPhoto()
{
    const QString sPath = PhotoPath("contrast.png");
    PhotoParamInfo infoFile = Params("VX350", 1, 1);
    // The file has its band in use, which makes LoadPhoto send a ruler signal. That gives the zero
    // counts below their meaning: the contrast load leaves the ruler alone even then.
    infoFile.isuse_ruler = true;
    QVERIFY(WriteFile(sPath, PhotoBytes(infoFile, PhotoFixtures::Plane(), PhotoFixtures::ItemJson())));

    QVideoViewWidget pane(1, true, false);
    QCameraGraphicsView* pView = pane.GetCameraGraphicsView();
    pView->SetViewSize(288, 384, 0, 0);
    // Added before the load to see that it is kept: one line here and three shapes from the photo
    // make the four expected below.
    pView->AddLineItem(1, QPointF(200, 300), QPointF(250, 350), true);
    QSignalSpy spyRuler(&pane, &QVideoViewWidget::signal_setRulerByPhotoData);
    QSignalSpy spyLock(&pane, &QVideoViewWidget::signal_setRulerLockStutasByPhotoData);
    PhotoParamInfo info;
    // The second path names no file. The load still succeeds, and title, model and picture all
    // come from the first entry.
    pane.LoadContrastPhoto({sPath, PhotoPath("second.png")}, {"contrast.png", "second.png"}, info);

    QCOMPARE(info.device_type, QString("VX350"));
    QCOMPARE(pane.GetPhotoDeviceType(), QString("VX350"));
    QCOMPARE(pane.GetStackedWidget()->currentIndex(), 1);
    QCOMPARE(pane.findChild<QLabel*>("labelVideoItemName")->toolTip(), QString("contrast.png"));
    QCOMPARE(pView->GetScene()->sceneRect().size(), QSizeF(384, 288));
    QCOMPARE(pView->GetDeviceType(), int(VX350));
    // The shapes already there stay, the photo's join them; no ruler signal either way.
    QCOMPARE(pView->GetItemJson().size(), 4);
    QCOMPARE(spyRuler.count(), 0);
    QCOMPARE(spyLock.count(), 0);
    // One clockwise turn and a left-right mirror together swap the picture's axes: the top right
    // shows the bottom left colour and the bottom left shows the top right colour.
    const QImage expected = PhotoPicture::Mirrored(PhotoPicture::Turned(QuarterPicture(), 1), 1);
    QCOMPARE(SceneColour(pView, 0.75, 0.25), PictureColour(expected, 0.75, 0.25));
    QCOMPARE(SceneColour(pView, 0.25, 0.75), PictureColour(expected, 0.25, 0.75));
}

// ---- Band, greying, turning -------------------------------------------------------------------------------

void PhotoPaneTest::bandConvertedToCurrentUnit_data()
{
    // Unit ids are 0 for Celsius, 1 for kelvin and 2 for Fahrenheit.
    QTest::addColumn<int>("nStoredUnit");
    QTest::addColumn<int>("nCurrentUnit");
    QTest::addColumn<float>("fStoredMax");
    QTest::addColumn<float>("fStoredMin");
    QTest::addColumn<float>("fMax");
    QTest::addColumn<float>("fMin");
    // 310 - 273.15 = 36.85 and 290 - 273.15 = 16.85. In the next row 30 x 9/5 + 32 = 86 and 20 x
    // 9/5 + 32 = 68.
    QTest::newRow("kelvin shown in Celsius") << 1 << 0 << 310.0f << 290.0f << 36.85f << 16.85f;
    QTest::newRow("Celsius shown in Fahrenheit") << 0 << 2 << 30.0f << 20.0f << 86.0f << 68.0f;
    QTest::newRow("Fahrenheit kept") << 2 << 2 << 95.5f << 70.25f << 95.5f << 70.25f;
}

void PhotoPaneTest::bandConvertedToCurrentUnit()
{
    QFETCH(int, nStoredUnit);
    QFETCH(int, nCurrentUnit);
    QFETCH(float, fStoredMax);
    QFETCH(float, fStoredMin);
    QFETCH(float, fMax);
    QFETCH(float, fMin);
    PhotoParamInfo infoFile = Params("VX310");
    infoFile.isuse_ruler = true;
    infoFile.tempunit_id_ruler = nStoredUnit;
    infoFile.maxtemp_ruler = fStoredMax;
    infoFile.mintemp_ruler = fStoredMin;
    const QString sPath = PhotoPath("band.png");
    QVERIFY(WriteFile(sPath, PhotoBytes(infoFile, PhotoFixtures::Plane(), "[]")));
    // Set before the load, because the pane converts the band while loading and sends the
    // converted limits in its signal.
    g_nTemperatureUnitId = nCurrentUnit;

    QVideoViewWidget pane(0, true, true);
    QSignalSpy spyRuler(&pane, &QVideoViewWidget::signal_setRulerByPhotoData);
    QSignalSpy spyLock(&pane, &QVideoViewWidget::signal_setRulerLockStutasByPhotoData);
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "band.png", info);
    QCOMPARE(spyLock.count(), 0);
    QCOMPARE(spyRuler.count(), 1);
    // The signal carries the maximum first, then the minimum. Neighbouring floats near 310 are
    // about 0.00003 apart, so a converted limit cannot be compared for exact equality.
    QVERIFY(qAbs(spyRuler.at(0).at(0).toFloat() - fMax) < 1e-4f);
    QVERIFY(qAbs(spyRuler.at(0).at(1).toFloat() - fMin) < 1e-4f);
}

void PhotoPaneTest::photoIsothermGreysOutsideBand()
{
    // A portrait photo read without correction: plane columns 0-95 at 50.05 C, the others at 25.05 C. Upright
    // with frame rotation code 0, the left half of the scene shows the warm columns.
    QByteArray plane = PhotoTest::FilledPlane(2982);
    // The portrait plane has 256 rows of 192 pixels, so a pixel's index is row x 192 + column. The
    // two raw values fit raw / 10 - 273.15: 3232 gives 50.05 and 2982 gives 25.05.
    for (int nRow = 0; nRow < 256; ++nRow) {
        for (int nColumn = 0; nColumn < 96; ++nColumn)
            PhotoTest::SetRaw(plane, nRow * 192 + nColumn, 3232);
    }
    QImage source(kPhotoWidth, kPhotoHeight, QImage::Format_ARGB32);
    // One colour all over, so a difference between the two halves of the scene can only come from
    // the greying.
    source.fill(kTopLeft);
    const QString sPath = PhotoPath("grey.png");
    QVERIFY(WriteFile(sPath, PhotoBytes(Params("VX340"), plane, "[]", source)));

    QVideoViewWidget pane(0, true, true);
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "grey.png", info);
    QCameraGraphicsView* pView = pane.GetCameraGraphicsView();
    QCOMPARE(SceneColour(pView, 0.25, 0.5), kTopLeft);

    // The maximum is passed first. With the band from 20 to 30 the warm half at 50.05 lies outside
    // and turns grey, while the cool half at 25.05 lies inside and keeps its colour.
    pane.SetPhotoIsotherm(30.0f, 20.0f);
    QCOMPARE(SceneColour(pView, 0.25, 0.5), PhotoPicture::Grey(kTopLeft));
    QCOMPARE(SceneColour(pView, 0.75, 0.5), kTopLeft);

    // Limits equal to the two temperatures: nothing lies outside.
    const float fWarm = QVideoViewWidget::GetPointTempValue(pane.GetTempData(), QPoint(0, 0), VX340, nullptr);
    const float fCool = QVideoViewWidget::GetPointTempValue(pane.GetTempData(), QPoint(191, 0), VX340, nullptr);
    pane.SetPhotoIsotherm(fWarm, fCool);
    QCOMPARE(SceneColour(pView, 0.25, 0.5), kTopLeft);
    QCOMPARE(SceneColour(pView, 0.75, 0.5), kTopLeft);

    // Back to the plain picture.
    pane.SetPhotoIsotherm(30.0f, 20.0f);
    pane.ResetPhotoImage();
    QCOMPARE(SceneColour(pView, 0.25, 0.5), kTopLeft);
}

void PhotoPaneTest::rotatePhotoRemovesShapes()
{
    const QString sPath = PhotoPath("turn.png");
    QVERIFY(WriteFile(sPath, PhotoBytes(Params("VX310", 1), PhotoFixtures::Plane(), PhotoFixtures::ItemJson())));
    QVideoViewWidget pane(0, true, true);
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "turn.png", info);
    QCameraGraphicsView* pView = pane.GetCameraGraphicsView();
    QCOMPARE(pView->GetScene()->sceneRect().size(), QSizeF(384, 288));
    QCOMPARE(pView->GetItemJson().size(), 3);

    // RotatePhoto takes the new turn and mirror for the view from this info, and the angle for the
    // picture as a separate argument, so the two must agree: 2 goes with 180, 1 with 90 and 3 with
    // 270.
    PhotoSaveInfo saveInfo;
    saveInfo.photo_rotate = 2;
    saveInfo.photo_mirror = 1;
    pane.RotatePhoto(saveInfo, 180, true);
    QVERIFY(pView->GetItemJson().isEmpty());
    QCOMPARE(pView->GetScene()->sceneRect().size(), QSizeF(288, 384));
    QCOMPARE(pView->GetRotate(), 2);
    QCOMPARE(pView->GetMirror(), 1);
    // The angle counts from the source picture and not from what is on screen. The photo was shown
    // turned by 90 and is now asked for at 180; adding the two would give 270 and a landscape
    // scene.
    const QImage expected = PhotoPicture::Mirrored(PhotoPicture::TurnedByAngle(QuarterPicture(), 180), 1);
    for (const QPointF& pt : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75)})
        QCOMPARE(SceneColour(pView, pt.x(), pt.y()), PictureColour(expected, pt.x(), pt.y()));

    // The counters are back at 1: the next point is P1.
    QSignalSpy spyAdd(&pane, &QVideoViewWidget::signal_addItem);
    pane.SetDrawPoint();
    // Emitting the view's own signal stands for a mouse press, so the test needs neither a visible
    // window nor real input events. SetDrawPoint has to come first, since it puts the pane into
    // the mode in which a press adds a point.
    emit pView->signal_mousePressed(QPoint(50, 50));
    QCOMPARE(spyAdd.count(), 1);
    QCOMPARE(spyAdd.at(0).at(0).toInt(), 1);

    // Turning with the band in use greys what lies outside it: here everything.
    saveInfo.photo_rotate = 1;
    saveInfo.isuse_ruler = true;
    // Both limits lie far below the photo's readings, so each pixel is above the maximum. The
    // greying comes from RotatePhoto itself; SetPhotoIsotherm is not called here.
    saveInfo.maxtemp_ruler = -100.0f;
    saveInfo.mintemp_ruler = -200.0f;
    pane.RotatePhoto(saveInfo, 90, true);
    QCOMPARE(pView->GetScene()->sceneRect().size(), QSizeF(384, 288));
    QVERIFY(IsGrey(SceneColour(pView, 0.25, 0.25)));
    QVERIFY(IsGrey(SceneColour(pView, 0.75, 0.75)));
}

// With no picture yet there is nothing to turn, so the request must leave both the scene size and
// the stored rotation of the video view as they were.
void PhotoPaneTest::rotateVideoWithoutFirstFrame()
{
    QVideoViewWidget pane(0, true, true);
    QCameraGraphicsView* pVideo = pane.GetVideoGraphicsView();
    const QSizeF before = pVideo->GetScene()->sceneRect().size();
    PhotoSaveInfo saveInfo;
    saveInfo.photo_rotate = 1;
    pane.RotatePhoto(saveInfo, 90, false);
    QCOMPARE(pVideo->GetScene()->sceneRect().size(), before);
    QCOMPARE(pVideo->GetRotate(), 0);
}

// ---- Temperatures -----------------------------------------------------------------------------------------

void PhotoPaneTest::photoPlaneGoesToBothWorkers()
{
    // Warmest and coldest pixel apart; the point shape P1 of the fixture sits at scene (100, 120), plane (66, 80).
    QByteArray plane = PhotoTest::FilledPlane(3000);
    // A 5 x 5 patch around plane pixel (66, 80), which is scene (100, 120) scaled by 192 / 288 and
    // 256 / 384: 66.67 cut to 66, and 80. With two pixels to spare on each side, the point reads
    // the warm value even if its position is rounded the other way.
    for (int nRow = 78; nRow <= 82; ++nRow) {
        for (int nColumn = 64; nColumn <= 68; ++nColumn)
            PhotoTest::SetRaw(plane, nRow * 192 + nColumn, 3100);
    }
    PhotoTest::SetRaw(plane, 250 * 192 + 10, 2900);
    const QString sPath = PhotoPath("workers.png");
    QVERIFY(WriteFile(sPath, PhotoBytes(Params("VX340"), plane, PhotoFixtures::ItemJson())));

    QVideoViewWidget pane(0, true, true);
    QSignalSpy spyRange(&pane, &QVideoViewWidget::signal_setIsothermalRuler);
    QSignalSpy spyTemp(&pane, &QVideoViewWidget::signal_setTempValue);
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "workers.png", info);

    const auto value = [&](int nColumn, int nRow) {
        return QVideoViewWidget::GetPointTempValue(pane.GetTempData(), QPoint(nColumn, nRow), VX340, nullptr);
    };
    // The workers answer later, so the test runs the event loop until a result is there. The last
    // emission is the one compared, as several may have arrived by then.
    QTRY_VERIFY(spyRange.count() >= 1);
    QCOMPARE(spyRange.last().at(0).toFloat(), value(66, 80));
    QCOMPARE(spyRange.last().at(1).toFloat(), value(10, 250));
    QTRY_VERIFY(!spyTemp.isEmpty());
    // Guards against a loop that checks nothing: if no result for point 1 were among the signals,
    // the QCOMPARE inside would never run and the test would pass. Shape type and id are both
    // tested because shapes of different kinds can share an id.
    bool bPointSeen = false;
    for (const QList<QVariant>& args : spyTemp) {
        if (args.at(0).toInt() == 1 && args.at(1).value<WKItemShapeType>() == ShapePoint) {
            bPointSeen = true;
            QCOMPARE(args.at(2).toString(), QString::number(value(66, 80), 'f', 1));
        }
    }
    QVERIFY(bPointSeen);
}

void PhotoPaneTest::cursorReadout_data()
{
    QTest::addColumn<QString>("sDeviceType");
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("eDeviceType");  // of the reading
    QTest::addColumn<int>("nFrameRotate"); // of the mapping
    QTest::addColumn<bool>("bCorrected");
    QTest::newRow("VX310, corrected") << "VX310" << 0 << 0 << QPoint(100, 200) << int(VX310) << 3 << true;
    QTest::newRow("VX340 SE turned, both mirrors") << "VX340 SE" << 1 << 3 << QPoint(300, 100) << int(VX340SE) << 1
                                                   << true;
    // Scene (300, 150) in a 384 x 288 scene, while the plane of this model is 192 wide and 256
    // high. The proportions differ after the turn, so one common scale for both axes would land on
    // another pixel.
    QTest::newRow("VX340 turned: each axis on its own") << "VX340" << 1 << 0 << QPoint(300, 150) << int(VX340) << 0
                                                        << false;
    QTest::newRow("VX350 upright, top-bottom") << "VX350" << 0 << 2 << QPoint(20, 370) << int(VX350) << 0 << false;
    QTest::newRow("no device_type: as a VX310") << "" << 0 << 0 << QPoint(150, 30) << int(VX310) << 3 << true;
}

void PhotoPaneTest::cursorReadout()
{
    QFETCH(QString, sDeviceType);
    QFETCH(int, nRotate);
    QFETCH(int, nMirror);
    QFETCH(QPoint, pos);
    QFETCH(int, eDeviceType);
    QFETCH(int, nFrameRotate);
    QFETCH(bool, bCorrected);
    // Every pixel different, portrait or landscape, within the readable range of every model.
    const bool bPortrait = eDeviceType == VX340 || eDeviceType == VX350;
    QByteArray plane(ThermalPhotoFile::kTempDataSize, '\0');
    // 49152 is 192 x 256. The values repeat after 97 or 641 pixels, but direct neighbours differ:
    // in a plane 192 wide the pixel below is 192 % 97 = 95 steps further on in the cycle. A
    // mapping that is off by one pixel therefore meets another raw value.
    for (int n = 0; n < 49152; ++n)
        PhotoTest::SetRaw(plane, n, static_cast<uint16_t>(bPortrait ? 2950 + n % 97 : 19000 + n % 641));
    const QString sPath = PhotoPath("cursor.png");
    QVERIFY(WriteFile(sPath, PhotoBytes(Params(sDeviceType, nRotate, nMirror), plane, "[]")));

    QVideoViewWidget pane(0, true, true);
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "cursor.png", info);
    QCameraGraphicsView* pView = pane.GetCameraGraphicsView();
    pane.SetTrackTemp();
    emit pView->signal_mouseMovePoint(pos);

    const QSizeF sceneSize = pView->GetScene()->sceneRect().size();
    // The expected pixel is found in two steps: the cursor position is scaled to the grid as
    // shown, then frame rotation, turn and mirroring are taken into account to reach the pixel in
    // the stored plane.
    const QPoint ptShown = PhotoPicture::PhotoGridPoint(pos, sceneSize, nRotate, bPortrait).value();
    const QPoint ptFrame = PhotoTest::ReferenceFramePoint(ptShown, nFrameRotate, nRotate, nMirror, eDeviceType);
    CorrectTemp* pCorrect = pView->GetCorrectTemp();
    QCOMPARE(pCorrect != nullptr, bCorrected);
    const float fValue = QVideoViewWidget::GetPointTempValue(pane.GetTempData(), ptFrame, eDeviceType, pCorrect);
    QVERIFY2(SceneTexts(pView).contains(QString::number(fValue, 'f', 1)),
             qPrintable(SceneTexts(pView).join(", ") + " lacks " + QString::number(fValue, 'f', 1)));
    if (bCorrected) {
        // Readouts have one decimal, so a correction smaller than 0.1 could print the same text as
        // no correction at all. This makes sure the check above can tell the two apart.
        const float fPlain = QVideoViewWidget::GetPointTempValue(pane.GetTempData(), ptFrame, eDeviceType, nullptr);
        QVERIFY2(qAbs(fPlain - fValue) >= 0.1f, qPrintable(QString("%1 %2").arg(fPlain).arg(fValue)));
    }
}

void PhotoPaneTest::cursorReadoutLeavesWithTheMouse()
{
    const QString sPath = PhotoPath("leave.png");
    // The plane is uniform, so the reading does not depend on the position, and the file has no
    // shapes, so the cursor's text is the only one in the scene.
    QVERIFY(WriteFile(sPath, PhotoBytes(Params("VX320C Duo"), PhotoTest::FilledPlane(19402), "[]")));
    QVideoViewWidget pane(0, true, true);
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "leave.png", info);
    QCameraGraphicsView* pView = pane.GetCameraGraphicsView();
    pane.SetTrackTemp();
    // The dual-light model's rule: 19402 / 64 - 50 = 253.16 C.
    emit pView->signal_mouseMovePoint(QPoint(50, 60));
    QCOMPARE(SceneTexts(pView), QStringList{"253.2"});
    // After type 1 the text goes, and further moves are ignored until type 0 arrives. A late move
    // event therefore cannot bring the readout back after the mouse has left.
    emit pView->signal_mouseOutByView(MouseOutViewType(1));
    QVERIFY(SceneTexts(pView).isEmpty());
    emit pView->signal_mouseMovePoint(QPoint(55, 60));
    QVERIFY(SceneTexts(pView).isEmpty());
    emit pView->signal_mouseOutByView(MouseOutViewType(0));
    emit pView->signal_mouseMovePoint(QPoint(55, 60));
    QCOMPARE(SceneTexts(pView), QStringList{"253.2"});
    // Changing to another tool also has to take the text away, as no later move would update it.
    pane.SetMoveItem();
    QVERIFY(SceneTexts(pView).isEmpty());
}

// ---- Writing ----------------------------------------------------------------------------------------------

// A photo written from a pane's view as the live page writes it reads back into another pane unchanged.
void PhotoPaneTest::roundTripFromPane()
{
    QVideoViewWidget paneLive(0, true, true);
    QCameraGraphicsView* pLiveView = paneLive.GetCameraGraphicsView();
    // The view gets its size before picture and shapes are set: 288 x 384 is also what an upright
    // photo gets when loaded, so the shape coordinates can be compared directly.
    pLiveView->SetViewSize(288, 384, 0, 0);
    const QImage source = QuarterPicture();
    paneLive.SetCameraImage(source, source);
    pLiveView->SetDeviceType(VX310);
    pLiveView->SetItemJson(PhotoFixtures::ItemJson());
    const QByteArray plane = PhotoFixtures::Plane(9);
    // The frame's plane, as the live pane hands it on with the picture shown.
    pLiveView->SetShownTempData(Bytes(plane));
    pLiveView->SubmitTempData(Bytes(plane), 3);

    QImage image, imageSrc;
    QString sItemJson;
    // GetPhotoData receives a bare pointer with no length, so the buffer must already have the
    // full kTempDataSize bytes.
    QByteArray written(ThermalPhotoFile::kTempDataSize, '\0');
    QVERIFY(pLiveView->GetPhotoData(image, imageSrc, reinterpret_cast<uint8_t*>(written.data()), sItemJson, false));
    QVERIFY(written == plane);
    const QString sPath = PhotoPath("live.png");
    // The params are empty and the model is passed by its type alone. The text "VX310" read back
    // below shows that saving writes the model's name from that type.
    QCOMPARE(ThermalPhotoFile::SaveLivePhoto(sPath, image, imageSrc, sItemJson, Bytes(written), PhotoParamInfo(),
                                             VX310),
             ThermalPhotoFile::SaveResult::Saved);

    QVideoViewWidget paneRead(0, true, true);
    PhotoParamInfo info;
    paneRead.LoadPhoto(sPath, "live.png", info);
    QCOMPARE(info.device_type, QString("VX310"));
    QCameraGraphicsView* pReadView = paneRead.GetCameraGraphicsView();
    QVERIFY(PlaneOf(paneRead) == plane);
    QCOMPARE(pReadView->GetItemJson(), pLiveView->GetItemJson());
    // The view keeps the source picture as read, and was handed the photo's plane.
    QImage imageBack, imageSrcBack;
    QString sItemJsonBack;
    QByteArray planeBack(ThermalPhotoFile::kTempDataSize, '\0');
    QVERIFY(pReadView->GetPhotoData(imageBack, imageSrcBack, reinterpret_cast<uint8_t*>(planeBack.data()),
                                    sItemJsonBack, true));
    // QImage comparison takes the pixel format into account, and decoding a PNG may yield another
    // format than the one written. Both sides are brought to ARGB32 so that only the pixels count.
    QCOMPARE(imageSrcBack.convertToFormat(QImage::Format_ARGB32), imageSrc.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(planeBack == plane);
}

// Saving again from the pane keeps the file's source picture and plane byte for byte and writes the pane's
// shapes, rotation, mirroring and band; they come from the photo as read, also once its file has gone.
void PhotoPaneTest::saveAgainFromPane()
{
    const QByteArray plane = PhotoFixtures::Plane(4);
    PhotoParamInfo infoFile = Params("VX310MAX", 0, 0);
    // A field the pane does not edit. It has to come through the saves unchanged, which shows that
    // the saved info starts from the photo's own data.
    infoFile.gain = 0;
    const QByteArray original = PhotoBytes(infoFile, plane, PhotoFixtures::ItemJson());
    const QString sPath = PhotoPath("again.png");
    QVERIFY(WriteFile(sPath, original));
    ThermalPhotoFile::PhotoContent before;
    QCOMPARE(ThermalPhotoFile::ReadPhotoContent(original, ThermalPhotoFile::ReadMode::Source, PhotoParamInfo(), before),
             ThermalPhotoFile::ReadError::None);

    QVideoViewWidget pane(0, true, true);
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "again.png", info);
    PhotoSaveInfo saveInfo;
    saveInfo.photo_rotate = 3;
    saveInfo.photo_mirror = 2;
    saveInfo.isuse_ruler = true;
    saveInfo.maxtemp_ruler = 40.0f;
    saveInfo.mintemp_ruler = 10.0f;
    pane.RotatePhoto(saveInfo, 270, true);
    // Added after the turn because RotatePhoto removes the shapes. The saved files must therefore
    // hold this one point and none of the three from the file.
    pane.GetCameraGraphicsView()->AddPointItem(1, QPointF(30, 40), true);
    // Changed after the load, and saveInfo names no unit. The 1 expected in the files shows that
    // saving stamps the band with the unit in force at that moment.
    g_nTemperatureUnitId = 1;

    const QString sTarget = PhotoPath("again-copy.png");
    QVERIFY(pane.SavePhotoAs(saveInfo, sTarget));
    QVERIFY(pane.SavePhoto(saveInfo, sPath));
    // The photo's file removed from outside: the pane still writes the photo whole.
    const QString sAfterRemoval = PhotoPath("again-after-removal.png");
    QVERIFY(QFile::remove(sPath));
    QVERIFY(pane.SavePhotoAs(saveInfo, sAfterRemoval));
    // The path is empty by now, so this save has to create the file anew; the loop below reads it
    // along with the two copies.
    QVERIFY(pane.SavePhoto(saveInfo, sPath));
    for (const QString& sFile : {sTarget, sPath, sAfterRemoval}) {
        ThermalPhotoFile::PhotoContent after;
        QCOMPARE(ThermalPhotoFile::ReadPhotoFile(sFile, ThermalPhotoFile::ReadMode::Source, PhotoParamInfo(), after),
                 ThermalPhotoFile::ReadError::None);
        // Compares the encoded bytes and not the pixels, so decoding and encoding the source
        // picture again would be noticed even if it looked the same.
        QVERIFY(after.imageBytes == before.imageBytes);
        QVERIFY(after.tempData == plane);
        QCOMPARE(after.info.photo_rotate, 3);
        QCOMPARE(after.info.photo_mirror, 2);
        QCOMPARE(after.info.isuse_ruler, true);
        QCOMPARE(after.info.tempunit_id_ruler, 1);
        QCOMPARE(after.info.gain, 0);
        QCOMPARE(after.info.device_type, QString("VX310MAX"));
        const QJsonArray items = QJsonDocument::fromJson(after.sItemJson.toUtf8()).array();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).toObject().value("type").toString(), QString("P"));
    }
    // A pane that read no photo writes nothing, nor does one whose photo could not be read.
    QVideoViewWidget paneWithout(0, true, true);
    // Tried twice: on a pane that has loaded nothing, and after a load that failed. Neither may
    // create the target file, not even an empty one.
    QVERIFY(!paneWithout.SavePhotoAs(saveInfo, PhotoPath("never.png")));
    PhotoParamInfo infoMissing;
    paneWithout.LoadPhoto(PhotoPath("missing.png"), "missing.png", infoMissing);
    QVERIFY(!paneWithout.SavePhoto(saveInfo, PhotoPath("never.png")));
    QVERIFY(!QFile::exists(PhotoPath("never.png")));
    // The pane still holds its photo's plane.
    QVERIFY(PlaneOf(pane) == plane);
}

void PhotoPaneTest::reopenedAndSavedKeepsShapeOrder_data()
{
    // Three shapes of one kind with ids out of order, after a point.
    QTest::addColumn<QJsonArray>("shapes");
    const auto fnPoint = [](int nId, double dX) { return QJsonObject{{"type", "P"}, {"id", nId}, {"x", dX}, {"y", 50}}; };
    QTest::newRow("points") << QJsonArray{fnPoint(2, 10), fnPoint(3, 20), fnPoint(1, 30)};
    QJsonArray lines{fnPoint(1, 5)}, circles{fnPoint(1, 5)}, rects{fnPoint(1, 5)}, polygons{fnPoint(1, 5)};
    // The ids come as 2, 3, 1 and each has its own position, so a shape that changed places can be
    // told from one that was merely renumbered.
    const std::pair<int, double> shapes[] = {{2, 10.0}, {3, 40.0}, {1, 70.0}};
    for (const auto& [nId, d] : shapes) {
        lines.append(QJsonObject{{"type", "L"}, {"id", nId}, {"x1", d}, {"y1", 100}, {"x2", d + 20}, {"y2", 150}});
        circles.append(QJsonObject{{"type", "C"}, {"id", nId}, {"x", d + 30}, {"y", 200}, {"radius", 25}});
        rects.append(QJsonObject{{"type", "R"}, {"id", nId}, {"x", d}, {"y", 100}, {"w", 60}, {"h", 40}});
        polygons.append(QJsonObject{{"type", "PO"}, {"id", nId},
            {"points", QJsonArray{QJsonObject{{"x", d}, {"y", 250}}, QJsonObject{{"x", d + 50}, {"y", 255}},
                                  QJsonObject{{"x", d + 20}, {"y", 300}}}}});
    }
    QTest::newRow("lines") << lines;
    QTest::newRow("circles") << circles;
    QTest::newRow("rectangles") << rects;
    QTest::newRow("polygons") << polygons;
}

void PhotoPaneTest::reopenedAndSavedKeepsShapeOrder()
{
    QFETCH(QJsonArray, shapes);
    const QString sPath = PhotoPath("order.png");
    QVERIFY(WriteFile(sPath, PhotoBytes(Params("VX310"), PhotoFixtures::Plane(3), QJsonDocument(shapes).toJson())));
    // Opened and saved without a change, twice over: the shapes come back in the order the list shows them, each
    // kind by id in the places the file gives the kind.
    QMap<QString, QList<QJsonObject>> byKind;
    // For the lines row the file holds P1, L2, L3, L1. Grouped by type and sorted by id, the lines
    // become L1, L2, L3.
    for (const QJsonValue& value : shapes)
        byKind[value.toObject().value("type").toString()].append(value.toObject());
    for (QList<QJsonObject>& kind : byKind)
        std::stable_sort(kind.begin(), kind.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value("id").toInt() < b.value("id").toInt();
        });
    QJsonArray listed;
    // Walks the file's order of types and takes the lowest id left of each type. This keeps the
    // point in first place and gives P1, L1, L2, L3.
    for (const QJsonValue& value : shapes)
        listed.append(byKind[value.toObject().value("type").toString()].takeFirst());
    // The second round opens what the first one saved, so an order already sorted must stay as it
    // is. A new pane each time rules out anything remembered from before.
    for (int nRound = 0; nRound < 2; ++nRound) {
        QVideoViewWidget pane(0, true, true);
        PhotoParamInfo info;
        pane.LoadPhoto(sPath, "order.png", info);
        QVERIFY(pane.SavePhoto(PhotoSaveInfo(), sPath));
        ThermalPhotoFile::PhotoContent content;
        QCOMPARE(ThermalPhotoFile::ReadPhotoFile(sPath, ThermalPhotoFile::ReadMode::Source, PhotoParamInfo(), content),
                 ThermalPhotoFile::ReadError::None);
        QCOMPARE(QJsonDocument::fromJson(content.sItemJson.toUtf8()).array(), listed);
    }
}

void PhotoPaneTest::renderedOffscreen()
{
    const QString sPath = PhotoPath("shown.png");
    QVERIFY(WriteFile(sPath, PhotoBytes(Params("VX310", 1, 0), PhotoFixtures::Plane(2), PhotoFixtures::ItemJson())));
    QVideoViewWidget pane(0, true, true);
    // The pane is sized, shown and exposed before the photo is loaded, so the layout is settled
    // when the view's width and height are used below.
    pane.resize(808, 953);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "shown.png", info);
    QCameraGraphicsView* pView = pane.GetCameraGraphicsView();
    QTRY_VERIFY(SceneTexts(pView).size() >= 3); // the shapes' result labels

    const QImage grabbed = pane.grab().toImage();
    const QString sGrab = PhotoPath("pane.png");
    QVERIFY(grabbed.save(sGrab));
    // grab works in device pixels and size() in logical ones, so this holds at a device pixel
    // ratio of 1. The pixel lookup below depends on the same thing.
    QVERIFY(QImage(sGrab).size() == pane.size());
    // The view's right bottom quarter shows the photo's top right quarter turned clockwise into place.
    const QPoint ptView = pView->mapTo(&pane, QPoint(pView->width() * 3 / 4, pView->height() * 3 / 4));
    const QImage expected = PhotoPicture::Turned(QuarterPicture(), 1);
    QCOMPARE(grabbed.pixel(ptView), PictureColour(expected, 0.75, 0.75));
}
