/*
 * Holds the data of a report table and drives the body widget that displays it. BuildTable sets
 * title, headers and kind; SetRows then fills the table and fits the element's height to the row
 * count. copyFrom goes through the same two steps in that order. Rows and column visibility are
 * kept here as well as passed to the body, so a copy can be made from them.
 */
#include "QEditorTableItem.h"

#include "QEditorTableWidget.h"
#include "ReportTableRows.h"

#include <algorithm>

QEditorTableItem::QEditorTableItem(int nWidth, int nHeight, QGraphicsItem* parent)
    : QWKGraphicsProxyWidget(parent)
    , m_pTableWidget(new QEditorTableItemWidget(nWidth, nHeight))
    , m_sPhotoName(tr("请选择"))
{
    std::fill(std::begin(m_columnVisible), std::end(m_columnVisible), true);
    SetElementKind(TableElementKind);
    SetBody(m_pTableWidget, QSize(nWidth, nHeight));
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setZValue(0);
}

int QEditorTableItem::KindOfTitle(const QString& sTitle) const
{
    for (int nKind : {ReportTableRows::TemperatureTable, ReportTableRows::AmbientTable, ReportTableRows::DeviceTable}) {
        if (sTitle == QEditorTableItemWidget::KindTitle(nKind))
            return nKind;
    }
    // A title that matches none of the kinds leaves the table's present kind unchanged.
    return m_nKind;
}

void QEditorTableItem::BuildTable(const QString& sTitle, const QStringList& headers)
{
    m_nKind = KindOfTitle(sTitle);
    m_nColumnCount = headers.size();
    m_pTableWidget->SetTable(sTitle, headers, m_nKind);
}

void QEditorTableItem::SetTableHeader(const QString& sTitle, QStringList headers)
{
    if (m_pTableWidget)
        BuildTable(sTitle, headers);
}

void QEditorTableItem::SetRows(const QVector<QStringList>& rows)
{
    if (!m_pTableWidget)
        return;
    m_rows = rows;
    m_pTableWidget->SetRows(rows);
    // The width stays and the height follows the rows: three rows give 3 * kRowHeight +
    // kHeaderHeight, an empty list the header height alone.
    const QSize size(CurrentSize().width(), rows.size() * kRowHeight + kHeaderHeight);
    m_pTableWidget->SetSize(size.width(), size.height());
    ApplyElementSize(size);
    SetItemPos(GetItemPos());
    // Emitted last, so receivers find the new rows, size and position already in place.
    emit signal_sizeChanged();
}

QVector<QStringList> QEditorTableItem::Rows() const
{
    return m_rows;
}

int QEditorTableItem::ColumnCount() const
{
    return m_nColumnCount;
}

bool QEditorTableItem::IsColumnVisible(int nColumn) const
{
    // The range tests come before the array access, so a column out of range counts as not
    // visible.
    return nColumn >= 0 && nColumn < kMaxColumns && m_columnVisible[nColumn];
}

void QEditorTableItem::SetColumnVisible(int nColumn, bool bVisible)
{
    if (nColumn < 0 || nColumn >= kMaxColumns)
        return;
    m_pTableWidget->SetColumnVisible(nColumn, bVisible);
    m_columnVisible[nColumn] = bVisible;
}

int QEditorTableItem::TableType() const
{
    return m_nKind;
}

int QEditorTableItem::PhotoIndex() const
{
    return m_nPhotoIndex;
}

void QEditorTableItem::SetPhotoIndex(const int& nIndex)
{
    m_nPhotoIndex = nIndex;
}

void QEditorTableItem::SetPhotoName(const QString& sName)
{
    m_sPhotoName = sName;
}

QString QEditorTableItem::text() const
{
    return m_sPhotoName;
}

QByteArray QEditorTableItem::TableJson() const
{
    return m_pTableWidget->TableJson();
}

void QEditorTableItem::SetTableJson(const QByteArray& json)
{
    // Goes to the body alone: m_rows, the kind and the column count here keep their values, so
    // Rows() can be empty while the body shows a table.
    m_pTableWidget->SetTableJson(json);
}

QEditorTableItemWidget* QEditorTableItem::TableItemWidget() const
{
    return m_pTableWidget;
}

void QEditorTableItem::BeforeBodyResize(const QSize& size)
{
    m_pTableWidget->SetSize(size.width(), size.height());
}

void QEditorTableItem::copyFrom(QWKGraphicsProxyWidget* other)
{
    CopyBaseFrom(other);
    auto* pSource = qobject_cast<QEditorTableItem*>(other);
    if (!pSource)
        return;
    // Comes before SetRows, which takes the width from CurrentSize and works out the height again
    // from the rows.
    CopySizesFrom(pSource);
    QEditorTableItemWidget* pSourceBody = pSource->m_pTableWidget;
    BuildTable(pSourceBody ? pSourceBody->Title() : QString(), pSourceBody ? pSourceBody->Headers() : QStringList());
    // A table shown from its stored text (its photo could not be read again) holds no rows of its own: the
    // copy takes the rows its source shows.
    SetRows(pSource->m_rows.isEmpty() && pSourceBody && pSourceBody->TableWidget()
                ? pSourceBody->TableWidget()->Rows()
                : pSource->m_rows);
    // Stops at the source's column count or at kMaxColumns, whichever is smaller, so the array is
    // not read past that limit when a table has more headers.
    for (int i = 0; i < pSource->m_nColumnCount && i < kMaxColumns; ++i)
        SetColumnVisible(i, pSource->m_columnVisible[i]);
    m_nPhotoIndex = pSource->m_nPhotoIndex;
    m_sPhotoName = pSource->m_sPhotoName;
}
