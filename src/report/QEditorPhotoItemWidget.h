// The body of a photo element: a placeholder page for its kind (logo, thermal image, visible image) or the
// picture scaled into the element, rescaled from the full picture whenever the element changes size.
#pragma once

#include <QImage>
#include <QWidget>

namespace Ui {
class QEditorPhotoItemWidget;
}

class QEditorPhotoItemWidget : public QWidget
{
    Q_OBJECT

public:
    // Kind of picture; also the index of the body's placeholder page.
    enum PhotoItemType {
        LogoPhoto = 0,
        IrImagePhoto = 1,
        VlImagePhoto = 2,
    };
    Q_ENUM(PhotoItemType)

    static constexpr int kPicturePage = 3;

    explicit QEditorPhotoItemWidget(PhotoItemType eType, QWidget* parent = nullptr);
    ~QEditorPhotoItemWidget() override;

    void SetImage(const QImage& image);
    void SetImagePath(const QString& sPath);
    void UpdateImage();
    void ResetImage();
    // Index of the page shown: the kind's placeholder or kPicturePage.
    int CurrentPage() const;

protected:
    void changeEvent(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    Ui::QEditorPhotoItemWidget* ui;
    int m_eType;
    QImage m_image;
    QString m_sPath;
};
