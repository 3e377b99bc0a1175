/*
 * Presents one file as a grid cell and turns mouse presses on it into selection signals. A picture
 * comes either in one call, SetFileImage, or in steps: ClearThumbnail, then MakeThumbnail, which
 * touches no cell, then SetThumbnail. The signals carry m_nIndex as it is at that moment, so a
 * cell given to another file needs its new index before it reports anything. The name functions
 * are static and work on the labels handed to them, so other widgets can share them.
 */
#include "QDocumentItemWidget.h"

#include "ui_QDocumentItemWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

#include "LibraryFiles.h"
#include "NameLines.h"
#include "PlainText.h"
#include "SharpPicture.h"
#include "VideoFrameReader.h"

namespace {

const char* const kSelectedIcon = ":/icon/image/icon/selected.png";
const char* const kUnselectedIcon = ":/icon/image/icon/unselected.png";
constexpr int kNameHeight = 18;
constexpr int kNameWidthWithBadge = 140;
constexpr int kNameWidth = 160;
constexpr int kNamePixelSize = 13;
constexpr int kElideMargin = 8;
// The thumbnail label's size in the form.
const QSize kImageSize(160, 212);

} // namespace

QDocumentItemWidget::QDocumentItemWidget(QWidget* parent) : QWidget(parent), ui(new Ui::QDocumentItemWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    PlainText::ForLabelsOf(this);
    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The cell filters its own events; a press on a child label that ignores it propagates to the
    // cell and is handled in eventFilter too.
    installEventFilter(this);
    ui->labelDocumentIsSelected->hide();
    ui->labelDocumentVideo->hide();
}

QDocumentItemWidget::~QDocumentItemWidget() { delete ui; }

void QDocumentItemWidget::SetFileImage(QString sFilePath, bool bIsVideo)
{
    ClearThumbnail(bIsVideo);
    SetThumbnail(MakeThumbnail(sFilePath, bIsVideo));
}

void QDocumentItemWidget::ClearThumbnail(bool bIsVideo)
{
    ui->labelDocumentVideo->setVisible(bIsVideo);
    ui->labelDocumentImage->clear();
    ui->labelDocumentImage->setAlignment(Qt::AlignCenter);
}

void QDocumentItemWidget::SetThumbnail(const QImage& thumbnail)
{
    // A null image, which MakeThumbnail returns for a video it cannot read, gives a null pixmap
    // and leaves the label empty.
    ui->labelDocumentImage->setPixmap(QPixmap::fromImage(thumbnail));
    ui->labelDocumentImage->setAlignment(Qt::AlignCenter);
}

QImage QDocumentItemWidget::MakeThumbnail(const QString& sFilePath, bool bIsVideo)
{
    if (!bIsVideo)
        return LibraryFiles::LoadPicture(sFilePath, kImageSize, Qt::KeepAspectRatio);
    QImage frame;
    if (!ReadVideoFrame(sFilePath, &frame))
        return QImage();
    // A frame covers the whole box instead of fitting inside it: 1920x1080 becomes 376x212 for the
    // 160x212 label, and the centred alignment shows its middle.
    return frame.scaled(kImageSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

bool QDocumentItemWidget::GetVideoFirstFrame(QString sFilePath, QImage* pImage)
{
    return ReadVideoFrame(sFilePath, pImage);
}

bool QDocumentItemWidget::ReadVideoFrame(const QString& sFilePath, QImage* pImage)
{
    const QSize box = kImageSize;
    QImage image;
    // On failure *pImage keeps its old content, since the frame is decoded into a local image
    // first.
    if (!pImage || !VideoFrameReader::ReadFirstFrame(sFilePath, image, [box](QSize frameSize) {
            return VideoFrameReader::CellFrameSize(frameSize, box);
        }))
        return false;
    *pImage = image;
    return true;
}

void QDocumentItemWidget::SetFileName(QString sFileName, bool bIsThermal)
{
    ShowFileName(ui->labelTempIcon, ui->labelDocumentName1Part, ui->labelDocumentName2Part, sFileName, bIsThermal);
}

void QDocumentItemWidget::ShowFileName(QLabel* pLabelBadge, QLabel* pLabelFirst, QLabel* pLabelSecond,
                                       QString sFileName, bool bIsThermal)
{
    pLabelBadge->setVisible(bIsThermal);
    // The width must be set before the split, which reads it back from the label to decide where
    // the name breaks.
    pLabelFirst->setFixedSize(bIsThermal ? kNameWidthWithBadge : kNameWidth, kNameHeight);
    SplitFileName(pLabelFirst, pLabelSecond, sFileName);
}

void QDocumentItemWidget::ResetFileName(QString sFileName, bool bIsThermal)
{
    ui->labelDocumentName1Part->clear();
    ui->labelDocumentName2Part->clear();
    SetFileName(sFileName, bIsThermal);
}

void QDocumentItemWidget::SplitFileName(QLabel* pLabelFirst, QLabel* pLabelSecond, QString sName)
{
    const QString sFileName = PlainText::AsWritten(sName);
    QFont font = pLabelFirst->font();
    font.setPixelSize(kNamePixelSize);
    font.setFamily(QStringLiteral("MiSans"));
    pLabelFirst->setFont(font);
    pLabelSecond->setFont(font);
    // Both labels have fixed widths, so no pending layout can change them.
    const int nFirstWidth = pLabelFirst->width();
    const int nSecondWidth = pLabelSecond->width();
    const QFontMetrics metrics(font);

    // Eliding returns the text unchanged only when it fits. The second label is emptied along with
    // its tooltip, because a reused cell may still hold the rest of a longer name.
    if (metrics.elidedText(sFileName, Qt::ElideRight, nFirstWidth) == sFileName) {
        pLabelFirst->setText(sFileName);
        PlainText::SetToolTip(pLabelFirst, sFileName);
        pLabelSecond->setText(QString());
        pLabelSecond->setToolTip(QString());
        return;
    }
    // The break is chosen with the same reduced width that the elision below uses, so a rest
    // judged to fit is not cut: a second label 160 wide offers 152 to both.
    const int nFirst = NameLines::FirstLineLength(sFileName, metrics, nFirstWidth, nSecondWidth - kElideMargin);
    pLabelFirst->setText(sFileName.left(nFirst));
    pLabelSecond->setText(metrics.elidedText(sFileName.mid(nFirst), Qt::ElideRight, nSecondWidth - kElideMargin));
    PlainText::SetToolTip(pLabelFirst, sFileName);
    PlainText::SetToolTip(pLabelSecond, sFileName);
}

void QDocumentItemWidget::ShowTick(bool bIsSelected)
{
    ui->labelDocumentIsSelected->setPixmap(SharpPicture::Load(QLatin1String(bIsSelected ? kSelectedIcon : kUnselectedIcon)));
}

void QDocumentItemWidget::SetSelected(bool bIsSelected)
{
    m_bIsSelected = bIsSelected;
    ShowTick(m_bIsSelected);
    // Emitted even when the flag does not change. A caller that only mirrors a selection it
    // already holds blocks the cell's signals around this call, as QDocumentWidget does.
    emit singal_documentItemSelected(m_nIndex, m_bIsSelected);
    ui->labelDocumentIsSelected->setVisible(m_bIsSelected);
}

void QDocumentItemWidget::SetIndex(const int& nIndex) { m_nIndex = nIndex; }

bool QDocumentItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        // A double click arrives as a press followed by a double-click event. On a selected cell
        // the press unselects it and the second event selects it again, so the cell ends up
        // selected either way. That last change emits no selection signal; the receiver of the
        // double-click signal has to add the index itself.
        if (event->type() == QEvent::MouseButtonPress) {
            m_bIsSelected = !m_bIsSelected;
            ShowTick(m_bIsSelected);
            emit singal_documentItemSelected(m_nIndex, m_bIsSelected);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            m_bIsSelected = true;
            ShowTick(m_bIsSelected);
            emit singal_documentItemDoubleClicked(m_nIndex);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QDocumentItemWidget::enterEvent(QEvent* event)
{
    // Under the pointer the tick shows for an unselected cell too, with the unselected icon. A
    // press changes only the icon, so a cell unselected by it keeps its tick visible until the
    // pointer leaves.
    ui->labelDocumentIsSelected->show();
    QWidget::enterEvent(event);
}

void QDocumentItemWidget::leaveEvent(QEvent* event)
{
    ui->labelDocumentIsSelected->setVisible(m_bIsSelected);
    QWidget::leaveEvent(event);
}
