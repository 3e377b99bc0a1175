/*
 * Drives a photo element through its public calls and through simulated mouse input, then reads
 * back both its stored state and the label that shows the picture. Tests about names, placeholders
 * and unreadable files use a bare element; those needing a resize, a double-click or a copy source
 * place it in PhotoScene, whose handle drags go through the scene as a user's would. The stored
 * picture and the scaled one on the label are checked apart, because a resize or a reset may
 * change the second but not the first.
 */
#include "PhotoElementTest.h"

#include "QEditorPhotoItem.h"
#include "ReportTestSupport.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ReportTestSupport;

namespace {

// Colours depend on the position, so a picture scaled from the wrong source or cropped differs in
// its pixels and not just in its size.
QImage Picture(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return image;
}

QLabel* PictureLabel(const QEditorPhotoItem& item)
{
    return item.widget()->findChild<QLabel*>("labelShowImageByPhotoItem");
}

// Measures the scaled pixmap on the label, not the element or the stored image. A label without a
// picture gives 0 x 0.
QSize ShownSize(const QEditorPhotoItem& item)
{
    return PictureLabel(item)->pixmap(Qt::ReturnByValue).size();
}

// A photo element in a page-sized scene with the page's photo limits.
struct PhotoScene {
    QGraphicsScene scene;
    QEditorPhotoItem* pItem;

    // The scene takes ownership of the element in addItem and deletes it with itself, so the raw
    // pointer needs no delete. At x 46 the widest element, 516, ends at 562, which is 46 short of
    // the scene's 608, so the tests can reach the full width without moving it.
    PhotoScene()
        : pItem(new QEditorPhotoItem(QEditorPhotoItemWidget::IrImagePhoto, 250, 168))
    {
        scene.setSceneRect(0, 0, 608, 855);
        pItem->SetSizeLimits(250, 516, 168, 336);
        pItem->SetPageBounds(46, 130, -46, -46);
        scene.addItem(pItem);
        pItem->SetItemPos(QPointF(46, 130));
    }

    // Drags the bottom-right handle so that the element becomes size.
    void ResizeTo(const QSize& size)
    {
        // The handle is found from the current position and size. From 250 x 168 at (46, 130) the
        // corner is (296, 298); a resize to 516 x 168 drags it to (562, 298).
        const QPointF corner = pItem->pos() + QPointF(pItem->CurrentSize().width(), pItem->CurrentSize().height());
        const QPointF target = pItem->pos() + QPointF(size.width(), size.height());
        Press(scene, corner);
        Move(scene, target);
        Release(scene, target);
    }
};

} // namespace

void PhotoElementTest::initTestCase()
{
    InitTestCase();
}

void PhotoElementTest::placeholders_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("logo") << 0 << "labelLogoByPhotoItem" << "LOGO";
    QTest::newRow("thermal image") << 1 << "labelIrImageTextByPhotoItem" << QString::fromUtf8("双击添加热成像");
    QTest::newRow("visible image") << 2 << "labelVlImageTextByPhotoItem" << QString::fromUtf8("双击添加图片");
}

void PhotoElementTest::placeholders()
{
    QFETCH(int, kind);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QEditorPhotoItem item(QEditorPhotoItemWidget::PhotoItemType(kind), 250, 168);
    // The kind doubles as the index of its placeholder page, 0 to 2; page 3 shows a picture.
    QCOMPARE(item.GetPhotoWidget()->CurrentPage(), kind);
    QCOMPARE(item.widget()->findChild<QLabel*>(label)->text(), text);
    QCOMPARE(item.GetElementKind(), int(PhotoElementKind));
    QVERIFY(item.GetImage().isNull());
    QCOMPARE(item.CurrentSize(), QSize(250, 168));
    QCOMPARE(item.widget()->size(), QSize(250, 168));
}

void PhotoElementTest::pictureFollowsEveryResize()
{
    PhotoScene page;
    const QImage picture = Picture(640, 480);
    page.pItem->SetImage(picture);
    QCOMPARE(page.pItem->GetPhotoWidget()->CurrentPage(), 3);
    // The picture keeps its 4:3 shape and the tighter side decides: 168/480 = 0.35 is less than
    // 250/640 = 0.39, so 640 x 480 becomes 224 x 168.
    QCOMPARE(ShownSize(*page.pItem), QSize(224, 168));

    page.ResizeTo(QSize(516, 168));
    QCOMPARE(page.pItem->CurrentSize(), QSize(516, 168));
    // Extra width changes nothing while the height still limits the picture; the spare room is
    // split by centring it.
    QCOMPARE(ShownSize(*page.pItem), QSize(224, 168));
    QCOMPARE(PictureLabel(*page.pItem)->alignment(), Qt::AlignCenter);

    page.ResizeTo(QSize(516, 336));
    QCOMPARE(ShownSize(*page.pItem), QSize(448, 336));

    // Shrinking and growing again scales from the full picture each time.
    page.ResizeTo(QSize(250, 168));
    page.ResizeTo(QSize(516, 336));
    // Compares pixels, since the size alone would be right even if the large picture were made
    // from the small one and had lost its detail.
    const QImage expected = QPixmap::fromImage(picture)
                                .scaled(QSize(516, 336), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .toImage();
    QCOMPARE(PictureLabel(*page.pItem)->pixmap(Qt::ReturnByValue).toImage(), expected);
}

void PhotoElementTest::resetKeepsPictureAndPath()
{
    QEditorPhotoItem item(QEditorPhotoItemWidget::VlImagePhoto, 250, 168);
    const QImage picture = Picture(64, 48);
    item.SetPhotoPath("/photos/a.png");
    item.SetImage(picture);
    item.ResetImage();
    QCOMPARE(item.GetPhotoWidget()->CurrentPage(), 2);
    // A reset empties the label and brings back the placeholder page, while the stored image and
    // path survive it.
    QVERIFY(PictureLabel(item)->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(item.GetImage(), picture);
    QCOMPARE(item.GetPhotoPath(), QString("/photos/a.png"));
}

void PhotoElementTest::displayName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("backslashes") << "C:\\Photo\\20240101120000.png" << "20240101120000.png";
    QTest::newRow("slashes") << "/home/user/Photo/a b.png" << "a b.png";
    QTest::newRow("mixed") << "C:/Photo\\sub/x.jpg" << "x.jpg";
    QTest::newRow("no folder") << "plain.png" << "plain.png";
    QTest::newRow("empty") << "" << "";
}

void PhotoElementTest::displayName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QEditorPhotoItem item(QEditorPhotoItemWidget::IrImagePhoto, 250, 168);
    item.SetPhotoPath(path);
    // The name is whatever follows the last separator of either kind: "C:/Photo\sub/x.jpg" gives
    // "x.jpg".
    QCOMPARE(item.text(), name);
    item.SetImage(Picture(10, 10)); // a picture given as an image keeps the earlier name
    QCOMPARE(item.text(), name);
}

void PhotoElementTest::unreadableFileShowsAnEmptyPicture()
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("broken.png");
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    QEditorPhotoItem item(QEditorPhotoItemWidget::VlImagePhoto, 250, 168);
    item.SetImagePath(sPath);
    // A file that cannot be decoded still switches to the picture page and sets the name; just the
    // image stays null. The next SetImagePath replaces that state completely.
    QCOMPARE(item.GetPhotoWidget()->CurrentPage(), 3);
    QVERIFY(item.GetImage().isNull());
    QCOMPARE(item.text(), QString("broken.png"));

    const QString sGood = dir.filePath("good.png");
    QVERIFY(Picture(80, 60).save(sGood));
    item.SetImagePath(sGood);
    QCOMPARE(item.GetImage().size(), QSize(80, 60));
    // Small pictures are enlarged too: 168/60 = 2.8 turns 80 x 60 into 224 x 168.
    QCOMPARE(ShownSize(item), QSize(224, 168));
}

void PhotoElementTest::doubleClickAsksEveryTime()
{
    PhotoScene page;
    page.pItem->SetImage(Picture(64, 48));
    QSignalSpy asked(page.pItem, &QEditorPhotoItem::signal_setImage);
    // The point lies inside the element, which covers x 46 to 296 and y 130 to 298.
    DoubleClick(page.scene, QPointF(150, 200));
    DoubleClick(page.scene, QPointF(150, 200));
    QCOMPARE(asked.count(), 2);
    // Checks the second request, so a picture already shown does not stop the element from asking,
    // and the argument carries the element's kind.
    QCOMPARE(asked.at(1).at(0).value<QEditorPhotoItemWidget::PhotoItemType>(), QEditorPhotoItemWidget::IrImagePhoto);
    QVERIFY(!page.pItem->IsEditing());
}

void PhotoElementTest::copyShowsTheResizedPicture()
{
    PhotoScene page;
    page.pItem->SetImage(Picture(640, 480));
    page.pItem->SetPhotoPath("/photos/source.png");
    // 400 x 300 is within the limits and has the picture's 4:3 shape, so the picture fills the
    // element with no margin.
    page.ResizeTo(QSize(400, 300));
    QCOMPARE(page.pItem->CurrentSize(), QSize(400, 300));

    QGraphicsScene other;
    auto* pCopy = new QEditorPhotoItem(QEditorPhotoItemWidget::IrImagePhoto, 250, 168);
    other.addItem(pCopy);
    // The copy starts at 250 x 168, so the sizes below must come from the source, including the
    // widget's own size and the picture rescaled to it.
    pCopy->copyFrom(page.pItem);

    QCOMPARE(pCopy->CurrentSize(), QSize(400, 300));
    QCOMPARE(pCopy->NominalSize(), QSize(400, 300));
    QCOMPARE(pCopy->widget()->size(), QSize(400, 300));
    QCOMPARE(pCopy->size(), QSizeF(400, 300));
    QCOMPARE(ShownSize(*pCopy), QSize(400, 300));
    QCOMPARE(pCopy->GetImage(), page.pItem->GetImage());
    QCOMPARE(pCopy->text(), QString("source.png"));
    // The test sets no limits on the copy itself; it expects the source's maximum width.
    QCOMPARE(pCopy->GetSizeLimits().nMaxWidth, 516);
}
