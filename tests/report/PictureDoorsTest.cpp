/*
 * Sends pictures that must be refused through the places where the program takes one in, and
 * checks that each place shows nothing, reports the refusal in its own way and never touches a
 * file the picture names. The main test crosses every Door with every Hostile kind; a row makes
 * its bytes, sets a watch on the named file, and hands over to one of four check functions
 * according to the door. The remaining tests look at good pictures while they are still being read
 * and at the tool tip that explains a missing cover.
 */
#include "PictureDoorsTest.h"

#include "PhotoFixtures.h"
#include "PictureFixtures.h"
#include "PlantedThing.h"
#include "QEditorPhotoItem.h"
#include "QExportFileItemWidget.h"
#include "QExportReportWidget.h"
#include "QImageDisplayWidget.h"
#include "QReportEditorDialog.h"
#include "QReportGraphicsView.h"
#include "QTemplateSelectDialog.h"
#include "ReportControlType.h"
#include "ReportCoverReading.h"
#include "ReportFiles.h"
#include "ReportTestSupport.h"
#include "ThermalPhotoFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QSemaphore>
#include <QThreadPool>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace ReportTestSupport;

namespace {

// The values run without gaps and index kDoorNames, and the data function loops from the first to
// the last. A new door needs its name at the same place, a case in the switch of the test and, if
// it is put last, a new loop end.
enum Door {
    CoverDoor,
    TemplateCoverDoor,
    ChooserDoor,
    LogoDoor,
    VisiblePhotoDoor,
    ThermalPhotoDoor,
    StoredLogoDoor,
    StoredVisiblePhotoDoor,
    StoredThermalPhotoDoor,
    ThermalPhotoFileDoor,
};

// Indexes kHostileNames in the same order, and the data function loops from SvgNamingAFile to
// NoSize, so a kind added after NoSize would not be run until that end is moved.
enum Hostile { SvgNamingAFile, SvgNamingAPipe, Xpm, Xbm, Pbm, ManyScans, NoSize };

const char* const kDoorNames[] = {"cover", "template cover", "template chooser", "logo", "visible photo",
                                  "thermal photo", "logo stored in a report", "visible photo stored in a report",
                                  "thermal photo stored in a report", "thermal photo file"};
const char* const kHostileNames[] = {"SVG naming a file", "SVG naming a pipe", "XPM", "XBM", "PBM",
                                     "JPEG of 20000 scans", "PNG whose header gives no size"};

// Filled once in initTestCase and shared by the rows of all ten doors, so the large JPEG is not
// built anew for each.
QByteArray g_manyScans;

// The editor with its file choices answered by the test.
class ChoosingEditor : public QReportEditorDialog
{
public:
    // Opens page 1 of a report. With no path it is a fresh document; with one, the file at that
    // path is read.
    explicit ChoosingEditor(const QString& sPath = QString())
    {
        InitDocument(ReportFileKind, 1, sPath, "report", "report");
    }
    // What both overridden choosers return in place of a file dialog, so it has to be set before
    // the click on a slot.
    QString sChosen;

protected:
    QString ChooseImageFile() override { return sChosen; }
    QString ChooseIrPhotoFile() override { return sChosen; }
};

// The name matters to the two SVG kinds alone; the others ignore it.
QByteArray HostileBytes(Hostile eHostile, const QString& sNamed)
{
    switch (eHostile) {
    case SvgNamingAFile:
    case SvgNamingAPipe: return PictureFixtures::SvgNaming(sNamed);
    case Xpm: return PictureFixtures::InFormat("XPM");
    case Xbm: return PictureFixtures::InFormat("XBM");
    case Pbm: return PictureFixtures::InFormat("PBM");
    case ManyScans: return g_manyScans;
    // A PNG starts with an 8-byte signature and then the 4-byte length of its first chunk. Cutting
    // at 12 bytes leaves the file recognisable as a PNG but ends it before the width and height.
    case NoSize: return PhotoFixtures::Png().left(12);
    }
    return QByteArray();
}

// A thermal photo as the camera pages write one, with the picture given in place of both of its pictures.
QByteArray ThermalPhotoOf(const QByteArray& picture)
{
    // The parameters, item data and plane come from the fixtures, so the picture is the part of
    // the photo that differs from a usual one.
    PhotoParamInfo info = PhotoFixtures::LiveParams();
    info.device_type = QStringLiteral("VX310");
    return PhotoFixtures::FullPhoto(picture, picture, PhotoFixtures::ItemJson(),
                                    ThermalPhotoFile::DataJsonText(info, false), PhotoFixtures::Plane());
}

// Maps the three slot doors to their widgets; any door other than the logo and the visible photo
// gets the thermal slot.
QImageDisplayWidget* Slot(QReportEditorDialog& editor, Door eDoor)
{
    const char* pszName = eDoor == LogoDoor           ? "widgetLogoByTitleSetting"
                          : eDoor == VisiblePhotoDoor ? "widgetVLPhotoByVLImage"
                                                      : "widgetIRPhotoByIRImage";
    return editor.findChild<QImageDisplayWidget*>(pszName);
}

// Relies on page 1 being there. Returns null when the page has no controls or its last one is not
// a photo, so it is meant for use right after a photo was added or read.
QEditorPhotoItem* LastPhoto(QReportEditorDialog& editor)
{
    const QVector<ControlPositionInfo> controls = editor.GetPageMap().value(1)->GetControls();
    return controls.isEmpty() ? nullptr : qobject_cast<QEditorPhotoItem*>(controls.last().pElement);
}

// A report of one page whose picture of the door's kind is the bytes given.
QByteArray ReportHolding(Door eDoor, const QByteArray& picture)
{
    const QString sPicture = QString::fromLatin1(picture.toBase64());
    // The title and logo are written for every door; the logo's data is an empty string unless the
    // logo is the part being tested.
    QJsonArray controls{QJsonObject{{"type", HeaderTitleControl}, {"text", "T"}},
                        QJsonObject{{"type", HeaderLogoControl},
                                    {"imageData", eDoor == StoredLogoDoor ? sPicture : QString()}}};
    // For the photo doors a photo control follows the title and logo, which makes it the last one,
    // where LastPhoto looks for it. Only the thermal kind carries a photoIndex.
    if (eDoor != StoredLogoDoor) {
        QJsonObject data{{"photoPath", "C:/Photo/p.png"}, {"photoName", "p.png"}, {"imageData", sPicture}};
        if (eDoor == StoredThermalPhotoDoor)
            data.insert("photoIndex", 1);
        controls.append(QJsonObject{{"index", 0},
                                    {"type", eDoor == StoredThermalPhotoDoor ? IrPhotoControl : VlPhotoControl},
                                    {"position", QJsonObject{{"x", 40}, {"y", 200}}},
                                    {"size", QJsonObject{{"width", 250}, {"height", 168}}},
                                    {"itemData", data}});
    }
    const QJsonArray pages{QJsonObject{{"graphicsViewIndex", 1}, {"controls", controls}}};
    return QJsonDocument(QJsonObject{{"graphicsViewData", pages}}).toJson();
}

// The covers: the tile lists the file and tells, by its tool tip, that its cover cannot be read.
void CheckCoverDoor(Door eDoor, const QByteArray& bytes, const TempAppDir& app)
{
    // The chooser lists templates, so it shares the template folder and file ending with the
    // template cover door.
    const ReportFileType eKind = eDoor == CoverDoor ? ReportFileKind : TemplateFileKind;
    const QString sPath = eKind == ReportFileKind ? app.ReportFolder() + "/Evil.tpr" : app.TemplateFolder() + "/Evil.tpt";
    // The document itself must exist for the list to have a tile; the cover is a separate file
    // whose path is derived from the document's.
    WriteFile(sPath);
    QVERIFY(PictureFixtures::WriteFile(ReportFiles::CoverPath(sPath), bytes));
    // One of the two is created, depending on the door, and both are declared out here so that the
    // window owning pList lives until the last check.
    std::unique_ptr<QExportReportWidget> pPage;
    std::unique_ptr<QTemplateSelectDialog> pChooser;
    QListWidget* pList = nullptr;
    if (eDoor == ChooserDoor) {
        pChooser = std::make_unique<QTemplateSelectDialog>();
        pList = pChooser->findChild<QListWidget*>("listWidgetTemplateSelect");
    } else {
        pPage = NewPage();
        if (eKind == TemplateFileKind)
            pPage->on_btnByTemplate_clicked();
        pList = List(*pPage, eKind);
    }
    // The tile comes first and its cover is read afterwards, so the two are awaited in turn.
    // Without the second wait an empty cover might just be one not read yet.
    WaitForTiles(pList, 1);
    QVERIFY(WaitForCover(*Tile(pList, 0)));
    const auto* pCover = Tile(pList, 0)->findChild<QLabel*>("labelExportFileItemImage");
    QVERIFY(pCover->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(pCover->toolTip(), QString::fromUtf8("封面图片无法读取，未显示"));
}

// The slots: a click on the empty slot chooses the file; it is refused and told, and nothing is bound.
void CheckSlotDoor(Door eDoor, const QByteArray& bytes, const TempAppDir& app, int nHostile)
{
    ChoosingEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QEditorPhotoItem* pPhoto = editor.GetPageMap().value(1)->GetLogoItem();
    // The logo is part of the page from the start. A photo has to be added and then selected, so
    // that the slot stands for that element when it is clicked.
    if (eDoor != LogoDoor) {
        QVERIFY(editor.AddElement(eDoor == VisiblePhotoDoor ? VlPhotoControl : IrPhotoControl));
        pPhoto = LastPhoto(editor);
        editor.slot_setSelectCtrl(1, pPhoto);
    }
    // Under a picture's name, .png or .jpg by turns.
    editor.sChosen = app.Path() + (nHostile % 2 == 0 ? "/Evil.png" : "/Evil.jpg");
    // The thermal slot expects a whole thermal photo, so the bytes are wrapped in one; otherwise
    // the file could be refused for its missing data before the picture was looked at.
    QVERIFY(PictureFixtures::WriteFile(editor.sChosen, eDoor == ThermalPhotoDoor ? ThermalPhotoOf(bytes) : bytes));
    // Taken after the element was added, so that the comparison at the end covers just the refused
    // picture, which must not mark the document as changed.
    const bool bChangedBefore = editor.HasChanges();
    QImageDisplayWidget* pSlot = Slot(editor, eDoor);
    QTest::mouseClick(pSlot, Qt::LeftButton);
    QVERIFY(WaitForChosenPicture(editor));
    QCOMPARE(NoticeText(editor), QString::fromUtf8("图片无法读取，无法使用"));
    // The refusal must leave no trace in any of the places a picture is kept: the slot, the
    // element, its stored image and the editor's two maps.
    QVERIFY(!pSlot->HasImage());
    QVERIFY(!pPhoto->ShowsPicture());
    QVERIFY(pPhoto->GetImage().isNull());
    QVERIFY(editor.GetPhotoInfoMap().isEmpty());
    QVERIFY(editor.GetImageInfoMap().isEmpty());
    QCOMPARE(editor.HasChanges(), bChangedBefore);
}

// A report that holds the picture: it opens with that part told as unread, and shows no picture for it.
void CheckStoredDoor(Door eDoor, const QByteArray& bytes, const TempAppDir& app)
{
    const QString sPath = app.ReportFolder() + "/Evil.tpr";
    QVERIFY(PictureFixtures::WriteFile(sPath, ReportHolding(eDoor, bytes)));
    ChoosingEditor editor(sPath);
    editor.show();
    // The report is still opened as a whole; a single unread picture leads to a notice and not to
    // a failed opening.
    QVERIFY(ReadWhole(editor));
    QCOMPARE(NoticeText(editor), QString::fromUtf8("文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容"));
    QEditorPhotoItem* pPhoto =
        eDoor == StoredLogoDoor ? editor.GetPageMap().value(1)->GetLogoItem() : LastPhoto(editor);
    QVERIFY(pPhoto);
    // A visible photo whose picture is not read shows an empty picture page; the others their placeholder.
    QVERIFY(pPhoto->GetImage().isNull());
    // Compares two booleans: true is expected for the visible photo alone, false for the logo and
    // the thermal photo.
    QCOMPARE(pPhoto->ShowsPicture(), eDoor == StoredVisiblePhotoDoor);
    QVERIFY(editor.GetPhotoInfoMap().isEmpty());
    QVERIFY(editor.GetImageInfoMap().isEmpty());
}

// The thermal photo reader: the photo is refused as one whose picture cannot be read.
void CheckThermalPhotoFileDoor(const QByteArray& bytes, const TempAppDir& app)
{
    const QString sPath = app.Path() + "/Photo.png";
    QVERIFY(PictureFixtures::WriteFile(sPath, ThermalPhotoOf(bytes)));
    ThermalPhotoFile::PhotoContent content;
    // The exact error is checked, as a photo refused for another reason, such as unreadable
    // parameters, would say nothing about the picture.
    QCOMPARE(int(ThermalPhotoFile::ReadPhotoFile(sPath, ThermalPhotoFile::ReadMode::Display,
                                                 PhotoFixtures::LiveParams(), content)),
             int(ThermalPhotoFile::ReadError::ImageFailed));
    QVERIFY(content.image.isNull());
}

} // namespace

void PictureDoorsTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
    // Built before the data functions run their rows; an empty result stops the whole test here,
    // not in ten rows later.
    g_manyScans = PictureFixtures::ManyScanJpeg(512, 20000);
    QVERIFY(!g_manyScans.isEmpty());
}

void PictureDoorsTest::everyDoorRefusesAndTells_data()
{
    QTest::addColumn<int>("door");
    QTest::addColumn<int>("hostile");
    // Ten doors by seven kinds give 70 rows, named from the two tables: door 3 with kind 2 is
    // "logo, XPM".
    for (int nDoor = CoverDoor; nDoor <= ThermalPhotoFileDoor; ++nDoor) {
        for (int nHostile = SvgNamingAFile; nHostile <= NoSize; ++nHostile)
            QTest::addRow("%s, %s", kDoorNames[nDoor], kHostileNames[nHostile]) << nDoor << nHostile;
    }
}

void PictureDoorsTest::everyDoorRefusesAndTells()
{
    QFETCH(int, door);
    QFETCH(int, hostile);
    const auto eDoor = Door(door);
    const auto eHostile = Hostile(hostile);
    TempAppDir app;
    // What an SVG names: a picture of the user's, or a pipe another user made, which waits for ever once opened.
    const QString sNamed = app.Path() + "/Named.png";
    // Declared outside the branch because the pipe must stay in place until it is asked, at the
    // end, whether anything waited on it.
    std::unique_ptr<PlantedThing> pPipe;
    if (eHostile == SvgNamingAPipe) {
        pPipe = std::make_unique<PlantedThing>(PlantedThing::Pipe, sNamed);
        QVERIFY(pPipe->IsPlanted());
    } else {
        QVERIFY(PictureFixtures::WriteFile(sNamed, PhotoFixtures::Png(100, 100)));
    }
    // Started after the named file was written, since writing opens it, and before the picture is
    // handed to any door.
    PictureFixtures::OpenWatch watch(sNamed);
    QVERIFY(watch.IsWatching());
    const QByteArray bytes = HostileBytes(eHostile, sNamed);
    QVERIFY(!bytes.isEmpty());

    switch (eDoor) {
    case CoverDoor:
    case TemplateCoverDoor:
    case ChooserDoor: CheckCoverDoor(eDoor, bytes, app); break;
    case LogoDoor:
    case VisiblePhotoDoor:
    case ThermalPhotoDoor: CheckSlotDoor(eDoor, bytes, app, hostile); break;
    case StoredLogoDoor:
    case StoredVisiblePhotoDoor:
    case StoredThermalPhotoDoor: CheckStoredDoor(eDoor, bytes, app); break;
    case ThermalPhotoFileDoor: CheckThermalPhotoFileDoor(bytes, app); break;
    }
    // A failed QVERIFY inside a check function returns from that function only, so the test must
    // stop here itself to avoid adding follow-on failures.
    if (QTest::currentTestFailed())
        return;
    // A door could refuse the picture and still have opened the file named in it while trying, so
    // the refusal alone does not settle this.
    QVERIFY2(!watch.WasOpened(), "the file the picture names was opened");
    if (pPipe)
        QVERIFY2(!pPipe->WasWaitedOn(), "the pipe the picture names was waited on");
}

// While a cover or a chosen picture is read, its tile or slot says so; then it shows the picture. The workers are
// kept busy by the test until it has looked.
void PictureDoorsTest::coversAndSlotsShowTheReadingUnderWay()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/Good.tpr";
    WriteFile(sPath);
    QVERIFY(PictureFixtures::WriteFile(ReportFiles::CoverPath(sPath), PhotoFixtures::Jpeg(60, 85)));
    QSemaphore release;
    QSemaphore started;
    QThreadPool* pWorkers = ReportCoverReading::Workers();
    // Each task reports that it has started and then blocks, taking up one worker until the test
    // lets it go.
    for (int i = 0; i < ReportCoverReading::kWorkers; ++i) {
        pWorkers->start([&release, &started] {
            started.release();
            release.acquire();
        });
    }
    // Returns once all the blockers are running. A cover requested after this has to wait in the
    // queue, so the loading text can be checked without a race.
    started.acquire(ReportCoverReading::kWorkers);
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);
    const auto* pCover = Tile(pList, 0)->findChild<QLabel*>("labelExportFileItemImage");
    QCOMPARE(pCover->text(), QString::fromUtf8("封面加载中…"));
    QVERIFY(pCover->pixmap(Qt::ReturnByValue).isNull());
    // One permit per blocker; fewer would leave a worker blocked.
    release.release(ReportCoverReading::kWorkers);
    QVERIFY(WaitForCover(*Tile(pList, 0)));
    QVERIFY(!pCover->pixmap(Qt::ReturnByValue).isNull());
    // The tool tip explains a missing cover, so a cover that is shown leaves it empty.
    QVERIFY(pCover->toolTip().isEmpty());

    // The slot of a chosen logo, from the click to the picture.
    ChoosingEditor editor;
    editor.sChosen = app.Path() + "/logo.png";
    QVERIFY(PictureFixtures::WriteFile(editor.sChosen, PhotoFixtures::Png(200, 80)));
    QImageDisplayWidget* pSlot = Slot(editor, LogoDoor);
    const auto* pShown = pSlot->findChild<QLabel*>("labelImageDisplay");
    QTest::mouseClick(pSlot, Qt::LeftButton);
    // Looked at straight after the click, before the test waits for the result, so the slot is
    // seen in its loading state.
    QVERIFY(editor.IsReadingPicture());
    QVERIFY(pSlot->IsLoading());
    // The loading text is shown on the page that will hold the picture, not on the page of an
    // empty slot.
    QCOMPARE(pSlot->CurrentPage(), QImageDisplayWidget::kPicturePage);
    QCOMPARE(pShown->text(), QString::fromUtf8("图片加载中…"));
    QVERIFY(WaitForChosenPicture(editor));
    QVERIFY(!pSlot->IsLoading());
    QVERIFY(pSlot->HasImage());
    QVERIFY(pShown->text().isEmpty());
    QVERIFY(editor.GetPageMap().value(1)->GetLogoItem()->ShowsPicture());
}

// A tile's cover tells by its tool tip why it shows none. The tip is drawn on its own background: a rule of the
// tile's meant for the cover alone would make it clear, which a desktop without a compositor paints black.
void PictureDoorsTest::coverToolTipIsDrawnOnItsOwnBackground()
{
    QExportFileItemWidget tile;
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    PlainFilePicture::Outcome outcome;
    // The outcome is handed to the tile directly, so no oversized file has to be made or read to
    // get this tool tip.
    outcome.ePicture = PictureDoor::Verdict::TooLarge;
    tile.ShowCover(QImage(), outcome);
    auto* pCover = tile.findChild<QLabel*>("labelExportFileItemImage");
    QCOMPARE(pCover->toolTip(), QString::fromUtf8("封面图片过大，未显示"));
    // Sent by hand in place of a resting mouse pointer. The event needs the same point in the
    // label's coordinates and in the screen's, as the tip is placed by the second.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), pCover->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pCover, &help);
    // QTipLabel is a class internal to Qt with no public header, so the tip is found by its class
    // name among the top-level windows.
    const auto shownTip = []() -> QWidget* {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (pWidget->inherits("QTipLabel") && pWidget->isVisible())
                return pWidget;
        }
        return nullptr;
    };
    QTRY_VERIFY(shownTip());
    QWidget* pTip = shownTip();
    const QImage shown = pTip->grab().toImage();
    QVERIFY(!shown.isNull());
    // Near the corner the pixel belongs to the background and not to the text. An alpha of 255
    // means that it was painted opaque; 0 would be a fully clear background.
    const QRgb corner = shown.pixel(2, 2);
    QVERIFY2(qAlpha(corner) == 255, qPrintable(QString("the tip's background has alpha %1").arg(qAlpha(corner))));
    // The tip is a window of its own and does not close with the tile, so it is taken down
    // explicitly.
    QToolTip::hideText();
}
