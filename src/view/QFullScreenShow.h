// The full-screen view of an analysis pane: a frameless dialog with a title bar and a graphics view that shows
// the very scene of the pane's view (shared, never owned), so live pictures, shapes and labels keep changing
// in it. Escape or the close button closes it; the caller runs it with exec() and deletes it.
#pragma once

#include <QDialog>
#include <QString>

#include "ReadingsCheck.h"

class QGraphicsScene;
class QGraphicsView;
class QCameraGraphicsView;
class ReadingsMark;

namespace Ui {
class QFullScreenShow;
}

class QFullScreenShow : public QDialog {
    Q_OBJECT
public:
    explicit QFullScreenShow(QWidget* parent);
    ~QFullScreenShow() override;

    void SetTitle(QString sTitle);
    // The source view's scene; the dialog's view shows it without taking it over.
    void SetScene(QGraphicsScene* pScene);
    // The view's fixed size, the source view's zoom, turn and mirroring, centred where the source is centred.
    void SetViewSize(int nWidth, int nHeight, QGraphicsView* pSrcView);

    // The readings the scene shows cannot be measurements: marked over them while the view is up.
    void SetReadingsFaults(ReadingsCheck::Faults faults);

    QCameraGraphicsView* GetGraphicsView() const;
    // Hidden, the view puts the page's window back among the normal windows.
    void setVisible(bool bVisible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnCloseFullScreen_clicked();

private:
    Ui::QFullScreenShow* ui;
    ReadingsMark* m_pReadingsMark = nullptr;
};
