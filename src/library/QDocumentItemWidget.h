// One cell of the media library's file grid: the thumbnail of a photo or of a video's first frame, the
// selection tick, the thermal badge and the name on two lines. Presses and double clicks go to the page with
// the cell's record index. The page's grid shows a cell over each row in or near its view, and gives a cell to
// another row when its own leaves; the thumbnail then comes from a worker thread (ClearThumbnail,
// SetThumbnail).
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;

namespace Ui {
class QDocumentItemWidget;
}

class QDocumentItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QDocumentItemWidget(QWidget* parent = nullptr);
    ~QDocumentItemWidget() override;

    // Decodes the thumbnail at once.
    void SetFileImage(QString sFilePath, bool bIsVideo);
    // No picture until SetThumbnail brings one; the video mark as SetFileImage shows it.
    void ClearThumbnail(bool bIsVideo);
    // Shows a thumbnail made by MakeThumbnail.
    void SetThumbnail(const QImage& thumbnail);
    // The thumbnail of a photo, or of a video's first frame, at the cell's picture size; runs on any thread.
    [[nodiscard]] static QImage MakeThumbnail(const QString& sFilePath, bool bIsVideo);
    void SetFileName(QString sFileName, bool bIsThermal);
    // The same after a rename: both name lines are cleared first.
    void ResetFileName(QString sFileName, bool bIsThermal);
    // Stores the flag, shows the tick for it and emits singal_documentItemSelected.
    void SetSelected(bool bIsSelected);
    void SetIndex(const int& nIndex);
    int GetIndex() const { return m_nIndex; }
    bool IsSelected() const { return m_bIsSelected; }

    // The first picture of a video at the cell's thumbnail size.
    bool GetVideoFirstFrame(QString sFilePath, QImage* pImage);

    // The two-line name of the library cells and the picker's tiles: the whole name on the first line when it
    // fits, else broken as NameLines says and the rest on the second, elided on the right. The widths are the
    // labels' own (fixed) widths.
    static void SplitFileName(QLabel* pLabelFirst, QLabel* pLabelSecond, QString sFileName);
    // The thermal badge shown for a thermal photo (the first line then 140 pixels wide, else 160), and the name
    // split over the two lines.
    static void ShowFileName(QLabel* pLabelBadge, QLabel* pLabelFirst, QLabel* pLabelSecond, QString sFileName,
                             bool bIsThermal);

signals:
    void singal_documentItemSelected(int nIndex, bool bIsSelected);
    void singal_documentItemDoubleClicked(int nIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static bool ReadVideoFrame(const QString& sFilePath, QImage* pImage);
    void ShowTick(bool bIsSelected);

    Ui::QDocumentItemWidget* ui;
    bool m_bIsSelected = false;
    int m_nIndex = 0;
};
