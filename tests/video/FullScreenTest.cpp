/*
 * Checks a dialog that shows the same scene as a source view, partly as constructed and partly
 * while it runs modally. MakeSourceView builds the view whose scene is shared; SetScene, then
 * SetViewSize, hand the dialog that scene and the view it has to match. Tests that need the dialog
 * open go through ExecWith, which queues their steps before exec() blocks. The page is declared
 * first, then the source, then the dialog, so the dialog goes before the view whose scene it
 * shows.
 */
#include "FullScreenTest.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "QCameraGraphicsView.h"
#include "QFullScreenShow.h"
#include "VideoTestSupport.h"

using namespace VideoTest;

namespace {

// A source view as a pane holds it: 288 x 384 with a picture and one red square.
std::unique_ptr<QCameraGraphicsView> MakeSourceView(QWidget* pParent)
{
    // Both this pointer and pParent own the view. Callers declare the page first, so the pointer
    // deletes the view earlier and the view takes itself off the page's children.
    auto pView = std::make_unique<QCameraGraphicsView>(pParent);
    pView->SetViewSize(288, 384, 0, 0);
    pView->SetPhotoImage(SecondPicture(1));
    pView->GetScene()->addRect(QRectF(20, 20, 40, 40), Qt::NoPen, QBrush(Qt::red));
    return pView;
}

// Runs the dialog modally; fnWhileOpen runs once it is open. False when the dialog had to be closed by force.
bool ExecWith(QFullScreenShow& dialog, const std::function<void()>& fnWhileOpen)
{
    bool bWasOpen = false;
    // exec() blocks until the dialog closes, so the steps are queued beforehand and fire once its
    // event loop runs. fnWhileOpen has to close the dialog itself.
    QTimer::singleShot(0, &dialog, [&] {
        bWasOpen = dialog.isVisible();
        fnWhileOpen();
    });
    // A dialog that does not close would hold the test: closed after a generous while, and reported.
    bool bForced = false;
    // With the dialog as context, a pending timer is dropped when the dialog is destroyed. The
    // lambda refers to locals here, so a caller lets the dialog go before processing events again.
    QTimer::singleShot(kWaitMs, &dialog, [&] {
        bForced = dialog.isVisible();
        dialog.hide();
    });
    dialog.exec();
    return bWasOpen && !bForced;
}

} // namespace

void FullScreenTest::opensFullScreenWithoutFrame()
{
    QWidget page;
    QFullScreenShow dialog(&page);
    QVERIFY(dialog.windowFlags().testFlag(Qt::Window));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The dialog is never shown in this test: its state, flags and title height must hold from
    // construction.
    QVERIFY(dialog.isFullScreen());
    QCOMPARE(dialog.parentWidget(), &page);
    auto* pTitle = dialog.findChild<QLabel*>(QStringLiteral("labelFullScreenTitle"));
    QVERIFY(pTitle);
    QVERIFY(pTitle->text().isEmpty());
    dialog.SetTitle(QStringLiteral("VX310 Thermal Camera"));
    QCOMPARE(pTitle->text(), QStringLiteral("VX310 Thermal Camera"));
    QCOMPARE(dialog.findChild<QWidget*>(QStringLiteral("widgetFullScreenTitle"))->height(), 32);
    QCOMPARE(dialog.GetGraphicsView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(dialog.GetGraphicsView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void FullScreenTest::runsModallyOverItsPage()
{
    QWidget page;
    page.show();
    QFullScreenShow dialog(&page);
    // Kept for comparison after the loop: a failing check inside the lambda would leave only the
    // lambda and skip close().
    QWidget* pModal = nullptr;
    bool bFullScreen = false;
    QVERIFY(ExecWith(dialog, [&] {
        pModal = QApplication::activeModalWidget();
        bFullScreen = dialog.isFullScreen();
        dialog.close();
    }));
    QCOMPARE(pModal, &dialog);
    QVERIFY(bFullScreen);
}

void FullScreenTest::showsTheSourceSceneAtItsZoomAndCentre()
{
    QWidget page;
    page.resize(600, 800);
    auto pSource = MakeSourceView(&page);
    page.show();
    // Zoomed in and scrolled toward the lower right.
    pSource->SetZoom(0);
    pSource->SetZoom(0);
    pSource->centerOn(200, 300);
    // Read back rather than taken as 200,300, since the scroll range can stop centerOn short of
    // the point asked for.
    const QPointF centre = pSource->mapToScene(pSource->viewport()->rect().center());

    QFullScreenShow dialog(&page);
    dialog.SetScene(pSource->GetScene());
    dialog.SetViewSize(pSource->width(), pSource->height(), pSource.get());
    QCameraGraphicsView* pView = dialog.GetGraphicsView();
    QCOMPARE(pView->scene(), pSource->GetScene());
    QCOMPARE(pView->size(), pSource->size());
    QCOMPARE(pView->transform(), pSource->transform());
    const QPointF shown = pView->mapToScene(pView->viewport()->rect().center());
    // Scrolling moves by whole pixels, so the centres may differ slightly: an offset of 0.6,0.6
    // gives about 0.85 and passes.
    QVERIFY2(QLineF(shown, centre).length() <= 1.0,
             qPrintable(QStringLiteral("%1,%2 for %3,%4").arg(shown.x()).arg(shown.y()).arg(centre.x()).arg(centre.y())));
}

void FullScreenTest::newItemsOfTheSourceShowInTheFullScreenView()
{
    QWidget page;
    auto pSource = MakeSourceView(&page);
    QFullScreenShow dialog(&page);
    dialog.SetScene(pSource->GetScene());
    dialog.SetViewSize(288, 384, pSource.get());
    QCameraGraphicsView* pView = dialog.GetGraphicsView();
    // A new picture and a new label, put into the source's scene while the dialog is open.
    pSource->SetPhotoImage(SecondPicture(3));
    pSource->GetScene()->addRect(QRectF(200, 300, 30, 30), Qt::NoPen, QBrush(Qt::blue));
    const QImage shown = pView->grab().toImage();
    // 215,315 is the middle of the blue square (200 to 230, 300 to 330) and 40,40 that of the red
    // one; 150,100 lies outside both and shows the picture.
    QCOMPARE(QColor(shown.pixel(215, 315)), QColor(Qt::blue));
    QCOMPARE(QColor(shown.pixel(40, 40)), QColor(Qt::red));
    QVERIFY(ColourDistance(QColor(shown.pixel(150, 100)), SecondColour(3)) <= 2);
}

void FullScreenTest::escapeClosesReturnDoesNot()
{
    QWidget page;
    QFullScreenShow dialog(&page);
    bool bOpenAfterReturn = false;
    QVERIFY(ExecWith(dialog, [&] {
        // In a QDialog, Return and the keypad's Enter press a default button, which could be the
        // close button.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        bOpenAfterReturn = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    QVERIFY(bOpenAfterReturn);
    QVERIFY(!dialog.isVisible());
}

void FullScreenTest::closeButtonCloses()
{
    QWidget page;
    QFullScreenShow dialog(&page);
    auto* pClose = dialog.findChild<QPushButton*>(QStringLiteral("btnCloseFullScreen"));
    QVERIFY(pClose);
    QVERIFY(pClose->text().isEmpty());
    // ExecWith's result matters here: the guard timer also hides the dialog, so isVisible() alone
    // would not prove the click closed it.
    QVERIFY(ExecWith(dialog, [pClose] { pClose->click(); }));
    QVERIFY(!dialog.isVisible());
}

void FullScreenTest::deletingLeavesTheSharedScene()
{
    QWidget page;
    auto pSource = MakeSourceView(&page);
    const int nItems = pSource->GetScene()->items().size();
    // On the heap, so that it can be deleted while the source view lives on to be checked.
    auto* pDialog = new QFullScreenShow(&page);
    pDialog->SetScene(pSource->GetScene());
    pDialog->SetViewSize(288, 384, pSource.get());
    QVERIFY(ExecWith(*pDialog, [pDialog] { QTest::keyClick(pDialog, Qt::Key_Escape); }));
    delete pDialog;
    QCOMPARE(pSource->GetScene()->items().size(), nItems);
    QCOMPARE(pSource->scene(), pSource->GetScene());
    // Only the source view may remain registered; the dialog's own view must have left the scene.
    QCOMPARE(pSource->GetScene()->views().size(), 1);
    QCOMPARE(QColor(pSource->GetSceneImage().pixel(40, 40)), QColor(Qt::red));
}
