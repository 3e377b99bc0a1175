// The tile of one report or template file in an icon-mode list: its cover, its name elided to the tile, the
// time of its last change and, for the installed default template, a badge.
#pragma once

#include "PlainFilePicture.h"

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

    // The place of the cover, into which the cover is fitted.
    QSize CoverSize() const;
    // The cover is being read: the place of the cover says so until the cover is shown or told.
    void ShowCoverLoading();
    // What reading the cover gave: the picture, or no cover and a tool tip that says why (nothing is said of a
    // cover that is not there).
    void ShowCover(const QImage& image, const PlainFilePicture::Outcome& outcome);
    void SetFilePhoto(QImage image);
    void SetFileInfo(const QString& sFileName, const QDateTime& editTime, bool bIsDefault);
    // After a rename: the name alone; the badge, the width and the time stay.
    void SetFileName(const QString& sFileName);

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void ShowEditTime();
    void ShowCoverTexts();

    Ui::QExportFileItemWidget* ui;
    int m_nIndex = 0;
    QString m_sShownName;
    QString m_sFullName;
    QString m_sEditTime;
    enum class CoverState { Shown, Loading, TooLarge, Unreadable };
    CoverState m_eCover = CoverState::Shown;
};
