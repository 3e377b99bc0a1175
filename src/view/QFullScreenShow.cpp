#include "QFullScreenShow.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "PlainText.h"
#include "QCameraGraphicsView.h"
#include "ReadingsMark.h"
#include "WindowManagerHints.h"
#include "ui_QFullScreenShow.h"

QFullScreenShow::QFullScreenShow(QWidget* parent) : QDialog(parent), ui(new Ui::QFullScreenShow)
{
    ui->setupUi(this);
    PlainText::ForLabelsOf(this);
    // A dialog of the page's window, so that the window system keeps it over that window, and modal before it
    // shows: the later exec does not show it again, so exec alone would leave it modeless and the window behind
    // it usable.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    showFullScreen();
    ui->gvFullScreen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->gvFullScreen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Across the top of the view's area, over the room left above the view.
    m_pReadingsMark = new ReadingsMark(ui->widgetFullScreenView);
    ui->gridLayout->addWidget(m_pReadingsMark, 0, 0, 1, 3, Qt::AlignTop);
    m_pReadingsMark->raise();
}

QFullScreenShow::~QFullScreenShow() { delete ui; }

void QFullScreenShow::setVisible(bool bVisible)
{
    const bool bWasShown = isVisible();
    QDialog::setVisible(bVisible);
    // A window manager may have lifted the page's window, with the view it owns, into the layer of full-screen
    // windows, and keep it there once the view is gone (above every window opened later).
    if (bVisible || !bWasShown || !parentWidget())
        return;
    const QWidget* pOwner = parentWidget()->window();
    if (!(pOwner->windowFlags() & Qt::WindowStaysOnTopHint))
        WindowManagerHints::LeaveTheLayerAbove(pOwner->windowHandle());
}

void QFullScreenShow::SetTitle(QString sTitle) { ui->labelFullScreenTitle->setText(sTitle); }

void QFullScreenShow::SetScene(QGraphicsScene* pScene) { ui->gvFullScreen->setScene(pScene); }

void QFullScreenShow::SetViewSize(int nWidth, int nHeight, QGraphicsView* pSrcView)
{
    QCameraGraphicsView* pView = ui->gvFullScreen;
    pView->setFixedSize(nWidth, nHeight);
    if (!pSrcView)
        return;
    pView->setTransform(pSrcView->transform());
    pView->centerOn(pSrcView->mapToScene(pSrcView->viewport()->rect().center()));
}

void QFullScreenShow::SetReadingsFaults(ReadingsCheck::Faults faults) { m_pReadingsMark->SetFaults(faults); }

QCameraGraphicsView* QFullScreenShow::GetGraphicsView() const { return ui->gvFullScreen; }

void QFullScreenShow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        close();
        return;
    }
    // Not QDialog's handling: Return and Enter must not close the view.
    QWidget::keyPressEvent(event);
}

void QFullScreenShow::on_btnCloseFullScreen_clicked()
{
    hide();
    close();
}
