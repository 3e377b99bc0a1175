// One tile of the photo picker's grid: the photo's picture, the thermal badge and the name on two lines. The
// picker's grid shows a tile over each row in or near its view, and gives a tile to another row when its own
// leaves; the picture then comes from a worker thread (ClearThumbnail, SetThumbnail).
#pragma once

#include <QImage>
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

    // Decodes the picture at once.
    void SetFileImage(QString sFilePath);
    // No picture until SetThumbnail brings one.
    void ClearThumbnail();
    // Shows a picture made by MakeThumbnail.
    void SetThumbnail(const QImage& thumbnail);
    // The picture of a photo at the tile's picture size; runs on any thread.
    [[nodiscard]] static QImage MakeThumbnail(const QString& sFilePath);
    void SetFileName(QString sFileName, bool bIsThermal);
    void SetIndex(const int& nIndex) { m_nIndex = nIndex; }
    int GetIndex() const { return m_nIndex; }

private:
    Ui::QPhotoFileItemByER* ui;
    int m_nIndex = 0;
};
