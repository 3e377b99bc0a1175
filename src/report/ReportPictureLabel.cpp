#include "ReportPictureLabel.h"

#include "ReportPrintedPicture.h"

#include <QPaintEngine>
#include <QPainter>

ReportPictureLabel::ReportPictureLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ReportPictureLabel::SetPrintedPicture(const QImage& picture)
{
    m_picture = picture;
}

void ReportPictureLabel::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    QPaintEngine* pEngine = painter.paintEngine();
    if (m_picture.isNull() || !pEngine || pEngine->type() != QPaintEngine::Pdf || !pEngine->paintDevice()) {
        painter.end();
        QLabel::paintEvent(pEvent);
        return;
    }
    // Where the shown pixmap lies: the picture scaled into the label, centred.
    const QRect place = contentsRect();
    QRect target(QPoint(), m_picture.size().scaled(place.size(), Qt::KeepAspectRatio));
    target.moveCenter(place.center());
    // The whole way to the PDF page: the scene's scale is in the transform of the painter this one draws through.
    const QSizeF deviceSize = painter.deviceTransform().mapRect(QRectF(target)).size();
    const double dDotsPerUnit = double(ReportPrintedPicture::kPrintDpi) / pEngine->paintDevice()->logicalDpiX();
    const QSize printed = ReportPrintedPicture::PrintedSize(m_picture.size(), deviceSize * dDotsPerUnit);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.drawImage(target, printed == m_picture.size()
                                  ? m_picture
                                  : m_picture.scaled(printed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
