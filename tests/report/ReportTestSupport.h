// What the report tests share: the program's fonts and mouse events sent straight to a scene.
#pragma once

#include "ReportFileType.h"

#include <QByteArray>
#include <QDateTime>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QGraphicsScene;
class QObject;
class QReportEditorDialog;
class QEditorComboDialog;
class QTipMessageBoxByER;
class QWidget;

class QExportFileItemWidget;
class QExportReportWidget;
class QListWidget;
class QReportEditorDialog;

namespace ReportTestSupport {

// For each test class's initTestCase: registers the bundled fonts under "MiSans" as the program does at start-up,
// and leaves out of the output the debug traces and the offscreen platform's note on every embedded widget.
void InitTestCase();

// Mouse events at a scene position, delivered by the scene to the items under it (or its mouse grabber).
void Press(QGraphicsScene& scene, const QPointF& pos);
void Move(QGraphicsScene& scene, const QPointF& pos);
void Release(QGraphicsScene& scene, const QPointF& pos);
void DoubleClick(QGraphicsScene& scene, const QPointF& pos);
// Press, moves in unit steps along the straight line, release.
void Drag(QGraphicsScene& scene, const QPointF& from, const QPointF& to);

// An application directory of its own for the test's lifetime, made current for AppSettings.
class TempAppDir
{
public:
    TempAppDir();
    ~TempAppDir();
    QString Path() const;
    // The report and template folders below it.
    QString ReportFolder() const;
    QString TemplateFolder() const;

private:
    QTemporaryDir m_dir;
};

// A disk with room for nBytes per file while it lives: writes beyond fail (EFBIG) as they fail on a full disk,
// and the process is not stopped for them.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long nBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_nOldSoftLimit = 0;
    void (*m_pOldHandler)(int) = nullptr;
};

// Runs fAnswer on the next report message box once its modal loop runs, while pContext lives.
void AnswerNextBox(QObject* pContext, const std::function<void(QTipMessageBoxByER&)>& fAnswer);
// Answers a save-as box with a name, or a save question with one of its buttons.
void AnswerName(QTipMessageBoxByER& box, const QString& sName);
void ClickButton(QWidget& box, const QString& sButton);
// The text of the last notice a window's toast showed since the previous call, empty for none; kept from the
// moment it showed, so a toast that has hidden again still tells it.
QString NoticeText(const QWidget& window);

// The report library page and its tiles.
// A time of last change the tests give their files.
inline const QDateTime kTen(QDate(2026, 3, 2), QTime(10, 0));
// A report or template of one empty page, last changed at the time given.
void WriteFile(const QString& sPath, const QDateTime& modified = kTen);
// A page on the report tab, shown, with its batches in and its first tiles made.
std::unique_ptr<QExportReportWidget> NewPage();
// The page's list of reports or of templates.
QListWidget* List(QWidget& page, ReportFileType eKind);
QExportFileItemWidget* Tile(QListWidget* pList, int nRow);
// Waits until the list holds nCount items and the first of them have their tiles.
void WaitForTiles(QListWidget* pList, int nCount);

// Waits, within a deadline that only catches a hang, until the picture chosen for one of the editor's slots has
// been read on its worker and taken; true when it was.
bool WaitForChosenPicture(const QReportEditorDialog& editor);
// Waits in the same way until a file tile shows what reading its cover gave.
bool WaitForCover(const QWidget& tile);

// Waits until an editor has read the file it was opened on (it reads it after InitDocument has returned); false when
// it has not by a deadline that only catches a hang.
[[nodiscard]] bool ReadWhole(const QReportEditorDialog& editor);

// The row texts of a picker's list that carry a tick.
QStringList TickedRows(QEditorComboDialog& picker);

// A BMP file header announcing a picture of the given size, without its pixels.
QByteArray BmpHeader(qint32 nWidth, qint32 nHeight);

// A 16 x 16 JPEG picture of a few hundred bytes whose frame header claims nSide x nSide pixels: decoded, it would
// take nSide * nSide * 4 bytes.
QByteArray JpegClaiming(int nSide);

// A text of n characters that wraps like prose: words of five letters.
QString Words(int n, QChar letter = 'a');

// Writes a thermal photo file as the camera pages save one: a 288 x 384 picture, the shapes given as ItemJson
// text, the parameters of a VX310 at 25 C ambient and a full raw plane. False when the file cannot be written.
bool WriteThermalPhoto(const QString& sPath, const QString& sItemJson);

} // namespace ReportTestSupport
