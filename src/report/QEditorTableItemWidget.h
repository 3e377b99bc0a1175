// The body of a table element: holds the table, once its title and headers are known, and gives it the
// translated title and headers of its kind on a language change.
#pragma once

#include <QStringList>
#include <QWidget>

class QEditorTableWidget;

namespace Ui {
class QEditorTableItemWidget;
}

class QEditorTableItemWidget : public QWidget
{
    Q_OBJECT

public:
    QEditorTableItemWidget(int nWidth, int nHeight, QWidget* parent = nullptr);
    ~QEditorTableItemWidget() override;

    // The title and headers of a table kind, in the current language.
    static QString KindTitle(int nKind);
    static QStringList KindHeaders(int nKind);

    void SetTable(const QString& sTitle, QStringList headers, int nKind);
    QString Title() const;
    QStringList Headers() const;
    void SetColumnVisible(int nColumn, bool bVisible);
    void SetRows(const QVector<QStringList>& rows);
    void SetSize(int nWidth, int nHeight);
    QByteArray TableJson() const;
    void SetTableJson(const QByteArray& json);
    QEditorTableWidget* TableWidget() const;

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    Ui::QEditorTableItemWidget* ui;
    int m_nKind = 0;
    QEditorTableWidget* m_pTable = nullptr;
    int m_nWidth;
    int m_nHeight;
    QString m_sTitle;
    QStringList m_headers;
};
