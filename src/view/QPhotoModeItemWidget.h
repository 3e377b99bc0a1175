// One row of the photo mode popup: a check mark for the current mode, the row's text and its icon.
#pragma once

#include <QWidget>

namespace Ui {
class QPhotoModeItemWidget;
}

class QPhotoModeItemWidget : public QWidget {
    Q_OBJECT
public:
    explicit QPhotoModeItemWidget(QWidget* parent = nullptr);
    ~QPhotoModeItemWidget() override;

    // nType: the row (PhotoModeRows), which chooses the icon; 0 shows neither icon nor check mark.
    void SetItemData(int nType, const QString& sText, bool bIsSelected);
    void SetSelected(bool bIsSelected);
    void SetText(const QString& sText);
    int GetType() const { return m_nType; }
    bool IsSelected() const;

private:
    Ui::QPhotoModeItemWidget* ui;
    int m_nType = 0;
};
