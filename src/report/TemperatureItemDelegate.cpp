/*
 * Paints table cells with a fill and font chosen by the model row alone: row 0 is the title, row 1
 * the headers, and data follows. The base class's painting is not called, so selection and focus
 * leave no mark on a cell.
 */
#include "TemperatureItemDelegate.h"

#include <QPainter>

namespace {

constexpr int kTitleRow = 0;
constexpr int kHeaderRow = 1;
constexpr int kTitlePixelSize = 14;
constexpr int kCellPixelSize = 10;
constexpr int kTextInset = 5;
const QColor kGrey("#F3F3F3");
const QColor kWhite("#FFFFFF");

} // namespace

TemperatureItemDelegate::TemperatureItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QColor TemperatureItemDelegate::RowFill(int nRow)
{
    if (nRow == kTitleRow)
        return kGrey;
    if (nRow == kHeaderRow)
        return kWhite;
    // Data starts at row 2, so row 2 is grey, row 3 white and row 4 grey again.
    return nRow % 2 == 1 ? kWhite : kGrey;
}

void TemperatureItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const int nRow = index.row();
    // The view's painter serves other cells too, so the font and pen set here are undone at the
    // end.
    pPainter->save();
    pPainter->fillRect(option.rect, RowFill(nRow));
    // Only weight and pixel size are changed; the family stays the painter's.
    QFont font = pPainter->font();
    if (nRow == kTitleRow) {
        font.setWeight(QFont::Bold);
        font.setPixelSize(kTitlePixelSize);
    } else if (nRow == kHeaderRow) {
        font.setWeight(QFont::Bold);
        font.setPixelSize(kCellPixelSize);
    } else {
        font.setPixelSize(kCellPixelSize);
    }
    pPainter->setFont(font);
    pPainter->setPen(Qt::black);
    const QString sText = index.data(Qt::DisplayRole).toString();
    if (!sText.isEmpty())
        pPainter->drawText(option.rect.adjusted(kTextInset, 0, -kTextInset, 0), Qt::AlignCenter, sText);
    pPainter->restore();
}

// The size ignores the content, so a long text does not ask for a wider column.
QSize TemperatureItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(kCellWidth, kCellHeight);
}
