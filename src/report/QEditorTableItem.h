// The table element of a report page: temperature information of an IR photo's areas, the ambient parameters
// it was measured with, or the device information, in a table whose columns can be hidden. Grows with its
// rows, and the page flows its controls again.
#pragma once

#include "QEditorTableItemWidget.h"
#include "QWKGraphicsProxyWidget.h"

#include <QVector>

class QEditorTableItem : public QWKGraphicsProxyWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxColumns = 100;
    static constexpr int kRowHeight = 35;
    // The title and the header row.
    static constexpr int kHeaderHeight = 70;

    QEditorTableItem(int nWidth, int nHeight, QGraphicsItem* parent = nullptr);

    // A copy has the source's table, rows and hidden columns; it shows the source's stored rows when the
    // source holds none of its own.
    void copyFrom(QWKGraphicsProxyWidget* other) override;
    // The bound photo's name.
    QString text() const override;

    // The kind follows from the title; the page calls this once, right after making the element.
    void SetTableHeader(const QString& sTitle, QStringList headers);
    // Replaces the data rows and grows or shrinks the element to hold them.
    void SetRows(const QVector<QStringList>& rows);
    QVector<QStringList> Rows() const;
    int ColumnCount() const;
    bool IsColumnVisible(int nColumn) const;
    void SetColumnVisible(int nColumn, bool bVisible);
    int TableType() const;
    int PhotoIndex() const;
    void SetPhotoIndex(const int& nIndex);
    void SetPhotoName(const QString& sName);
    QByteArray TableJson() const;
    void SetTableJson(const QByteArray& json);
    QEditorTableItemWidget* TableItemWidget() const;

protected:
    void BeforeBodyResize(const QSize& size) override;

private:
    // The kind whose title this is, or the present kind for another title.
    int KindOfTitle(const QString& sTitle) const;
    void BuildTable(const QString& sTitle, const QStringList& headers);

    QEditorTableItemWidget* m_pTableWidget;
    int m_nKind = 0;
    QVector<QStringList> m_rows;
    int m_nColumnCount = 0;
    bool m_columnVisible[kMaxColumns];
    int m_nPhotoIndex = -1;
    QString m_sPhotoName;
};
