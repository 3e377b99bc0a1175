// The picture element of a report page: the logo of page 1's header, a thermal photo or a visible photo. Holds
// the picture and the path of the file it came from; a double-click asks the page for a picture.
#pragma once

#include "QEditorPhotoItemWidget.h"
#include "QWKGraphicsProxyWidget.h"

class QEditorPhotoItem : public QWKGraphicsProxyWidget
{
    Q_OBJECT

public:
    QEditorPhotoItem(QEditorPhotoItemWidget::PhotoItemType eType, int nWidth, int nHeight,
                     QGraphicsItem* parent = nullptr);

    void copyFrom(QWKGraphicsProxyWidget* other) override;
    // The file name of the photo path, after the last slash or backslash.
    QString text() const override;

    // Shows and keeps the picture; the photo path stays.
    void SetImage(const QImage& image);
    // Keeps the path and shows and keeps the picture read from it (null when unreadable).
    void SetImagePath(const QString& sPath);
    // Keeps the path only.
    void SetPhotoPath(const QString& sPath);
    QString GetPhotoPath() const;
    QImage GetImage() const;
    // Shows the placeholder again; picture and path stay.
    void ResetImage();
    // Whether the picture is shown rather than the placeholder: a picture kept after ResetImage is not shown.
    bool ShowsPicture() const;
    QEditorPhotoItemWidget::PhotoItemType GetPhotoType() const;
    QEditorPhotoItemWidget* GetPhotoWidget() const;

signals:
    void signal_setImage(QEditorPhotoItemWidget::PhotoItemType eType);

protected:
    void focusOutEvent(QFocusEvent* pEvent) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent) override;

private:
    QEditorPhotoItemWidget::PhotoItemType m_eType;
    QEditorPhotoItemWidget* m_pPhotoWidget;
    QString m_sPhotoPath;
    QImage m_image;
};
