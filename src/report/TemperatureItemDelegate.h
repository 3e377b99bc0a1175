// Paints every cell of a report table: the title row, the header row and data rows in alternating fills, black
// centred text.
#pragma once

#include <QStyledItemDelegate>

class TemperatureItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kCellWidth = 100;
    static constexpr int kCellHeight = 35;

    explicit TemperatureItemDelegate(QObject* parent = nullptr);

    // The fill of a model row: title grey, headers white, data from grey on alternating.
    static QColor RowFill(int nRow);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
