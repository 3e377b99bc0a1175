// One tile of the photo picker's grid: the photo's picture, the thermal badge and the name on two lines.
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
    void SetFileName(QString sFileName, bool bIsThermal);
    void SetIndex(const int& nIndex) { m_nIndex = nIndex; }
    int GetIndex() const { return m_nIndex; }

private:
    Ui::QPhotoFileItemByER* ui;
    int m_nIndex = 0;
};
