// The table of a report's table element: a view over a model whose first row is the title, spanned over every
// column, whose second row holds the column headers and whose further rows hold the data. Columns can be hidden
// one by one; the visible ones share the table's width.
#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class QStandardItemModel;
class QTableView;

class QEditorTableWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTableWidth = 516;
    static constexpr int kRowHeight = 35;
    static constexpr int kMaxColumns = 100;
    // The title and header rows before the data.
    static constexpr int kFirstDataRow = 2;

    explicit QEditorTableWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& sTitle);
    // Builds the table again for these headers; every column becomes visible.
    void SetHeaders(QStringList headers);
    // New texts for the title and header rows, when the number of headers is unchanged.
    void SetHeaderTexts(QString sTitle, QStringList headers);
    void SetColumnVisible(int nColumn, bool bVisible);
    bool IsColumnVisible(int nColumn) const;
    // Replaces the data rows, each cut or padded to the number of columns.
    void SetRows(const QVector<QStringList>& rows);
    // The data rows' texts, every column.
    QVector<QStringList> Rows() const;
    bool HasData() const;

    // The visible cells of the data rows, as report files keep them.
    QByteArray TableJson() const;
    // Stored cells go back into the columns that are visible now, in order.
    void SetTableJson(const QByteArray& json);

    QTableView* View() const;
    QStandardItemModel* Model() const;

private:
    void BuildTable();
    void BuildHeaderRows(int nColumns);
    void UpdateColumns();
    QVector<bool> Visibility() const;

    QTableView* m_pView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    int m_nWidth = kTableWidth;
    QString m_sTitle;
    QStringList m_headers;
    int m_nColumnCount = 0;
    bool m_columnVisible[kMaxColumns];
    bool m_bHasData = false;
};
