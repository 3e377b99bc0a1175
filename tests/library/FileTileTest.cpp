/*
 * Checks a file tile by giving it an index, a name, a path and a video flag in one call, then
 * reading back the kept image and the labels inside it. The tile is never shown, so the tests look
 * at pixmaps, tool tips and hidden flags instead of the screen. Files go into the fixture's one
 * temporary directory, each kind under its own name.
 */
#include "FileTileTest.h"

#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include "LibraryTestSupport.h"
#include "PhotoFixtures.h"
#include "QFileItemWidget.h"
#include "VideoFixtures.h"

using namespace LibraryTest;

namespace {
// Finds the label by object name; the callers use the result unchecked, so renaming a label in the
// widget crashes these tests instead of failing them.
QLabel* Label(QFileItemWidget& tile, const char* pName) { return tile.findChild<QLabel*>(pName); }
} // namespace

void FileTileTest::newTile()
{
    QFileItemWidget tile;
    QCOMPARE(tile.GetIndex(), 0);
    QVERIFY(tile.GetImage().isNull());
    QVERIFY(tile.windowFlags() & Qt::FramelessWindowHint);
    // In a tile that is never shown isVisible() would be false for the icon in any case;
    // isHidden() tells its own state.
    QVERIFY(Label(tile, "labelFileItemToVideoIcon")->isHidden());
}

void FileTileTest::photoScaledIntoPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    // The proportions are kept and fractions dropped: at 225 high the width is 240 * 225 / 320 =
    // 168.75, so 168; in the next row, at 169 wide, the height is 169 * 240 / 320 = 126.75, so
    // 126.
    QTest::newRow("240 x 320 nearly fills the area") << QSize(240, 320) << QSize(168, 225);
    QTest::newRow("320 x 240 takes the width") << QSize(320, 240) << QSize(169, 126);
}

void FileTileTest::photoScaledIntoPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    const QString sPath = m_dir.filePath("photo.png");
    QVERIFY(WriteFile(sPath, PhotoFixtures::FullPhoto(PhotoFixtures::Png(picture.width(), picture.height()),
                                                      PhotoFixtures::Png(), PhotoFixtures::ItemJson(), QByteArray(),
                                                      PhotoFixtures::Plane())));
    QFileItemWidget tile;
    tile.SetFileItem(4, "photo.png", sPath, false);
    QCOMPARE(tile.GetIndex(), 4);
    QLabel* pPicture = Label(tile, "labelFileItemToPhoto");
    QCOMPARE(pPicture->pixmap(Qt::ReturnByValue).size(), shown);
    QCOMPARE(pPicture->alignment(), Qt::AlignCenter);
    // A photo leaves only its scaled pixmap in the label; the full-size image is kept for videos
    // alone.
    QVERIFY(tile.GetImage().isNull());
    QVERIFY(Label(tile, "labelFileItemToVideoIcon")->isHidden());
}

// The first frame is kept at the video's own size and shown scaled into the picture area.
void FileTileTest::videoKeepsFirstFrame()
{
    const QImage first = VideoFixtures::QuarterFrame(256, 192, Qt::red, Qt::green, Qt::blue, Qt::yellow);
    const QString sPath = m_dir.filePath("clip.mp4");
    QVERIFY(VideoFixtures::WriteMp4(sPath, {first, first}));
    QFileItemWidget tile;
    tile.SetFileItem(2, "clip.mp4", sPath, true);
    QCOMPARE(tile.GetImage().size(), QSize(256, 192));
    QVERIFY(VideoFixtures::QuarterDifference(tile.GetImage(), first) <= 12);
    QCOMPARE(Label(tile, "labelFileItemToPhoto")->pixmap(Qt::ReturnByValue).size(), QSize(169, 126));
    QVERIFY(!Label(tile, "labelFileItemToVideoIcon")->isHidden());
}

void FileTileTest::videoThatCannotOpen()
{
    const QString sPath = m_dir.filePath("broken.mp4");
    QVERIFY(WriteFile(sPath, "not a video"));
    QFileItemWidget tile;
    tile.SetFileItem(1, "broken.mp4", sPath, true);
    QVERIFY(tile.GetImage().isNull());
    QVERIFY(Label(tile, "labelFileItemToPhoto")->pixmap(Qt::ReturnByValue).isNull());
    // The icon follows the video flag passed in, not whether a frame could be read.
    QVERIFY(!Label(tile, "labelFileItemToVideoIcon")->isHidden());
    QCOMPARE(Label(tile, "labelFileItemToText")->toolTip(), QString("broken.mp4"));
}

void FileTileTest::name_data()
{
    QTest::addColumn<QString>("sName");
    QTest::newRow("short") << "a.png";
    QTest::newRow("long") << "20240305070809-a-name-far-too-long-for-one-line.png";
}

// A name wider than 160 pixels ends in an ellipsis; the tool tip always holds it whole.
void FileTileTest::name()
{
    QFETCH(QString, sName);
    QFileItemWidget tile;
    // No such file is written, so the name has to be set even when there is no picture to load.
    tile.SetFileItem(0, sName, m_dir.filePath("missing.png"), false);
    QLabel* pText = Label(tile, "labelFileItemToText");
    QCOMPARE(pText->toolTip(), sName);
    QCOMPARE(pText->size(), QSize(168, 20));
    QCOMPARE(pText->font().pixelSize(), 14);
    const QFontMetrics metrics(pText->font());
    // Text width depends on the font the machine supplies, so the measurement picks the branch,
    // not the row's name.
    if (metrics.horizontalAdvance(sName) <= 160) {
        QCOMPARE(pText->text(), sName);
    } else {
        QVERIFY(pText->text().endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(pText->text()) <= 160);
    }
}
