// The tile of one report or template file in an icon-mode list: its cover, its name elided to the tile, the
// time of its last change and, for the installed default template, a badge.
#pragma once

#include <QDateTime>
#include <QWidget>

namespace Ui {
class QExportFileItemWidget;
}

class QExportFileItemWidget : public QWidget
{
    Q_OBJECT

public:
    // Width of the name beside the default badge, and without it.
    static constexpr int kNameWidthWithBadge = 178;
    static constexpr int kNameWidth = 238;

    explicit QExportFileItemWidget(QWidget* parent = nullptr);
    ~QExportFileItemWidget() override;

    // The key under which the owner keeps the file's record.
    void SetIndex(const int& nIndex);
    int itemIndex() const;

    void SetFilePhoto(QImage image);
    // The cover was not shown for its size: the tile stays without one and its tool tip says why.
    void TellCoverTooLarge();
    void SetFileInfo(const QString& sFileName, const QDateTime& editTime, bool bIsDefault);
    // After a rename: the name alone; the badge, the width and the time stay.
    void SetFileName(const QString& sFileName);

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void ShowEditTime();
    void ShowCoverTip();

    Ui::QExportFileItemWidget* ui;
    int m_nIndex = 0;
    QString m_sShownName;
    QString m_sFullName;
    QString m_sEditTime;
    bool m_bCoverTooLarge = false;
};
