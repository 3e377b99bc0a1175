/*
 * Keeps a table's title, headers and data in one item model and shows them through a view without
 * scroll bars, so the widget itself takes the height of its rows. SetTitle comes first, then
 * SetHeaders, which makes the view and model that the row and column calls work on; SetRows and
 * SetTableJson then fill the rows below the two header rows. Each change of rows or visibility
 * ends in UpdateColumns, which shares out the width and sets the height. The visibility flags also
 * decide which cells are written to JSON and where stored cells return.
 */
#include "QEditorTableWidget.h"

#include "ReportTableRows.h"
#include "TemperatureItemDelegate.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

QEditorTableWidget::QEditorTableWidget(QWidget* parent)
    : QWidget(parent)
{
    // The array has no initial values of its own, so the flags are filled before anything can read
    // them.
    std::fill(std::begin(m_columnVisible), std::end(m_columnVisible), true);
    setFixedWidth(m_nWidth);
}

QTableView* QEditorTableWidget::View() const
{
    return m_pView;
}

QStandardItemModel* QEditorTableWidget::Model() const
{
    return m_pModel;
}

void QEditorTableWidget::SetTitle(const QString& sTitle)
{
    m_sTitle = sTitle;
}

void QEditorTableWidget::SetHeaders(QStringList headers)
{
    m_headers = headers;
    // The count has to be known before BuildTable, which makes the model with that many columns.
    m_nColumnCount = headers.size();
    BuildTable();
    BuildHeaderRows(m_nColumnCount);
    UpdateColumns();
    update();
}

void QEditorTableWidget::BuildTable()
{
    std::fill(std::begin(m_columnVisible), std::end(m_columnVisible), true);
    delete m_pView;
    delete m_pModel;
    // A widget holds one layout at a time, so the old one must go before a new one can be
    // installed on it.
    delete layout();
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new QTableView(this);
    m_pModel = new QStandardItemModel(0, m_nColumnCount, this);
    m_pView->setModel(m_pModel);
    m_pView->setItemDelegate(new TemperatureItemDelegate(this));
    m_pView->setSelectionMode(QAbstractItemView::NoSelection);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pView->setFocusPolicy(Qt::NoFocus);
    m_pView->setShowGrid(false);
    m_pView->horizontalHeader()->hide();
    m_pView->verticalHeader()->hide();
    m_pView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setStyleSheet("QTableView{background-color: white; font-family: MiSans, MiSans; "
                           "border: 0px solid #E0E0E0; outline: none; gridline-color: #E0E0E0;}");
    pLayout->addWidget(m_pView);
}

void QEditorTableWidget::BuildHeaderRows(int nColumns)
{
    // Clearing drops the column count along with the rows, which is why it is set again before the
    // title and header rows go in.
    m_pModel->clear();
    m_pModel->setColumnCount(nColumns);
    QList<QStandardItem*> titleRow{new QStandardItem(m_sTitle)};
    for (int i = 1; i < nColumns; ++i)
        titleRow.append(new QStandardItem);
    m_pModel->appendRow(titleRow);
    QList<QStandardItem*> headerRow;
    for (int i = 0; i < nColumns; ++i)
        headerRow.append(new QStandardItem(m_headers.value(i)));
    m_pModel->appendRow(headerRow);
    // With a single column the title already fills the row, and Qt refuses a span of one cell with
    // a warning.
    if (nColumns > 1)
        m_pView->setSpan(0, 0, 1, nColumns);
}

void QEditorTableWidget::SetHeaderTexts(QString sTitle, QStringList headers)
{
    // A different number of headers would no longer match the columns, so the old texts stay. The
    // data rows, widths and hidden columns are not touched.
    if (!m_pModel || headers.size() != m_nColumnCount)
        return;
    m_sTitle = sTitle;
    m_headers = headers;
    if (QStandardItem* pTitle = m_pModel->item(0, 0))
        pTitle->setText(sTitle);
    for (int i = 0; i < m_nColumnCount; ++i) {
        if (QStandardItem* pHeader = m_pModel->item(1, i))
            pHeader->setText(headers.at(i));
    }
}

void QEditorTableWidget::UpdateColumns()
{
    if (!m_pView)
        return;
    int nVisible = 0;
    for (int i = 0; i < m_nColumnCount; ++i)
        nVisible += m_columnVisible[i] ? 1 : 0;
    // With no column left to show there is nothing to divide the width by; the view is hidden and
    // the widget keeps its last height.
    if (nVisible == 0) {
        m_pView->hide();
        return;
    }
    m_pView->show();
    for (int i = 0; i < m_nColumnCount; ++i) {
        // Whole-number division: 4 visible columns of 516 get 129 each, 5 get 103 each and leave 1
        // pixel unused.
        if (m_columnVisible[i])
            m_pView->setColumnWidth(i, m_nWidth / nVisible);
    }
    // The title and header rows count too: 3 data rows make 5 rows, so the view is 175 high and
    // the widget 177.
    const int nRows = m_pModel->rowCount();
    m_pView->setFixedHeight(nRows * kRowHeight);
    setFixedHeight(nRows * kRowHeight + 2);
}

void QEditorTableWidget::SetColumnVisible(int nColumn, bool bVisible)
{
    if (nColumn < 0 || nColumn >= m_nColumnCount || nColumn >= kMaxColumns) {
        qDebug() << "Invalid column index:" << nColumn;
        return;
    }
    m_columnVisible[nColumn] = bVisible;
    // The hidden flags go to the view before the widths, since a column shown again comes back
    // with its former width and UpdateColumns then gives it the new share.
    for (int i = 0; i < m_nColumnCount; ++i)
        m_pView->setColumnHidden(i, !m_columnVisible[i]);
    UpdateColumns();
    update();
}

bool QEditorTableWidget::IsColumnVisible(int nColumn) const
{
    return nColumn >= 0 && nColumn < m_nColumnCount && nColumn < kMaxColumns && m_columnVisible[nColumn];
}

QVector<bool> QEditorTableWidget::Visibility() const
{
    QVector<bool> visible;
    for (int i = 0; i < m_nColumnCount && i < kMaxColumns; ++i)
        visible.append(m_columnVisible[i]);
    return visible;
}

void QEditorTableWidget::SetRows(const QVector<QStringList>& rows)
{
    if (!m_pModel)
        return;
    // Removing at the same index works because the rows below move up; it stops when just the
    // title and header rows are left.
    while (m_pModel->rowCount() > kFirstDataRow)
        m_pModel->removeRow(kFirstDataRow);
    for (const QStringList& row : rows) {
        QList<QStandardItem*> items;
        for (int i = 0; i < m_nColumnCount; ++i)
            items.append(new QStandardItem(row.value(i)));
        m_pModel->appendRow(items);
    }
    UpdateColumns();
    update();
    // Set for an empty list as well, so the flag says that rows were given, not that there are
    // some.
    m_bHasData = true;
}

QVector<QStringList> QEditorTableWidget::Rows() const
{
    QVector<QStringList> rows;
    if (!m_pModel)
        return rows;
    for (int r = kFirstDataRow; r < m_pModel->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_nColumnCount; ++c)
            row.append(m_pModel->index(r, c).data().toString());
        rows.append(row);
    }
    return rows;
}

bool QEditorTableWidget::HasData() const
{
    return m_bHasData;
}

QByteArray QEditorTableWidget::TableJson() const
{
    QVector<QStringList> visibleRows;
    // With the middle one of three columns hidden, a row of a, b, c is written as a, c. Nothing in
    // the cells tells which column they came from, so reading them back relies on the same
    // visibility.
    for (const QStringList& row : Rows()) {
        QStringList cells;
        for (int c = 0; c < row.size(); ++c) {
            if (IsColumnVisible(c))
                cells.append(row.at(c));
        }
        visibleRows.append(cells);
    }
    return ReportTableRows::ToJson(m_bHasData, visibleRows);
}

void QEditorTableWidget::SetTableJson(const QByteArray& json)
{
    const ReportTableRows::StoredRows stored = ReportTableRows::FromJson(json);
    if (!stored.bParsed) {
        qDebug() << "Invalid JSON data.";
        return;
    }
    // The flag is taken over even when the rows turn out to be missing. Without a stored flag the
    // present one stays, so a table that never had data ignores the stored rows.
    if (stored.bHasFlag)
        m_bHasData = stored.bHasData;
    if (!stored.bHasRows) {
        qDebug() << "JSON data missing data rows.";
        return;
    }
    // Rows stored with a false flag are not shown, and the rows now in the table stay as they are.
    if (!m_bHasData)
        return;
    // The stored cells are those of the columns that were visible when written, which the file's column
    // flags have made visible again by now.
    QVector<QStringList> rows;
    for (const QStringList& cells : stored.rows)
        rows.append(ReportTableRows::SpreadOverVisibleColumns(cells, Visibility()));
    SetRows(rows);
    update();
}
