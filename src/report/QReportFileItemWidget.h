// One entry of the report editor's page list: the page's thumbnail over its number.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

class QReportFileItemWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 150;
    static constexpr int kHeight = 177;

    explicit QReportFileItemWidget(QWidget* parent);

    void SetIndex(int nIndex);
    int GetIndex() const;
    // A null pixmap is ignored; another is scaled into the thumbnail, keeping its aspect ratio.
    void SetPixmap(const QPixmap& pixmap);
    // Loads the thumbnail from a file; an empty path does nothing, an unreadable file changes nothing.
    void SetImagePath(const QString& sPath);
    QPixmap GetPixmap() const;

private:
    QLabel* m_pImageLabel;
    QLabel* m_pIndexLabel;
    int m_nIndex = 0;
    QPixmap m_pixmap;
};
