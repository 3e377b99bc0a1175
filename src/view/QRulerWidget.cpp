/*
 * Paints the palette strip of the ruler with a dark shade at either end. SetColorizeType chooses
 * the picture and SetBand the heights of the two shades; both repaint at once, and paintEvent
 * works from the stored values. The palette is laid over the whole strip and merely clipped to the
 * band, so a colour keeps its place when the band moves.
 */
#include "QRulerWidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The position in this table is the palette id, so reordering the entries changes which picture an
// id shows.
const char* const kColorizePictures[] = {
    ":/group/image/group/colorize/colorize-01-white hot.png",
    ":/group/image/group/colorize/colorize-02-rainbow.png",
    ":/group/image/group/colorize/colorize-03-jungle.png",
    ":/group/image/group/colorize/colorize-04-black hot.png",
    ":/group/image/group/colorize/colorize-05-red hot.png",
    ":/group/image/group/colorize/colorize-06-arctic.png",
    ":/group/image/group/colorize/colorize-07-golden red.png",
    ":/group/image/group/colorize/colorize-08-iron red.png",
    ":/group/image/group/colorize/colorize-09-shimme.png",
    ":/group/image/group/colorize/colorize-10-medical.png",
};
constexpr int kColorizePictureCount = sizeof(kColorizePictures) / sizeof(kColorizePictures[0]);

const QColor kShadeColor(61, 61, 61);
// Below this height a shade is a plain rectangle; from it on it gets a rounded end.
constexpr int kRoundedEnd = 5;
constexpr int kEndDiameter = 2 * kRoundedEnd;

} // namespace

QRulerWidget::QRulerWidget(QWidget* parent)
    : QWidget(parent), m_palettePicture(ColorizePicturePath(m_nColorizeType))
{
}

QString QRulerWidget::ColorizePicturePath(int eTypeId)
{
    if (eTypeId < 0 || eTypeId >= kColorizePictureCount)
        return QString();
    return QString::fromUtf8(kColorizePictures[eTypeId]);
}

void QRulerWidget::SetColorizeType(int eTypeId)
{
    // An unknown id is stored too, but leaves a null picture, for which paintEvent draws only the
    // shades.
    if (eTypeId != m_nColorizeType) {
        m_nColorizeType = eTypeId;
        const QString sPicture = ColorizePicturePath(eTypeId);
        m_palettePicture = sPicture.isEmpty() ? QPixmap() : QPixmap(sPicture);
    }
    repaint();
}

void QRulerWidget::SetBand(int nTop, int nBottom)
{
    m_nTopShade = nTop;
    m_nBottomShade = nBottom;
    repaint();
}

void QRulerWidget::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The strip has rounded ends; nothing is painted outside them.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), kRoundedEnd, kRoundedEnd);
    painter.setClipPath(outline);

    if (!m_palettePicture.isNull()) {
        // Only the band shows the palette; keeping it off the shaded ends leaves no coloured fringe there.
        painter.save();
        // With a height of 200 and shades of 40 and 30, the clip starts at y 40 and is 130 high.
        // It narrows the rounded outline; restore() lifts it again so that the shades can be
        // painted.
        painter.setClipRect(QRect(0, m_nTopShade, w, h - m_nTopShade - m_nBottomShade), Qt::IntersectClip);
        painter.drawPixmap(QRect(0, 1, w, h - 2), m_palettePicture);
        painter.restore();
    }

    if (m_nTopShade < kRoundedEnd) {
        painter.fillRect(QRect(0, 0, w, m_nTopShade), kShadeColor);
    } else {
        // The rounded end is a half disc over y 0 to 5, and the rectangle below it supplies the
        // rest: for a shade of 40, 35 rows from y 5. The arc spans x 0 to 10 whatever the width,
        // so kEndDiameter has to suit the strip's width.
        QPainterPath path(QPointF(kRoundedEnd, kRoundedEnd));
        path.arcTo(QRectF(0, 0, kEndDiameter, kEndDiameter), 0, 180);
        path.lineTo(0, kRoundedEnd);
        painter.fillPath(path, kShadeColor);
        painter.fillRect(QRect(0, kRoundedEnd, w, m_nTopShade - kRoundedEnd), kShadeColor);
    }

    if (m_nBottomShade < kRoundedEnd) {
        painter.fillRect(QRect(0, h - m_nBottomShade, w, m_nBottomShade), kShadeColor);
    } else {
        // Mirror image of the top: at height 200, a shade of 30 is a rectangle from y 170, 25
        // high, and a half disc over the last 5 rows.
        QPainterPath path(QPointF(kRoundedEnd, h - kRoundedEnd));
        path.arcTo(QRectF(0, h - kEndDiameter, kEndDiameter, kEndDiameter), 180, 180);
        path.lineTo(0, h - kRoundedEnd);
        painter.fillPath(path, kShadeColor);
        painter.fillRect(QRect(0, h - m_nBottomShade, w, m_nBottomShade - kRoundedEnd), kShadeColor);
    }

    // The painter is ended before the base class runs, as a widget takes one active painter at a
    // time.
    painter.end();
    QWidget::paintEvent(event);
}
