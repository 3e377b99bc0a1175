// The tile of the offline page's photo and video lists: the photo, or the first frame of a video with a video
// mark, and the file name on one line.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace Ui {
class QFileItemWidget;
}

class QFileItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QFileItemWidget(QWidget* parent = nullptr);
    ~QFileItemWidget() override;

    // Fills the tile once; a video's first frame is decoded here and kept.
    void SetFileItem(int nIndex, QString sName, QString sPath, bool bIsVideo);
    int GetIndex() const { return m_nIndex; }
    // The kept first frame at the video's own size; null for photos and for videos without one.
    QImage GetImage() const { return m_imageFirstFrame; }

private:
    bool GetVideoFirstFrame(QString sFilePath, QImage& image);
    void SetFileName(QString sName);

    Ui::QFileItemWidget* ui;
    int m_nIndex = 0;
    QString m_sName;
    QString m_sPath;
    bool m_bIsVideo = false;
    QImage m_imageFirstFrame;
};
