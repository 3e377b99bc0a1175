// One tile of the photo picker's grid: the photo's picture, the thermal badge and the name on two lines. A tile far
// from the grid's view gives back its picture (ReleaseContent) and reads it again when it comes near.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class QPhotoFileItemByER;
}

class QPhotoFileItemByER : public QWidget
{
    Q_OBJECT

public:
    explicit QPhotoFileItemByER(QWidget* parent = nullptr);
    ~QPhotoFileItemByER() override;

    void SetFileImage(QString sFilePath);
    void ReleaseContent();
    // Reads the picture again when it was given back; true when it had to.
    bool RestoreContent();
    [[nodiscard]] bool HoldsContent() const { return !m_bReleased; }
    void SetFileName(QString sFileName, bool bIsThermal);
    void SetIndex(const int& nIndex) { m_nIndex = nIndex; }
    int GetIndex() const { return m_nIndex; }

private:
    Ui::QPhotoFileItemByER* ui;
    int m_nIndex = 0;
    QString m_sImagePath;
    bool m_bReleased = false;
};
