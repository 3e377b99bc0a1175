// A picture box of the report editor's attribute panel (header logo, thermal photo, visible photo). Empty, it
// shows a placeholder of its kind and a click on it asks for a picture; filled, it shows the picture and, under
// the pointer, fades in a mask with Replace and Delete. It only shows and asks: the editor does the binding.
#pragma once

#include "ImageDisplayTypeByER.h"

#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;
class QGraphicsOpacityEffect;

namespace Ui {
class QImageDisplayWidget;
}

class QImageDisplayWidget : public QWidget
{
    Q_OBJECT

public:
    // Pages of the form: the three placeholders by kind, then the picture.
    static constexpr int kPicturePage = 3;
    static constexpr int kFadeMs = 200;

    explicit QImageDisplayWidget(QWidget* parent = nullptr);
    ~QImageDisplayWidget() override;

    // Stores the kind; a known kind shows its placeholder at once.
    void SetImageType(int nType);
    ImageDisplayTypeByER ImageType() const;
    // Shows the picture scaled into the box; a null image or one that gives no pixmap changes nothing.
    void SetImage(const QImage& image);
    // The same from a file; an empty path or a file that does not load changes nothing.
    void SetImagePath(const QString& sPath);
    // A picture for the box is being read: the box says so, and asks for nothing, until EndLoading.
    void ShowLoading();
    // Back to what the box showed before ShowLoading (its picture or its placeholder).
    void EndLoading();
    bool IsLoading() const;
    // Back to the placeholder; reports the emptying with signal_clearImage.
    void ClearImage();
    bool HasImage() const;
    // The picture as shown (scaled), null while empty.
    QPixmap Image() const;
    int CurrentPage() const;

signals:
    void signal_setLogo();
    void signal_setIrImage();
    void signal_setVlImage();
    void signal_clearImage(ImageDisplayTypeByER eType);

private slots:
    void on_btnReplaceByImageDisplay_clicked();
    void on_btndeleteByImageDisplay_clicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void RequestImage();
    void ShowPixmap(const QPixmap& pixmap);

    Ui::QImageDisplayWidget* ui;
    ImageDisplayTypeByER m_eType = LogoImageDisplay;
    QPixmap m_pixmap;
    bool m_bLoading = false;
    QPropertyAnimation* m_pFadeIn = nullptr;
    QPropertyAnimation* m_pFadeOut = nullptr;
    // The mask is a child widget, whose window opacity the screen does not show: the effect draws it.
    QGraphicsOpacityEffect* m_pMaskOpacity = nullptr;
};
