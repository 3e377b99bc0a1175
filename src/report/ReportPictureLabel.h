// The label that shows a photo element's picture. On screen it shows the pixmap it is given, shrunk to the
// element; into a PDF it draws the full picture it keeps, as many pixels as the printed place holds, so that the
// document carries the photo at its own resolution.
#pragma once

#include <QImage>
#include <QLabel>

class ReportPictureLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ReportPictureLabel(QWidget* parent = nullptr);

    // The full picture printed in place of the pixmap; a null picture prints the pixmap.
    void SetPrintedPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QImage m_picture;
};
