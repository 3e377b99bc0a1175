// The offline page with real photo files on disk: importing, batching, loading, keys, the library's deletes and
// renames, the turn and mirror tools, comparison, saving, the CSV export and the 3D surface.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

#include <Q3DSurface>
#include <QSurface3DSeries>
#include <QSurfaceDataProxy>
#include <QValue3DAxis>

#include "CsvReader.h"
#include "ElidedLabel.h"
#include "LiveViewMouse.h"
#include "LogCapture.h"
#include "PublicDefsData.h"
#include "Q3DAnalysisDialog.h"
#include "Q3DAnalysisGraph.h"
#include "QCameraGraphicsView.h"
#include "QFullScreenShow.h"
#include "MaskLayerDialog.h"
#include "OpenGLTestDisplay.h"
#include "PhotoPicture.h"
#include "PlantedThing.h"
#include "QOfflineAnalysisWidget.h"
#include "QIsothermalRulerWidget.h"
#include "QTemplateSelectDialog.h"
#include "QTempValueItemWidget.h"
#include "QTempValueWidget.h"
#include "QTipMessageBoxByER.h"
#include "QWKGraphicsPointItem.h"
#include "QVideoViewWidget.h"
#include "TestAppDir.h"
#include "ThermalPhotoFile.h"
#include "TipMessageBox.h"
#include "ToastTip.h"
#include "VideoFixtures.h"

using namespace QtDataVisualization;

namespace {

constexpr int kPlaneValues = 49152;
constexpr int kWaitMs = 60000;

QByteArray PatternPlane(int nSeed)
{
    QByteArray plane(kPlaneValues * 2, '\0');
    for (int i = 0; i < kPlaneValues; ++i) {
        // About 0 to 60 C at 64 per kelvin, different from pixel to pixel.
        const uint16_t nRaw = static_cast<uint16_t>(17482 + (i * 37 + nSeed * 11) % 3840);
        plane[2 * i] = static_cast<char>(nRaw & 0xFF);
        plane[2 * i + 1] = static_cast<char>(nRaw >> 8);
    }
    return plane;
}

QImage Picture(int nSeed)
{
    QImage image(240, 320, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((nSeed * 37) % 360, 200, 200));
    for (int x = 0; x < 240; ++x)
        image.setPixel(x, x * 320 / 240, qRgb(255, 255, 255));
    return image;
}

QByteArray PhotoBytes(int nSeed, const PhotoParamInfo& info, const QString& sItemJson = QStringLiteral("[]"))
{
    using namespace ThermalPhotoFile;
    const QImage source = Picture(nSeed);
    return BuildPhotoBytes(EncodePicture(source.scaled(120, 160), "PNG"), EncodePicture(source, "PNG"), sItemJson,
                           DataJsonText(info, false), PatternPlane(nSeed));
}

PhotoParamInfo Params(const QString& sDeviceType = QStringLiteral("VX310"))
{
    PhotoParamInfo info;
    info.device_type = sDeviceType;
    info.colorize_id = 7;
    return info;
}

bool WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The shapes and parameters a photo file stores; false when it cannot be read.
bool ReadStored(const QString& sPath, QString& sItemJson, PhotoParamInfo& info)
{
    QImage image;
    QByteArray plane(ThermalPhotoFile::kTempDataSize, '\0');
    return ThermalPhotoFile::ParsePhotoFile(sPath, image, reinterpret_cast<uint8_t*>(plane.data()), sItemJson, info);
}

// The turn code a photo file stores, -1 when it cannot be read.
int StoredTurn(const QString& sPath)
{
    QString sItemJson;
    PhotoParamInfo info;
    return ReadStored(sPath, sItemJson, info) ? info.photo_rotate : -1;
}

QString NoticeText(const QOfflineAnalysisWidget& page)
{
    const auto* pLabel = page.GetToastTip()->findChild<QLabel*>(QStringLiteral("labelToastMessage"));
    return pLabel ? pLabel->text() : QString();
}

int BuiltTiles(const QOfflineAnalysisWidget::FileList& list)
{
    int nBuilt = 0;
    for (const OfflineFileRecord& record : list.mapFile)
        nBuilt += record.tileBuilt ? 1 : 0;
    return nBuilt;
}

// The number of shapes a photo file stores, -1 when it cannot be read.
int StoredShapes(const QString& sPath)
{
    QString sItemJson;
    PhotoParamInfo info;
    return ReadStored(sPath, sItemJson, info) ? QJsonDocument::fromJson(sItemJson.toUtf8()).array().size() : -1;
}

// A shape dragged elsewhere, as the view hears of it when the drag ends.
void DragPoint(QCameraGraphicsView* pView, QPointF to)
{
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        if (auto* pPoint = dynamic_cast<QWKGraphicsPointItem*>(pItem)) {
            emit pPoint->GetSignalsCtrl()->signal_resetPointItem(to, pPoint->GetIndex());
            return;
        }
    }
}

// The page with its folder question and modal runs answered by the test.
class TestPage : public QOfflineAnalysisWidget
{
public:
    QString sFolder;
    int nFolderQuestions = 0;
    std::function<void(QDialog*)> fnOnDialog;
    int nDialogs = 0;
    int nDialogResult = QDialog::Rejected;

    // The save question answered with one of its buttons; the questions asked are kept.
    QStringList listQuestions;
    void AnswerSaveQuestionWith(const QString& sButton)
    {
        nDialogResult = sButton == QLatin1String("btnCanceCloseSaveTipByER") ? QDialog::Rejected : QDialog::Accepted;
        fnOnDialog = [this, sButton](QDialog* pDialog) {
            auto* pBox = qobject_cast<QTipMessageBoxByER*>(pDialog);
            if (!pBox)
                return;
            listQuestions << pBox->findChild<QTextEdit*>("textEditCloseSaveTipByER")->toolTip();
            QTest::mouseClick(pBox->findChild<QPushButton*>(sButton), Qt::LeftButton);
        };
    }

    // What the page's notice said each time a folder was asked for.
    QStringList listNoticesAtChoice;
    // Where the notice stood then.
    QList<QRect> listNoticePlacesAtChoice;

protected:
    QString ChooseFolder(const QString&, const QString&) override
    {
        listNoticesAtChoice << NoticeText(*this);
        listNoticePlacesAtChoice << GetToastTip()->geometry();
        ++nFolderQuestions;
        return sFolder;
    }
    int RunDialog(QDialog* pDialog) override
    {
        ++nDialogs;
        if (fnOnDialog)
            fnOnDialog(pDialog);
        return nDialogResult;
    }
};

// A photo whose DataJson is the reference parameters with the keys of sOverride put over them.
// The reference parameters with the keys of sOverride in their place; numbers JSON cannot hold ("NaN", "1e999")
// stand in the file as they are written in sOverride.
QByteArray PhotoBytesWith(const QByteArray& sOverride, const QString& sItemJson)
{
    using namespace ThermalPhotoFile;
    QJsonObject data = QJsonDocument::fromJson(DataJsonText(Params(), false)).object();
    LooseJson::Tokens tokens;
    const QJsonObject over = LooseJson::ParseObject(sOverride, &tokens);
    for (auto it = over.constBegin(); it != over.constEnd(); ++it)
        data.insert(it.key(), it.value());
    const QImage source = Picture(4);
    return BuildPhotoBytes(EncodePicture(source.scaled(120, 160), "PNG"), EncodePicture(source, "PNG"), sItemJson,
                           LooseJson::WithTokens(QJsonDocument(data).toJson(), tokens), PatternPlane(4));
}

// The parameters of a photo file as it gives them, before any check; what the check replaced in *pReplaced.
PhotoParamInfo FileParams(const QString& sPath, PhotoParamCheck::ReplacedValues* pReplaced = nullptr)
{
    ThermalPhotoFile::PhotoContent content;
    if (ThermalPhotoFile::ReadPhotoFile(sPath, ThermalPhotoFile::ReadMode::Source, PhotoParamInfo(), content) !=
        ThermalPhotoFile::ReadError::None)
        return {};
    if (pReplaced)
        *pReplaced = content.replaced;
    return content.fileInfo;
}

// The names of the temperature list's rows as shown, top to bottom, then those of the CSV's shape rows.
QStringList RowNames(const QOfflineAnalysisWidget& page)
{
    QStringList listNames;
    const auto* pList = page.GetTempValueWidget()->findChild<QListWidget*>(QStringLiteral("listWidgetTempValue"));
    for (int nRow = 0; pList && nRow < pList->count(); ++nRow) {
        if (const auto* pRow = qobject_cast<QTempValueItemWidget*>(pList->itemWidget(pList->item(nRow))))
            listNames << pRow->GetName();
    }
    listNames << QStringLiteral("|");
    for (const QStringList& row : page.GetTempValueWidget()->GetTempValueData())
        listNames << row.value(0);
    return listNames;
}

// The temperature list's rows by name: maximum, average, minimum; empty until every named row has its result (a
// row starts with "0", a reading has one decimal).
QMap<QString, QStringList> ShownReadings(const QOfflineAnalysisWidget& page, const QStringList& listNames)
{
    QMap<QString, QStringList> mapReadings;
    for (const QStringList& row : page.GetTempValueWidget()->GetTempValueData())
        mapReadings.insert(row.value(0), row.mid(1));
    for (const QString& sName : listNames) {
        if (mapReadings.value(sName).value(1) == QLatin1String("0"))
            return {};
    }
    return mapReadings;
}

} // namespace

class OfflinePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithoutFiles();
    void importBatchesAndLoadsTheLast();
    void importAgainListsNothingNew();
    void listGrowingByEachAnalyseKeepsTilesNearTheScreen();
    void backslashIsALetterOfAName();
    void importDuringBatchingListsEveryFileOnce();
    void importTellsFilesApart();
    void videosBatchByThirty();
    void photosAndVideosTogetherEndOnOneTab();
    void arrowKeysWalkTheList();
    void keysDuringALoadAreSwallowed();
    void rulerKeysWalkThePhotos();
    void brokenPhotoLeavesThePage();
    void lastPhotoUnreadableIsNoEmptyList();
    void highlightStaysOnTheShownPhoto();
    void rulerKeysGoPastAPhotoThatCannotBeLoaded();
    void keysReachEveryRowPastARunOfUnreadablePhotos();
    void unreadablePhotoIsLogged();
    void whatIsNoPlainFileIsToldAndPassedOver_data();
    void whatIsNoPlainFileIsToldAndPassedOver();
    void deleteButtonRemovesEntries();
    void libraryDeleteOfUntiledEntry();
    void libraryDeleteOfAnotherFileKeepsTheShownWork();
    void libraryDeleteOfShownPhoto();
    void renameKeepsPlaceAndSaveFollows();
    void noticesOfAVideoWithPngInCapitals();
    void turnAndMirror();
    void deletedShapesLeaveNothingOnScreen();
    void codesOutsideRangeReadAsZero();
    void photoFromOutsideReadsAsItsPictureShows_data();
    void photoFromOutsideReadsAsItsPictureShows();
    void shapeOverNoCellShowsNoReading();
    void unknownModelReadsTheSameAfterAnyPhoto();
    void modelSurvivesABadNumber_data();
    void modelSurvivesABadNumber();
    void shapesKeepTheirOrderAndNames_data();
    void shapesKeepTheirOrderAndNames();
    void bandSavedAfterUnitChangeReopensTheSame_data();
    void bandSavedAfterUnitChangeReopensTheSame();
    void comparisonStates();
    void bandFromRuler();
    void saveAsNamesByDeviceType_data();
    void saveAsNamesByDeviceType();
    void saveNeverWritesThroughALinkAtThePhotosName();
    void readOnlyPhotoNotSavedOverButSavedAs();
    void noticeOfALongNameFitsItsScreen();
    void longNameCutWithAnEllipsis();
    void readingsThatCannotBeMeasurementsToldAndMarked_data();
    void readingsThatCannotBeMeasurementsToldAndMarked();
    void partlyReadParametersKeepWhatReads_data();
    void partlyReadParametersKeepWhatReads();
    void saveAsPassesOverLinksLeadingNowhere();
    void removedPhotoIsSavedWhole_data();
    void removedPhotoIsSavedWhole();
    void csvOfUnturnedPhoto();
    void csvOfTurnedPhotoWithComparison();
    void csvNeverReplaces();
    void fullScreenSharesThePaneScene();
    void surfaceWithoutPlaneSaysSo();
    void surfaceOfShownPhoto();
    void surfaceWindowFitsTheScreen();
    void unitChangeRetitles();
    void reportExportHandsTheChooserOver_data();
    void reportExportHandsTheChooserOver();
    void reportExportOnVideoTabDoesNothing();

    void shapesAskedAboutBeforeAnotherPhoto_data();
    void shapesAskedAboutBeforeAnotherPhoto();
    void whatIsAskedAbout_data();
    void whatIsAskedAbout();
    void everyWayOfLeavingAsks_data();
    void everyWayOfLeavingAsks();
    void markMovesOnceTheAnswerLetsGo_data();
    void markMovesOnceTheAnswerLetsGo();
    void emptyVideoTabKeepsThePhotoWork_data();
    void emptyVideoTabKeepsThePhotoWork();
    void quitQuestionStandsOverThePhoto_data();
    void quitQuestionStandsOverThePhoto();

private:
    void ClickPhoto(int nRow);
    QStringList WritePhotos(int nCount, const QString& sPrefix, const PhotoParamInfo& info = Params());
    void Import(const QStringList& listPath);
    void WaitForPhoto(const QString& sName);

    std::unique_ptr<TestAppDir> m_pAppDir;
    QTemporaryDir* m_pDir = nullptr;
    TestPage* m_pPage = nullptr;
};

void OfflinePageTest::initTestCase()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    m_pAppDir = std::make_unique<TestAppDir>();
    QVERIFY(m_pAppDir->IsValid());
}

void OfflinePageTest::init()
{
    g_nTemperatureUnitId = 0;
    m_pDir = new QTemporaryDir;
    m_pPage = new TestPage;
    m_pPage->sFolder = m_pDir->path();
    m_pPage->resize(1540, 953);
    m_pPage->show();
}

void OfflinePageTest::cleanup()
{
    delete m_pPage;
    m_pPage = nullptr;
    delete m_pDir;
    m_pDir = nullptr;
    g_nTemperatureUnitId = 0;
}

QStringList OfflinePageTest::WritePhotos(int nCount, const QString& sPrefix, const PhotoParamInfo& info)
{
    QStringList listPath;
    for (int n = 0; n < nCount; ++n) {
        const QString sPath = m_pDir->filePath(QStringLiteral("%1%2.png").arg(sPrefix).arg(n, 3, 10, QLatin1Char('0')));
        if (!WriteFile(sPath, PhotoBytes(n, info)))
            return {};
        listPath << sPath;
    }
    return listPath;
}

void OfflinePageTest::Import(const QStringList& listPath)
{
    QStringList listName;
    for (const QString& sPath : listPath)
        listName << QFileInfo(sPath).fileName();
    m_pPage->slot_setSelectFileByOfflineAnalysis(listPath, listName);
}

void OfflinePageTest::ClickPhoto(int nRow)
{
    QListWidget* pList = m_pPage->PhotoList().pList;
    pList->setCurrentRow(nRow);
    emit pList->itemClicked(pList->item(nRow));
}

void OfflinePageTest::WaitForPhoto(const QString& sName)
{
    QTRY_COMPARE_WITH_TIMEOUT(m_pPage->CurrentPhotoFile().name, sName, kWaitMs);
}

// ---- Lists ------------------------------------------------------------------------------------------------------

void OfflinePageTest::startsWithoutFiles()
{
    // Nothing loaded: save-as and the CSV export ask for no folder and write nothing.
    m_pPage->sFolder.clear();
    m_pPage->slot_btnOfflineSaveAs();
    m_pPage->slot_btnOfflineExportCVS();
    QCOMPARE(QDir(m_pDir->path()).entryList(QDir::Files).size(), 0);
    QCOMPARE(m_pPage->CurrentTab(), 0);
    QCOMPARE(m_pPage->findChild<QStackedWidget*>("stackedWidgetFileByOffine")->currentIndex(), 2);
    QCOMPARE(m_pPage->findChild<QStackedWidget*>("stackedWidgetOfflineAnalysis")->currentIndex(), 0);
    QVERIFY(m_pPage->findChild<QPushButton*>("btnDeleteFileItem")->isHidden());
    QVERIFY(!m_pPage->findChild<QPushButton*>("btnDeleteTVItemByOffine")->isEnabled());
    QVERIFY(!m_pPage->findChild<QPushButton*>("btnPhotoFileByOffine")->isEnabled());
    QCOMPARE(m_pPage->findChild<QLabel*>("labelOffineTempValShowTitle")->text(), QStringLiteral("区域温度 ℃"));
}

void OfflinePageTest::importBatchesAndLoadsTheLast()
{
    const QStringList listPath = WritePhotos(120, QStringLiteral("p"));
    QCOMPARE(listPath.size(), 120);
    QSignalSpy spyTitle(m_pPage, &QOfflineAnalysisWidget::signal_setOfflineTitleStatus);
    Import(listPath);
    // The first batch is listed at once, the rest from the event loop.
    QCOMPARE(m_pPage->PhotoList().pList->count(), 50);
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("导入文件成功"));
    WaitForPhoto(QStringLiteral("p119.png"));
    const QOfflineAnalysisWidget::FileList& list = m_pPage->PhotoList();
    QCOMPARE(list.pList->count(), 120);
    QCOMPARE(list.nFileCount, 120);
    QCOMPARE(list.pList->currentRow(), 119);
    // Tiles only for the last ten entries (and whatever scrolling to the last row brought into view).
    for (int nKey = 110; nKey < 120; ++nKey)
        QVERIFY(list.mapFile.value(nKey).tileBuilt);
    QVERIFY(!list.mapFile.value(0).tileBuilt);
    QCOMPARE(m_pPage->findChild<QStackedWidget*>("stackedWidgetOfflineAnalysis")->currentIndex(), 1);
    QVERIFY(m_pPage->IsPhotoShown());
    QVERIFY(!spyTitle.isEmpty());
    QCOMPARE(spyTitle.last().at(0).toBool(), true);
    QCOMPARE(spyTitle.last().at(1).toBool(), false);
}

// A user analyses one photo after another, each from the library: the list keeps every entry, and tiles only for the
// rows on and near the screen (and the photo shown); the rows scrolled to get theirs again.
void OfflinePageTest::listGrowingByEachAnalyseKeepsTilesNearTheScreen()
{
    constexpr int kPhotos = 40;
    const QStringList listPath = WritePhotos(kPhotos, QStringLiteral("a"));
    for (const QString& sPath : listPath) {
        Import({sPath});
        WaitForPhoto(QFileInfo(sPath).fileName());
    }
    const QOfflineAnalysisWidget::FileList& list = m_pPage->PhotoList();
    QCOMPARE(list.pList->count(), kPhotos);
    QCOMPARE(list.mapFile.size(), kPhotos);
    QVERIFY2(BuiltTiles(list) <= 30, qPrintable(QString::number(BuiltTiles(list))));
    QVERIFY(list.mapFile.value(kPhotos - 1).tileBuilt);
    QVERIFY(!list.mapFile.value(0).tileBuilt);

    // Scrolled to the top: its rows have their tiles, the photo shown keeps its own, and a click there loads.
    list.pList->scrollToTop();
    QTRY_VERIFY(list.mapFile.value(0).tileBuilt);
    QVERIFY(list.mapFile.value(kPhotos - 1).tileBuilt);
    QVERIFY(!list.mapFile.value(kPhotos - 2).tileBuilt);
    QVERIFY2(BuiltTiles(list) <= 30, qPrintable(QString::number(BuiltTiles(list))));
    ClickPhoto(1);
    WaitForPhoto(QStringLiteral("a001.png"));
}

void OfflinePageTest::importAgainListsNothingNew()
{
    const QStringList listPath = WritePhotos(3, QStringLiteral("a"));
    Import(listPath);
    WaitForPhoto(QStringLiteral("a002.png"));
    Import(listPath);
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("没有新文件导入"));
    QCOMPARE(m_pPage->PhotoList().pList->count(), 3);
    // The same files named by another spelling of their paths are the same files.
    QStringList listSpelled;
    for (const QString& sPath : listPath)
        listSpelled << m_pDir->path() + QStringLiteral("//./") + QFileInfo(sPath).fileName();
    Import(listSpelled);
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("没有新文件导入"));
    QCOMPARE(m_pPage->PhotoList().pList->count(), 3);
}

// "\" separates no folders here: "c\d.png" is a photo of its own, beside a folder "c" that holds a "d.png". The
// page lists both, and loads, saves and forgets the one it is given, never the other.
void OfflinePageTest::backslashIsALetterOfAName()
{
    QVERIFY(QDir(m_pDir->path()).mkdir(QStringLiteral("c")));
    const QString sOwn = m_pDir->filePath(QStringLiteral("c\\d.png"));
    const QString sInFolder = m_pDir->filePath(QStringLiteral("c/d.png"));
    PhotoParamInfo turned = Params();
    turned.photo_rotate = 1;
    QVERIFY(WriteFile(sOwn, PhotoBytes(1, turned)));
    const QByteArray inFolder = PhotoBytes(2, Params());
    QVERIFY(WriteFile(sInFolder, inFolder));

    Import({sInFolder, sOwn});
    WaitForPhoto(QStringLiteral("c\\d.png"));
    QCOMPARE(m_pPage->PhotoList().pList->count(), 2);
    QCOMPARE(m_pPage->CurrentPhotoFile().path, sOwn);
    // The turn is the one stored in "c\d.png".
    QCOMPARE(m_pPage->PhotoSave().photo_rotate, 1);

    m_pPage->slot_btnOfflineTurn();
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    QCOMPARE(StoredTurn(sOwn), 2);
    QFile fileInFolder(sInFolder);
    QVERIFY(fileInFolder.open(QIODevice::ReadOnly));
    QCOMPARE(fileInFolder.readAll(), inFolder);

    // The library's notices name the one file too.
    const QString sRenamed = m_pDir->filePath(QStringLiteral("e\\d.png"));
    QVERIFY(QFile::rename(sOwn, sRenamed));
    m_pPage->slot_resetAnalysisFileByReName(sRenamed, QStringLiteral("e\\d.png"), sOwn, QStringLiteral("c\\d.png"));
    QCOMPARE(m_pPage->CurrentPhotoFile().path, sRenamed);
    m_pPage->slot_resetAnalysisFileByDelete({sRenamed});
    QCOMPARE(m_pPage->PhotoList().pList->count(), 1);
    QCOMPARE(m_pPage->PhotoList().mapFile.first().path, sInFolder);
}

void OfflinePageTest::importDuringBatchingListsEveryFileOnce()
{
    const QStringList listFirst = WritePhotos(60, QStringLiteral("f"));
    const QStringList listSecond = WritePhotos(70, QStringLiteral("s"));
    Import(listFirst);
    QCOMPARE(m_pPage->PhotoList().pList->count(), 50);
    // The second import arrives while ten of the first are still pending, and repeats five of them.
    Import(listSecond + listFirst.mid(55));
    WaitForPhoto(QStringLiteral("s069.png"));
    QTRY_COMPARE_WITH_TIMEOUT(m_pPage->PhotoList().pList->count(), 130, kWaitMs);
    QSet<QString> paths;
    for (const OfflineFileRecord& record : m_pPage->PhotoList().mapFile)
        paths.insert(record.path);
    QCOMPARE(paths.size(), 130);
    for (const QString& sPath : listFirst + listSecond)
        QVERIFY2(paths.contains(QDir::toNativeSeparators(sPath)), qPrintable(sPath));
}

void OfflinePageTest::importTellsFilesApart()
{
    const QStringList listPath = WritePhotos(1, QStringLiteral("k"));
    m_pPage->slot_setSelectFileByOfflineAnalysis(
        {listPath.first(), m_pDir->filePath("upper.PNG"), m_pDir->filePath("notes.txt"), m_pDir->filePath("extra.png")},
        // The path list is one longer than the name list: only the pairs count.
        {QStringLiteral("k000.png"), QStringLiteral("upper.PNG"), QStringLiteral("notes.txt")});
    WaitForPhoto(QStringLiteral("k000.png"));
    QCOMPARE(m_pPage->PhotoList().pList->count(), 1);
    QCOMPARE(m_pPage->VideoList().pList->count(), 0);
}

void OfflinePageTest::videosBatchByThirty()
{
    QStringList listPath;
    for (int n = 0; n < 40; ++n) {
        listPath << m_pDir->filePath(QStringLiteral("clip%1.mp4").arg(n, 2, 10, QLatin1Char('0')));
        QVERIFY(WriteFile(listPath.last(), QByteArray("not a video")));
    }
    Import(listPath);
    QCOMPARE(m_pPage->VideoList().pList->count(), 30);
    QTRY_COMPARE_WITH_TIMEOUT(m_pPage->CurrentVideoFile().name, QStringLiteral("clip39.mp4"), kWaitMs);
    QCOMPARE(m_pPage->VideoList().pList->count(), 40);
    QCOMPARE(m_pPage->CurrentTab(), 1);
    auto* pPrevious = m_pPage->GetVideoView()->findChild<QPushButton*>("btnPlayPrevious");
    auto* pNext = m_pPage->GetVideoView()->findChild<QPushButton*>("btnPlayNext");
    QVERIFY(pPrevious->isEnabled());
    QVERIFY(!pNext->isEnabled());
    m_pPage->slot_playPrevious();
    QCOMPARE(m_pPage->VideoList().pList->currentRow(), 38);
    // Row 38 has a tile (one of the last ten): both buttons are on, and the page follows the video shown.
    QVERIFY(pPrevious->isEnabled());
    QVERIFY(pNext->isEnabled());
    QCOMPARE(m_pPage->CurrentVideoFile().name, QStringLiteral("clip38.mp4"));
    // A video offered for comparison is refused with its notice.
    m_pPage->LoadContrastFile({listPath.first()}, {QStringLiteral("clip00.mp4")});
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("暂不支持视频的对比分析，请更换为图片素材"));
    QVERIFY(!m_pPage->IsContrastLoaded());
}

// With the comparison pane closed: the video list is scheduled first, the photo list last, and each list's
// last-row step runs whole before the next one starts.
void OfflinePageTest::photosAndVideosTogetherEndOnOneTab()
{
    const QStringList listPhoto = WritePhotos(1, QStringLiteral("t"));
    const QString sVideo = m_pDir->filePath(QStringLiteral("tclip.mp4"));
    QVERIFY(WriteFile(sVideo, QByteArray("not a video")));
    QSignalSpy spyTitle(m_pPage, &QOfflineAnalysisWidget::signal_setOfflineTitleStatus);
    Import({sVideo, listPhoto.first()});
    WaitForPhoto(QStringLiteral("t000.png"));
    QTRY_COMPARE_WITH_TIMEOUT(m_pPage->CurrentVideoFile().name, QStringLiteral("tclip.mp4"), kWaitMs);

    QCOMPARE(m_pPage->CurrentTab(), 0);
    QVERIFY(!m_pPage->findChild<QPushButton*>("btnPhotoFileByOffine")->isEnabled());
    QVERIFY(m_pPage->findChild<QPushButton*>("btnVideoFileByOffine")->isEnabled());
    QVERIFY(m_pPage->findChild<QWidget*>("linePhotoFileByOffine")->isVisible());
    QVERIFY(!m_pPage->findChild<QWidget*>("lineVideoFileByOffine")->isVisible());
    QCOMPARE(m_pPage->findChild<QStackedWidget*>("stackedWidgetFileByOffine")->currentIndex(), 0);
    QVideoViewWidget* pPane = m_pPage->GetVideoView();
    QCOMPARE(pPane->GetStackedWidget()->currentIndex(), 1);
    QCOMPARE(pPane->findChild<QLabel*>("labelVideoItemName")->toolTip(), QStringLiteral("t000.png"));
    QVERIFY(m_pPage->IsPhotoShown());
    QCOMPARE(spyTitle.last().at(0).toBool(), true);
    QCOMPARE(spyTitle.last().at(1).toBool(), false);
    QCOMPARE(m_pPage->PhotoList().pList->currentRow(), 0);
}

// ---- Keys -------------------------------------------------------------------------------------------------------

void OfflinePageTest::arrowKeysWalkTheList()
{
    Import(WritePhotos(3, QStringLiteral("w")));
    WaitForPhoto(QStringLiteral("w002.png"));
    QListWidget* pList = m_pPage->PhotoList().pList;
    QTest::keyClick(pList, Qt::Key_Up);
    WaitForPhoto(QStringLiteral("w001.png"));
    QTRY_COMPARE(pList->currentRow(), 1);
    QTest::keyClick(pList, Qt::Key_Left);
    WaitForPhoto(QStringLiteral("w000.png"));
    // Up on row 0 loads nothing.
    QTest::keyClick(pList, Qt::Key_Up);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("w000.png"));
    QTest::keyClick(pList, Qt::Key_Down);
    WaitForPhoto(QStringLiteral("w001.png"));
}

void OfflinePageTest::keysDuringALoadAreSwallowed()
{
    Import(WritePhotos(4, QStringLiteral("h")));
    WaitForPhoto(QStringLiteral("h003.png"));
    QListWidget* pList = m_pPage->PhotoList().pList;
    pList->setCurrentRow(0);
    emit pList->itemClicked(pList->item(0));
    WaitForPhoto(QStringLiteral("h000.png"));

    // Every photo load sends one more Down from inside the load; all of them find the key guard held.
    int nInnerKeys = 0;
    connect(m_pPage->GetVideoView(), &QVideoViewWidget::signal_setRulerLockStutasByPhotoData, this, [&] {
        ++nInnerKeys;
        QTest::keyClick(pList, Qt::Key_Down);
    });
    QTest::keyClick(pList, Qt::Key_Down);
    QCOMPARE(nInnerKeys, 1);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("h001.png"));
    QCOMPARE(pList->currentRow(), 1);
}

void OfflinePageTest::rulerKeysWalkThePhotos()
{
    Import(WritePhotos(2, QStringLiteral("r")));
    WaitForPhoto(QStringLiteral("r001.png"));
    m_pPage->slot_setRulerByKeyBoard(true);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("r001.png"));
    m_pPage->slot_setRulerByKeyBoard(false);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("r000.png"));
    QCOMPARE(m_pPage->PhotoList().pList->currentRow(), 0);
}

void OfflinePageTest::brokenPhotoLeavesThePage()
{
    QStringList listPath = WritePhotos(1, QStringLiteral("g"));
    const QString sBroken = m_pDir->filePath("z-broken.png");
    QVERIFY(WriteFile(sBroken, QByteArray("\x89PNG\r\n\x1a\n broken")));
    Import(listPath);
    WaitForPhoto(QStringLiteral("g000.png"));
    Import({sBroken});
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(*m_pPage), QStringLiteral("图片加载失败"), kWaitMs);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("g000.png"));
    QCOMPARE(m_pPage->PhotoList().pList->currentRow(), 0);
    QCOMPARE(m_pPage->PhotoList().nCurRow, 0);
    QVERIFY(m_pPage->GetVideoView()->GetTempData() != nullptr);
}

// The first import's last photo cannot be read: the page does not say that it has no files while its list has rows;
// it says that the photo could not be loaded, until a photo of the list is shown.
void OfflinePageTest::lastPhotoUnreadableIsNoEmptyList()
{
    QStringList listPath = WritePhotos(3, QStringLiteral("v"));
    QVERIFY(WriteFile(listPath.at(2), QByteArray("\x89PNG\r\n\x1a\n broken")));
    Import(listPath);
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(*m_pPage), QStringLiteral("图片加载失败"), kWaitMs);
    QListWidget* pList = m_pPage->PhotoList().pList;
    QCOMPARE(pList->count(), 3);
    auto* pCentre = m_pPage->findChild<QStackedWidget*>("stackedWidgetOfflineAnalysis");
    const auto* pTitle = m_pPage->findChild<QLabel*>("labelNoFileByOffline1");
    QVERIFY(pCentre->currentWidget()->isAncestorOf(pTitle));
    QCOMPARE(pTitle->text(), QStringLiteral("图片加载失败"));
    QCOMPARE(m_pPage->findChild<QLabel*>("labelNoFileByOffline2")->text(), QStringLiteral("请在列表中选择其他文件"));
    // A photo of the list shown, then the list emptied: no files again.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pList->item(1)).center());
    WaitForPhoto(QStringLiteral("v001.png"));
    QVERIFY(!pCentre->currentWidget()->isAncestorOf(pTitle));
    m_pPage->slot_resetAnalysisFileByDelete(listPath);
    QCOMPARE(pList->count(), 0);
    QVERIFY(pCentre->currentWidget()->isAncestorOf(pTitle));
    QCOMPARE(pTitle->text(), QStringLiteral("暂无离线文件"));
}

void OfflinePageTest::highlightStaysOnTheShownPhoto()
{
    // Rows: u000, u001 (cannot be read), u002.
    QStringList listPath = WritePhotos(3, QStringLiteral("u"));
    QVERIFY(WriteFile(listPath.at(1), QByteArray("\x89PNG\r\n\x1a\n broken")));
    Import(listPath);
    WaitForPhoto(QStringLiteral("u002.png"));
    QListWidget* pList = m_pPage->PhotoList().pList;
    QCOMPARE(pList->currentRow(), 2);
    const auto fnClearNotice = [this] { m_pPage->GetToastTip()->setTipMessage(QString(), ToastTip::PlainTip); };

    // Up onto the photo that cannot be read: the notice, and the list still marks the photo shown.
    QTest::keyClick(pList, Qt::Key_Up);
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(*m_pPage), QStringLiteral("图片加载失败"), kWaitMs);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("u002.png"));
    QCOMPARE(pList->currentRow(), 2);
    // The next Up goes on past it.
    QTest::keyClick(pList, Qt::Key_Up);
    WaitForPhoto(QStringLiteral("u000.png"));
    QCOMPARE(pList->currentRow(), 0);
    // And Down the other way, the notice again on the way.
    fnClearNotice();
    QTest::keyClick(pList, Qt::Key_Down);
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(*m_pPage), QStringLiteral("图片加载失败"), kWaitMs);
    QCOMPARE(pList->currentRow(), 0);
    QTest::keyClick(pList, Qt::Key_Down);
    WaitForPhoto(QStringLiteral("u002.png"));
    QCOMPARE(pList->currentRow(), 2);
    // A click on it leaves the mark where it was too.
    pList->setCurrentRow(1);
    emit pList->itemClicked(pList->item(1));
    QCOMPARE(pList->currentRow(), 2);

    // The library deletes the first photo: the photo shown stays, without a notice, and keeps its mark.
    fnClearNotice();
    m_pPage->slot_resetAnalysisFileByDelete({listPath.at(0)});
    QCOMPARE(NoticeText(*m_pPage), QString());
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("u002.png"));
    QCOMPARE(pList->currentRow(), 1);
    QCOMPARE(m_pPage->PhotoList().nCurRow, 1);

    // Up onto the photo that cannot be read, now the first row: the mark stays on the shown one, also when Up
    // comes again and there is no row past it.
    QTest::keyClick(pList, Qt::Key_Up);
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(*m_pPage), QStringLiteral("图片加载失败"), kWaitMs);
    QCOMPARE(pList->currentRow(), 1);
    QTest::keyClick(pList, Qt::Key_Up);
    QCOMPARE(pList->currentRow(), 1);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("u002.png"));
}

void OfflinePageTest::rulerKeysGoPastAPhotoThatCannotBeLoaded()
{
    // Rows: r000, r001 (cannot be read), r002; the ruler's keys step through the photo list.
    QStringList listPath = WritePhotos(3, QStringLiteral("r"));
    QVERIFY(WriteFile(listPath.at(1), QByteArray("not a photo")));
    Import(listPath);
    WaitForPhoto(QStringLiteral("r002.png"));
    m_pPage->slot_setRulerByKeyBoard(false);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("r002.png"));
    QCOMPARE(m_pPage->PhotoList().pList->currentRow(), 2);
    m_pPage->slot_setRulerByKeyBoard(false);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("r000.png"));
    QCOMPARE(m_pPage->PhotoList().pList->currentRow(), 0);
}

// 30 photos, p16 to p20 without their shapes section. From the last, Up walks the whole list as clicks would: each
// photo that cannot be read is told and stepped over, and the rows far from the top of the view, whose tiles were
// never built, load as the others.
void OfflinePageTest::keysReachEveryRowPastARunOfUnreadablePhotos()
{
    constexpr int kPhotos = 30;
    QStringList listPath;
    for (int n = 1; n <= kPhotos; ++n) {
        const QString sPath = m_pDir->filePath(QStringLiteral("p%1.png").arg(n, 2, 10, QLatin1Char('0')));
        QByteArray bytes = PhotoBytes(n, Params());
        if (n >= 16 && n <= 20)
            bytes.replace(QByteArray(ThermalPhotoFile::kItemJsonMarker), QByteArray());
        QVERIFY(WriteFile(sPath, bytes));
        listPath << sPath;
    }
    Import(listPath);
    WaitForPhoto(QStringLiteral("p30.png"));
    ClickPhoto(kPhotos - 1);
    QListWidget* pList = m_pPage->PhotoList().pList;
    QVERIFY(!m_pPage->PhotoList().mapFile.first().tileBuilt);

    const QString sUnreadable = QStringLiteral("图片加载失败");
    QStringList listReached;
    QStringList listExpected;
    for (int n = kPhotos - 1; n >= 1; --n)
        listExpected << (n >= 16 && n <= 20 ? QStringLiteral("told") : QStringLiteral("p%1").arg(n, 2, 10, QLatin1Char('0')));
    for (int nKey = 0; nKey < kPhotos; ++nKey) {
        m_pPage->GetToastTip()->setTipMessage(QString(), ToastTip::PlainTip);
        const QString sBefore = m_pPage->CurrentPhotoFile().name;
        QTest::keyClick(pList, Qt::Key_Up);
        QTRY_VERIFY_WITH_TIMEOUT(m_pPage->CurrentPhotoFile().name != sBefore || NoticeText(*m_pPage) == sUnreadable
                                     || nKey == kPhotos - 1,
                                 kWaitMs);
        if (NoticeText(*m_pPage) == sUnreadable) {
            // Told, and the mark stays on the photo shown.
            QCOMPARE(m_pPage->CurrentPhotoFile().name, sBefore);
            QCOMPARE(pList->currentRow(), m_pPage->PhotoList().nCurRow);
            listReached << QStringLiteral("told");
        } else if (m_pPage->CurrentPhotoFile().name != sBefore) {
            listReached << QFileInfo(m_pPage->CurrentPhotoFile().name).completeBaseName();
            QCOMPARE(pList->currentRow(), pList->row(m_pPage->CurrentPhotoFile().item));
        }
    }
    QCOMPARE(listReached, listExpected);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("p01.png"));
    QCOMPARE(pList->currentRow(), 0);
}

void OfflinePageTest::unreadablePhotoIsLogged()
{
    QStringList listPath = WritePhotos(2, QStringLiteral("g"));
    QVERIFY(WriteFile(listPath.at(0), QByteArray("not a photo")));
    Import(listPath);
    WaitForPhoto(QStringLiteral("g001.png"));
    const LogCapture log;
    QListWidget* pList = m_pPage->PhotoList().pList;
    emit pList->itemClicked(pList->item(0));
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片加载失败"));
    const QString sPath = m_pPage->PhotoList().mapFile.value(0).path;
    QVERIFY2(log.Texts().contains(QStringLiteral("photo cannot be read: %1").arg(sPath)),
             qPrintable(log.Texts().join('\n')));
}

// ---- Removing and renaming --------------------------------------------------------------------------------------

// Whatever comes to stand at a listed file's name that is no plain file (a pipe, a device, a folder) is told and
// passed over at once: clicking its row, or saving the photo shown, never waits on it.
void OfflinePageTest::whatIsNoPlainFileIsToldAndPassedOver_data()
{
    QTest::addColumn<QString>("sAction");
    QTest::addColumn<int>("eKind");
    QTest::addColumn<QString>("sNotice");
    const struct {
        const char* action;
        const char* notice;
    } actions[] = {{"click a photo", "图片加载失败"}, {"turn and save", "图片保存失败"}, {"click a video", "视频加载失败"}};
    for (const auto& action : actions) {
        for (int eKind : {PlantedThing::Pipe, PlantedThing::LinkToDevice, PlantedThing::LinkToPipe, PlantedThing::Folder})
            QTest::addRow("%s, %s", action.action, PlantedThing::Name(PlantedThing::Kind(eKind)))
                << QString::fromLatin1(action.action) << eKind << QString::fromUtf8(action.notice);
    }
}

void OfflinePageTest::whatIsNoPlainFileIsToldAndPassedOver()
{
    QFETCH(QString, sAction);
    QFETCH(int, eKind);
    QFETCH(QString, sNotice);
    const bool bVideo = sAction == QLatin1String("click a video");
    QStringList listPath;
    if (bVideo) {
        for (const char* name : {"a.mp4", "b.mp4"}) {
            listPath << m_pDir->filePath(QLatin1String(name));
            QVERIFY(VideoFixtures::WriteMp4(listPath.last(), QVector<QImage>(5, Picture(1))));
        }
    } else {
        listPath = WritePhotos(2, QStringLiteral("n"));
    }
    Import(listPath);
    const QString sShown = QFileInfo(listPath.last()).fileName();
    if (bVideo)
        QTRY_COMPARE_WITH_TIMEOUT(m_pPage->CurrentVideoFile().name, sShown, kWaitMs);
    else
        WaitForPhoto(sShown);

    // The shown photo is saved; the other file is clicked.
    const QString sPlanted = sAction == QLatin1String("turn and save") ? listPath.last() : listPath.first();
    const PlantedThing planted(PlantedThing::Kind(eKind), sPlanted);
    QVERIFY(planted.IsPlanted());
    if (sAction == QLatin1String("turn and save")) {
        m_pPage->slot_btnOfflineTurn();
        m_pPage->slot_btnOfflineSave();
    } else {
        QListWidget* pList = bVideo ? m_pPage->VideoList().pList : m_pPage->PhotoList().pList;
        pList->setCurrentRow(0);
        emit pList->itemClicked(pList->item(0));
    }
    QVERIFY2(!planted.WasWaitedOn(), "the page waited on the pipe");
    QCOMPARE(NoticeText(*m_pPage), sNotice);
    // A photo passed over leaves the page showing what it showed.
    if (!bVideo)
        QCOMPARE(m_pPage->CurrentPhotoFile().name, sShown);
}

void OfflinePageTest::deleteButtonRemovesEntries()
{
    Import(WritePhotos(3, QStringLiteral("d")));
    WaitForPhoto(QStringLiteral("d002.png"));
    QListWidget* pList = m_pPage->PhotoList().pList;
    auto* pDelete = m_pPage->findChild<QPushButton*>("btnDeleteFileItem");
    pList->setCurrentRow(1);
    pDelete->click();
    QCOMPARE(pList->count(), 2);
    QCOMPARE(m_pPage->PhotoList().mapFile.size(), 2);
    QVERIFY(!m_pPage->PhotoList().mapFile.contains(1));
    // The row that became current is loaded.
    const QString sCurrent = m_pPage->CurrentPhotoFile().name;
    QVERIFY(sCurrent == QStringLiteral("d000.png") || sCurrent == QStringLiteral("d002.png"));
    QCOMPARE(m_pPage->PhotoList().nCurRow, pList->currentRow());
    pDelete->click();
    pDelete->click();
    QCOMPARE(pList->count(), 0);
    QCOMPARE(m_pPage->PhotoList().nCurRow, -1);
    QCOMPARE(m_pPage->findChild<QStackedWidget*>("stackedWidgetFileByOffine")->currentIndex(), 2);
    QCOMPARE(m_pPage->findChild<QStackedWidget*>("stackedWidgetOfflineAnalysis")->currentIndex(), 0);
    QVERIFY(pDelete->isHidden());
    // Keys never fall: a new import continues the numbering.
    Import(WritePhotos(1, QStringLiteral("e")));
    WaitForPhoto(QStringLiteral("e000.png"));
    QCOMPARE(m_pPage->PhotoList().mapFile.firstKey(), 3);
}

void OfflinePageTest::libraryDeleteOfUntiledEntry()
{
    const QStringList listPath = WritePhotos(15, QStringLiteral("u"));
    Import(listPath);
    WaitForPhoto(QStringLiteral("u014.png"));
    QVERIFY(!m_pPage->PhotoList().mapFile.value(0).tileBuilt);
    m_pPage->slot_resetAnalysisFileByDelete({listPath.first()});
    QCOMPARE(m_pPage->PhotoList().pList->count(), 14);
    QCOMPARE(m_pPage->PhotoList().nFileCount, 14);
    QCOMPARE(m_pPage->PhotoList().mapFile.size(), 14);
    // A file the page does not list changes nothing.
    m_pPage->slot_resetAnalysisFileByDelete({m_pDir->filePath("other.png")});
    QCOMPARE(m_pPage->PhotoList().pList->count(), 14);
}

void OfflinePageTest::libraryDeleteOfAnotherFileKeepsTheShownWork()
{
    const QStringList listPath = WritePhotos(3, QStringLiteral("w"));
    Import(listPath);
    WaitForPhoto(QStringLiteral("w002.png"));
    // A shape drawn on the photo shown and not saved.
    QCameraGraphicsView* pView = m_pPage->GetVideoView()->GetCameraGraphicsView();
    pView->AddPointItem(1, QPointF(40, 50), true);
    QCOMPARE(pView->GetItemJson().size(), 1);

    // Another file goes: the photo shown stays as it is, with its shape and its mark.
    m_pPage->slot_resetAnalysisFileByDelete({listPath.at(0)});
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("w002.png"));
    QCOMPARE(pView->GetItemJson().size(), 1);
    QCOMPARE(m_pPage->PhotoList().pList->currentRow(), 1);
    QCOMPARE(m_pPage->PhotoList().nCurRow, 1);

    // The photo shown itself goes: the row that takes its place is loaded.
    m_pPage->slot_resetAnalysisFileByDelete({listPath.at(2)});
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("w001.png"));
    QCOMPARE(pView->GetItemJson().size(), 0);
    QCOMPARE(m_pPage->PhotoList().pList->currentRow(), 0);
}

void OfflinePageTest::libraryDeleteOfShownPhoto()
{
    const QStringList listPath = WritePhotos(2, QStringLiteral("x"));
    Import(listPath);
    WaitForPhoto(QStringLiteral("x001.png"));
    m_pPage->slot_resetAnalysisFileByDelete({listPath.at(1)});
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("x000.png"));
    m_pPage->slot_resetAnalysisFileByDelete({listPath.at(0)});
    QCOMPARE(m_pPage->PhotoList().pList->count(), 0);
    QVERIFY(m_pPage->CurrentPhotoFile().path.isEmpty());
    // With nothing loaded an in-place save writes nothing and says so.
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存失败"));
}

void OfflinePageTest::renameKeepsPlaceAndSaveFollows()
{
    const QStringList listPath = WritePhotos(3, QStringLiteral("n"));
    Import(listPath);
    WaitForPhoto(QStringLiteral("n002.png"));
    const QString sNew = m_pDir->filePath("renamed.png");
    QVERIFY(QFile::rename(listPath.at(2), sNew));
    m_pPage->slot_resetAnalysisFileByReName(sNew, QStringLiteral("renamed.png"), listPath.at(2),
                                            QStringLiteral("n002.png"));
    const OfflineFileRecord record = m_pPage->PhotoList().mapFile.value(2);
    QCOMPARE(record.name, QStringLiteral("renamed.png"));
    QCOMPARE(record.path, QDir::toNativeSeparators(sNew));
    QCOMPARE(m_pPage->PhotoList().pList->row(record.item), 2);
    QCOMPARE(m_pPage->CurrentPhotoFile().path, QDir::toNativeSeparators(sNew));

    // A second rename of the same file is still recognised.
    const QString sNewer = m_pDir->filePath("renamed-again.png");
    QVERIFY(QFile::rename(sNew, sNewer));
    m_pPage->slot_resetAnalysisFileByReName(sNewer, QStringLiteral("renamed-again.png"), sNew,
                                            QStringLiteral("renamed.png"));
    QCOMPARE(m_pPage->PhotoList().mapFile.value(2).name, QStringLiteral("renamed-again.png"));

    QSignalSpy spyRefresh(m_pPage, &QOfflineAnalysisWidget::signal_refreshDocument);
    m_pPage->slot_btnOfflineTurn();
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    QVERIFY(!QFile::exists(listPath.at(2)));
    QVERIFY(!QFile::exists(sNew));
    QCOMPARE(spyRefresh.size(), 1);
    QCOMPARE(spyRefresh.first().first().toString(), QDir::toNativeSeparators(sNewer));
    // The saved photo carries the turn.
    QCOMPARE(StoredTurn(sNewer), 1);
}

// A video whose name holds ".PNG" in capitals (no photo's name: the library lists it as a video): the library's
// notices of its rename and its deletion reach its entry in the video list.
void OfflinePageTest::noticesOfAVideoWithPngInCapitals()
{
    const QString sVideo = m_pDir->filePath(QStringLiteral("clip.PNG.mp4"));
    QVERIFY(WriteFile(sVideo, QByteArray("a video")));
    Import({sVideo});
    QTRY_COMPARE_WITH_TIMEOUT(m_pPage->CurrentVideoFile().name, QStringLiteral("clip.PNG.mp4"), kWaitMs);
    const QString sNew = m_pDir->filePath(QStringLiteral("renamed.mp4"));
    QVERIFY(QFile::rename(sVideo, sNew));
    m_pPage->slot_resetAnalysisFileByReName(sNew, QStringLiteral("renamed.mp4"), sVideo,
                                            QStringLiteral("clip.PNG.mp4"));
    QCOMPARE(m_pPage->CurrentVideoFile().name, QStringLiteral("renamed.mp4"));
    QCOMPARE(m_pPage->VideoList().mapFile.first().name, QStringLiteral("renamed.mp4"));
    // Deleted under a name of the same kind.
    const QString sOther = m_pDir->filePath(QStringLiteral("other.PNG.mp4"));
    QVERIFY(WriteFile(sOther, QByteArray("another video")));
    Import({sOther});
    QTRY_COMPARE_WITH_TIMEOUT(m_pPage->VideoList().pList->count(), 2, kWaitMs);
    m_pPage->slot_resetAnalysisFileByDelete({sOther});
    QCOMPARE(m_pPage->VideoList().pList->count(), 1);
}

// ---- Turning, mirroring, comparison, band -------------------------------------------------------------------------

void OfflinePageTest::turnAndMirror()
{
    Import(WritePhotos(1, QStringLiteral("t")));
    WaitForPhoto(QStringLiteral("t000.png"));
    QCameraGraphicsView* pView = m_pPage->GetVideoView()->GetCameraGraphicsView();
    for (int n = 1; n <= 4; ++n) {
        m_pPage->slot_btnOfflineTurn();
        QCOMPARE(m_pPage->PhotoSave().photo_rotate, n % 4);
        QCOMPARE(m_pPage->PhotoAngle(), (n % 4) * 90);
        QCOMPARE(pView->GetRotate(), n % 4);
    }
    m_pPage->slot_btnOfflineMirrorHorizontal();
    QCOMPARE(m_pPage->PhotoSave().photo_mirror, 1);
    // One mirroring reverses the turn.
    m_pPage->slot_btnOfflineTurn();
    QCOMPARE(m_pPage->PhotoSave().photo_rotate, 3);
    QCOMPARE(m_pPage->PhotoAngle(), 270);
    m_pPage->slot_btnOfflineMirrorVertically();
    QCOMPARE(m_pPage->PhotoSave().photo_mirror, 3);
    QCOMPARE(pView->GetMirror(), 3);
    m_pPage->slot_btnOfflineMirrorHorizontal();
    QCOMPARE(m_pPage->PhotoSave().photo_mirror, 2);
}

// A point drawn with the tool shows its name label on screen, and once every shape is deleted through the temperature
// list nothing of it stays there: the screen is what a repaint of the whole view gives, after each step.
void OfflinePageTest::deletedShapesLeaveNothingOnScreen()
{
    Import(WritePhotos(1, QStringLiteral("n")));
    WaitForPhoto(QStringLiteral("n000.png"));
    QCameraGraphicsView* pView = m_pPage->GetVideoView()->GetCameraGraphicsView();
    // What the view shows on screen (the notices, which fade, lie elsewhere).
    const auto fnOnScreen = [this, pView] {
        QCoreApplication::processEvents();
        const QRect area(pView->viewport()->mapTo(m_pPage, QPoint(0, 0)), pView->viewport()->size());
        return m_pPage->screen()->grabWindow(m_pPage->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    };
    const auto fnRepainted = [&] {
        pView->viewport()->repaint();
        return fnOnScreen();
    };
    const QImage withoutShapes = fnRepainted();

    m_pPage->slot_btnOfflinePoint();
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pView->mapFromScene(QPointF(100, 150)));
    QTRY_VERIFY_WITH_TIMEOUT(!ShownReadings(*m_pPage, {QStringLiteral("P1")}).isEmpty(), kWaitMs);
    const QImage withPoint = fnOnScreen();
    QVERIFY(withPoint != withoutShapes);
    QVERIFY(withPoint == fnRepainted());

    QTempValueWidget* pList = m_pPage->GetTempValueWidget();
    QTest::mouseClick(pList->findChild<QLabel*>(QStringLiteral("labelTempValueAllItemStatus")), Qt::LeftButton);
    QTest::mouseClick(m_pPage->findChild<QPushButton*>(QStringLiteral("btnDeleteTVItemByOffine")), Qt::LeftButton);
    QCOMPARE(pView->GetItemJson().size(), 0);
    QVERIFY(fnOnScreen() == withoutShapes);
    QVERIFY(fnRepainted() == withoutShapes);
}

void OfflinePageTest::codesOutsideRangeReadAsZero()
{
    PhotoParamInfo info = Params();
    info.photo_rotate = 7;
    info.photo_mirror = 9;
    Import(WritePhotos(1, QStringLiteral("c"), info));
    WaitForPhoto(QStringLiteral("c000.png"));
    QCOMPARE(m_pPage->PhotoSave().photo_rotate, 0);
    QCOMPARE(m_pPage->PhotoSave().photo_mirror, 0);
    QCOMPARE(m_pPage->PhotoAngle(), 0);
    m_pPage->slot_btnOfflineTurn();
    QCOMPARE(m_pPage->PhotoSave().photo_rotate, 1);
}

void OfflinePageTest::photoFromOutsideReadsAsItsPictureShows_data()
{
    QTest::addColumn<QByteArray>("sOverride");
    QTest::addColumn<QString>("sNotice");
    const auto values = [](const char* names) {
        return QStringLiteral("图片的以下测温参数超出范围，已改用默认值：") + QString::fromUtf8(names);
    };
    QTest::newRow("rotation 7") << QByteArray(R"({"photo_rotate": 7})") << values("旋转角度");
    QTest::newRow("rotation -2, mirror 5") << QByteArray(R"({"photo_rotate": -2, "photo_mirror": 5})")
                                           << values("旋转角度、镜像方式");
    QTest::newRow("emissivity 0, distance -100, ambient 1e30")
        << QByteArray(R"({"correct_ems": 0, "correct_dist": -100, "correct_ta": 1e30})")
        << values("距离、发射率、环境温度");
    QTest::newRow("emissivity -1, distance 1e9") << QByteArray(R"({"correct_ems": -1, "correct_dist": 1e9})")
                                                 << values("距离、发射率");
    // Not JSON: the rest of the text is read as it stands, the model too.
    QTest::newRow("emissivity NaN, ambient 1e999")
        << QByteArray(R"({"correct_ems": NaN, "correct_ta": 1e999, "correct_dist": -Infinity})")
        << values("距离、发射率、环境温度");
    QTest::newRow("emissivity 1e-999") << QByteArray(R"({"correct_ems": 1e-999})") << values("发射率");
    QTest::newRow("zoom 1,000,000") << QByteArray(R"({"multiple": 1000000})") << values("缩放倍数");
    QTest::newRow("zoom 1e999") << QByteArray(R"({"multiple": 1e999})") << values("缩放倍数");
    QTest::newRow("unknown model") << QByteArray(R"({"device_type": "Foo"})")
                                   << QStringLiteral("图片的相机型号“Foo”未知，已按 VX310 读取");
    QTest::newRow("no model") << QByteArray(R"({"device_type": null})")
                              << QStringLiteral("图片未记录相机型号，已按 VX310 读取");
    QTest::newRow("unknown model, zoom 0") << QByteArray(R"({"device_type": "Foo", "multiple": 0})")
                                           << QStringLiteral("图片的相机型号“Foo”未知，已按 VX310 读取。") +
                                                  values("缩放倍数");
}

// A photo whose rotation code the picture takes as unturned is measured unturned too; correction values and a zoom
// outside what the program can use are replaced by the defaults, a model in no row is read as the stand-in, and
// the user is told. Either way its shapes read as those of the same photo with the reference parameters (a
// VX310's), and a save keeps what the file said.
void OfflinePageTest::photoFromOutsideReadsAsItsPictureShows()
{
    QFETCH(QByteArray, sOverride);
    QFETCH(QString, sNotice);
    const QString sShapes = R"([{"type": "P", "id": 1, "x": 40, "y": 50},
                                {"type": "R", "id": 1, "x": 100, "y": 60, "w": 80, "h": 120}])";
    const QStringList listNames = {QStringLiteral("P1"), QStringLiteral("R1")};
    const QStringList listPath = {m_pDir->filePath("reference.png"), m_pDir->filePath("outside.png")};
    QVERIFY(WriteFile(listPath.at(0), PhotoBytesWith("{}", sShapes)));
    QVERIFY(WriteFile(listPath.at(1), PhotoBytesWith(sOverride, sShapes)));
    Import(listPath);
    WaitForPhoto(QStringLiteral("outside.png"));
    QCOMPARE(NoticeText(*m_pPage), sNotice);
    QCOMPARE(m_pPage->GetVideoView()->GetCameraGraphicsView()->GetRotate(), 0);
    QMap<QString, QStringList> mapOutside;
    QTRY_VERIFY_WITH_TIMEOUT(!(mapOutside = ShownReadings(*m_pPage, listNames)).isEmpty(), kWaitMs);
    ClickPhoto(0);
    WaitForPhoto(QStringLiteral("reference.png"));
    QMap<QString, QStringList> mapReference;
    QTRY_VERIFY_WITH_TIMEOUT(!(mapReference = ShownReadings(*m_pPage, listNames)).isEmpty(), kWaitMs);
    QCOMPARE(mapOutside, mapReference);

    ClickPhoto(1);
    WaitForPhoto(QStringLiteral("outside.png"));
    PhotoParamCheck::ReplacedValues replacedBefore;
    const PhotoParamInfo before = FileParams(listPath.at(1), &replacedBefore);
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    PhotoParamCheck::ReplacedValues replacedAfter;
    const PhotoParamInfo after = FileParams(listPath.at(1), &replacedAfter);
    QCOMPARE(after.photo_rotate, before.photo_rotate);
    QCOMPARE(after.photo_mirror, before.photo_mirror);
    QCOMPARE(after.multiple, before.multiple);
    QCOMPARE(after.correct_ems, before.correct_ems);
    QCOMPARE(after.correct_dist, before.correct_dist);
    QCOMPARE(after.correct_ta, before.correct_ta);
    QCOMPARE(after.device_type, before.device_type);
    QCOMPARE(replacedAfter, replacedBefore);
}

// A number too small or too large for a double, or none at all, in any one parameter costs nothing else of the
// parameters: the photo is read as its model, and a save keeps the model and what the file said.
void OfflinePageTest::modelSurvivesABadNumber_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    using namespace ThermalPhotoFile::Key;
    for (const char* key : {Multiple, ColorizeId, PhotoRotate, PhotoMirror, IsUseRuler, MaxTempRuler, MinTempRuler,
                            TempUnitIdRuler, Gain, CorrectDist, CorrectEms, CorrectTa}) {
        QTest::addRow("%s underflowing", key) << QByteArray(key) << QByteArray("1e-999");
        QTest::addRow("%s overflowing", key) << QByteArray(key) << QByteArray("-1e999");
        QTest::addRow("%s missing", key) << QByteArray(key) << QByteArray();
    }
}

void OfflinePageTest::modelSurvivesABadNumber()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    using namespace ThermalPhotoFile;
    QByteArray dataJson = DataJsonText(Params(QStringLiteral("VX320C Duo")), false);
    const QRegularExpression line(QStringLiteral("\"%1\": [^,\n]*").arg(QString::fromLatin1(key)));
    dataJson = QString::fromUtf8(dataJson).replace(line, QStringLiteral("\"%1\": %2").arg(key, value)).toUtf8();
    const QImage source = Picture(2);
    const QString sPath = m_pDir->filePath("duo.png");
    QVERIFY(WriteFile(sPath, BuildPhotoBytes(EncodePicture(source.scaled(120, 160), "PNG"), EncodePicture(source, "PNG"),
                                             QStringLiteral("[]"), dataJson, PatternPlane(2))));
    Import({sPath});
    WaitForPhoto(QStringLiteral("duo.png"));
    QCOMPARE(m_pPage->GetVideoView()->GetCameraGraphicsView()->GetDeviceType(), int(PublicDefsData::VX320CDuo));
    QVERIFY2(!(m_pPage->GetVideoView()->GetPhotoFindings().replaced & PhotoParamCheck::Model), dataJson.constData());

    m_pPage->slot_btnOfflineSave();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    QFile saved(sPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const int nFirst = bytes.indexOf(kDataJsonMarker) + kMarkerSize;
    const QByteArray written = bytes.mid(nFirst, bytes.lastIndexOf(kDataJsonMarker) - nFirst);
    QVERIFY2(written.contains("\"device_type\": \"VX320C Duo\""), written.constData());
    // What the view does not change is written back as the file said it.
    const QList<QByteArray> keptKeys = {Key::Multiple, Key::ColorizeId, Key::Gain, Key::CorrectDist, Key::CorrectEms,
                                        Key::CorrectTa};
    if (!value.isEmpty() && keptKeys.contains(key))
        QVERIFY2(written.contains("\"" + key + "\": " + value), written.constData());
    PhotoContent again;
    QCOMPARE(ReadPhotoFile(sPath, ReadMode::Display, PhotoParamInfo(), again), ReadError::None);
    QCOMPARE(again.device.eDeviceType, int(PublicDefsData::VX320CDuo));
}

// A photo whose model is in no row reads the same after a photo of a portrait model as after a VX310's: as the
// stand-in model, a VX310, tells the user so, and is corrected as such.
void OfflinePageTest::unknownModelReadsTheSameAfterAnyPhoto()
{
    const QString sShapes = R"([{"type": "P", "id": 1, "x": 40, "y": 50},
                                {"type": "R", "id": 1, "x": 100, "y": 60, "w": 80, "h": 120}])";
    const QStringList listNames = {QStringLiteral("P1"), QStringLiteral("R1")};
    const QStringList listPath = {m_pDir->filePath("vx340.png"), m_pDir->filePath("vx310.png"),
                                  m_pDir->filePath("foo.png")};
    QVERIFY(WriteFile(listPath.at(0), PhotoBytesWith(R"({"device_type": "VX340"})", sShapes)));
    QVERIFY(WriteFile(listPath.at(1), PhotoBytesWith("{}", sShapes)));
    QVERIFY(WriteFile(listPath.at(2), PhotoBytesWith(R"({"device_type": "Foo"})", sShapes)));
    Import(listPath);
    WaitForPhoto(QStringLiteral("foo.png"));
    QList<QMap<QString, QStringList>> listReadings;
    for (int nBefore : {0, 1}) {
        ClickPhoto(nBefore);
        WaitForPhoto(QFileInfo(listPath.at(nBefore)).fileName());
        QTRY_VERIFY_WITH_TIMEOUT(!ShownReadings(*m_pPage, listNames).isEmpty(), kWaitMs);
        ClickPhoto(2);
        WaitForPhoto(QStringLiteral("foo.png"));
        QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片的相机型号“Foo”未知，已按 VX310 读取"));
        QMap<QString, QStringList> mapReadings;
        QTRY_VERIFY_WITH_TIMEOUT(!(mapReadings = ShownReadings(*m_pPage, listNames)).isEmpty(), kWaitMs);
        listReadings << mapReadings;
    }
    QCOMPARE(listReadings.at(0), listReadings.at(1));
    ClickPhoto(1);
    WaitForPhoto(QStringLiteral("vx310.png"));
    QMap<QString, QStringList> mapVx310;
    QTRY_VERIFY_WITH_TIMEOUT(!(mapVx310 = ShownReadings(*m_pPage, listNames)).isEmpty(), kWaitMs);
    QCOMPARE(listReadings.at(0), mapVx310);
}

void OfflinePageTest::shapesKeepTheirOrderAndNames_data()
{
    QTest::addColumn<QString>("sShapes");
    QTest::addColumn<QString>("sSteps");
    QTest::addColumn<QStringList>("listNames");
    const auto points = [](std::initializer_list<int> ids) {
        QStringList listShapes;
        for (int nId : ids)
            listShapes << QStringLiteral(R"({"type": "P", "id": %1, "x": %2, "y": %2})").arg(nId).arg(nId * 10);
        return listShapes;
    };
    const QString sRect = QStringLiteral(R"({"type": "R", "id": 1, "x": 150, "y": 150, "w": 60, "h": 40})");
    const auto text = [](const QStringList& listShapes) { return "[" + listShapes.join(",") + "]"; };
    // Older photos list each kind newest first.
    QTest::newRow("points of an older photo") << text(points({3, 2, 1})) << QString()
                                              << QStringList{"P1", "P2", "P3"};
    QTest::newRow("kinds as entered") << text(QStringList{sRect} + points({1, 2, 3})) << QString()
                                      << QStringList{"R1", "P1", "P2", "P3"};
    QTest::newRow("nine points: the first three stay")
        << text(points({1, 2, 3, 4, 5, 6, 7, 8, 9})) << QString() << QStringList{"P1", "P2", "P3"};
    QTest::newRow("a point clicked, then a line drawn")
        << text(points({1, 2, 3})) << QStringLiteral("click P1, draw a line") << QStringList{"P1", "P2", "P3", "L1"};
    QTest::newRow("a point moved") << text(QStringList{sRect} + points({1, 2})) << QStringLiteral("move P1")
                                   << QStringList{"R1", "P1", "P2"};
}

// Shapes come back from a save in the order the temperature list showed them and under the same names, so the CSV
// (which takes the list's rows by name) names the same shapes; each point keeps its own place.
void OfflinePageTest::shapesKeepTheirOrderAndNames()
{
    QFETCH(QString, sShapes);
    QFETCH(QString, sSteps);
    QFETCH(QStringList, listNames);
    const QStringList listPath = {m_pDir->filePath("points.png"), m_pDir->filePath("other.png")};
    QVERIFY(WriteFile(listPath.at(0), PhotoBytesWith("{}", sShapes)));
    QVERIFY(WriteFile(listPath.at(1), PhotoBytesWith("{}", "[]")));
    Import(listPath);
    WaitForPhoto(QStringLiteral("other.png"));
    ClickPhoto(0);
    WaitForPhoto(QStringLiteral("points.png"));
    QCameraGraphicsView* pView = m_pPage->GetVideoView()->GetCameraGraphicsView();
    const auto viewPos = [pView](QPointF ptScene) { return pView->mapFromScene(ptScene); };
    if (sSteps.contains(QLatin1String("click P1"))) {
        m_pPage->slot_btnOfflineMove();
        LiveViewMouse::Drag(pView, viewPos(QPointF(10, 10)), viewPos(QPointF(10, 10)));
    }
    if (sSteps.contains(QLatin1String("draw a line"))) {
        m_pPage->slot_btnOfflineLine();
        LiveViewMouse::Drag(pView, viewPos(QPointF(100, 300)), viewPos(QPointF(200, 320)));
    }
    if (sSteps.contains(QLatin1String("move P1"))) {
        m_pPage->slot_btnOfflineMove();
        LiveViewMouse::Drag(pView, viewPos(QPointF(10, 10)), viewPos(QPointF(60, 80)));
    }
    // The CSV takes the list's rows in name order.
    QStringList listByName = listNames;
    listByName.sort();
    const QStringList listOrder = listNames + QStringList{"|"} + listByName;
    QTRY_COMPARE_WITH_TIMEOUT(RowNames(*m_pPage), listOrder, kWaitMs);
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    ClickPhoto(1);
    WaitForPhoto(QStringLiteral("other.png"));
    ClickPhoto(0);
    WaitForPhoto(QStringLiteral("points.png"));
    QTRY_COMPARE_WITH_TIMEOUT(RowNames(*m_pPage), listOrder, kWaitMs);
    // A point not moved is where it was drawn: Pn at (10n, 10n).
    for (const QJsonValue& value : pView->GetItemJson()) {
        const QJsonObject shape = value.toObject();
        if (shape.value("type").toString() == QLatin1String("P") && !sSteps.contains(QLatin1String("move")))
            QCOMPARE(shape.value("x").toDouble(), shape.value("id").toInt() * 10.0);
    }
}

void OfflinePageTest::bandSavedAfterUnitChangeReopensTheSame_data()
{
    QTest::addColumn<int>("nFileUnit");
    QTest::addColumn<int>("nPageUnit");
    QTest::addColumn<int>("nNewUnit");
    QTest::newRow("Celsius file, to Fahrenheit") << 0 << 0 << 2;
    QTest::newRow("Fahrenheit on the page, to Celsius") << 0 << 2 << 0;
    QTest::newRow("kelvin file, Celsius to kelvin") << 1 << 0 << 1;
}

// A band of 21.5-26.3 C read from a photo stays that band when the unit changes: a turn after the change keeps it,
// and a save writes its limits in the unit it names, so the photo reopens with the same band.
void OfflinePageTest::bandSavedAfterUnitChangeReopensTheSame()
{
    QFETCH(int, nFileUnit);
    QFETCH(int, nPageUnit);
    QFETCH(int, nNewUnit);
    const float fMax = PhotoPicture::ConvertTempUnit(0, nFileUnit, 26.3f);
    const float fMin = PhotoPicture::ConvertTempUnit(0, nFileUnit, 21.5f);
    const QString sPath = m_pDir->filePath("band.png");
    QVERIFY(WriteFile(sPath, PhotoBytesWith(QStringLiteral(R"({"isuse_ruler": true, "maxtemp_ruler": %1,
                                                               "mintemp_ruler": %2, "tempunit_id_ruler": %3})")
                                                .arg(double(fMax), 0, 'g', 9)
                                                .arg(double(fMin), 0, 'g', 9)
                                                .arg(nFileUnit)
                                                .toUtf8(),
                                            "[]")));
    g_nTemperatureUnitId = nPageUnit;
    Import({sPath});
    WaitForPhoto(QStringLiteral("band.png"));
    const auto celsius = [](float fValue, int nUnit) { return PhotoPicture::ConvertTempUnit(nUnit, 0, fValue); };
    QTRY_VERIFY_WITH_TIMEOUT(m_pPage->PhotoSave().isuse_ruler, kWaitMs);
    QVERIFY(qAbs(celsius(m_pPage->PhotoSave().maxtemp_ruler, nPageUnit) - 26.3f) < 0.01f);

    g_nTemperatureUnitId = nNewUnit;
    m_pPage->slot_resetTemperatureUnit(nNewUnit);
    m_pPage->slot_btnOfflineTurn();
    QVERIFY(qAbs(celsius(m_pPage->PhotoSave().maxtemp_ruler, nNewUnit) - 26.3f) < 0.01f);
    QVERIFY(qAbs(celsius(m_pPage->PhotoSave().mintemp_ruler, nNewUnit) - 21.5f) < 0.01f);
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));

    const PhotoParamInfo stored = FileParams(sPath);
    QVERIFY(stored.isuse_ruler);
    QCOMPARE(stored.tempunit_id_ruler, nNewUnit);
    QVERIFY2(qAbs(celsius(stored.maxtemp_ruler, nNewUnit) - 26.3f) < 0.01f, qPrintable(QString::number(stored.maxtemp_ruler)));
    QVERIFY2(qAbs(celsius(stored.mintemp_ruler, nNewUnit) - 21.5f) < 0.01f, qPrintable(QString::number(stored.mintemp_ruler)));
}

// A rectangle of a photo that covers no cell of the plane shows no reading and no hottest or coldest mark.
void OfflinePageTest::shapeOverNoCellShowsNoReading()
{
    const QString sPath = m_pDir->filePath("sliver.png");
    QVERIFY(WriteFile(sPath, PhotoBytesWith("{}", R"([{"type": "P", "id": 1, "x": 40, "y": 50},
                                                  {"type": "R", "id": 1, "x": 10.2, "y": 20, "w": 0.6, "h": 60}])")));
    Import({sPath});
    WaitForPhoto(QStringLiteral("sliver.png"));
    QMap<QString, QStringList> mapReadings;
    QTRY_VERIFY_WITH_TIMEOUT(!(mapReadings = ShownReadings(*m_pPage, {QStringLiteral("P1"), QStringLiteral("R1")}))
                                  .isEmpty(),
                             kWaitMs);
    QCOMPARE(mapReadings.value(QStringLiteral("R1")), (QStringList{QString(), QString(), QString()}));
    QStringList listShownTexts;
    for (QGraphicsItem* pItem : m_pPage->GetVideoView()->GetCameraGraphicsView()->GetScene()->items()) {
        if (auto* pText = dynamic_cast<QGraphicsTextItem*>(pItem); pText && pText->isVisible())
            listShownTexts << pText->toPlainText();
    }
    QCOMPARE(listShownTexts, QStringList{mapReadings.value(QStringLiteral("P1")).value(1)});
}

void OfflinePageTest::comparisonStates()
{
    const QStringList listPath = WritePhotos(2, QStringLiteral("m"));
    Import({listPath.at(0)});
    WaitForPhoto(QStringLiteral("m000.png"));
    QSignalSpy spySelect(m_pPage, &QOfflineAnalysisWidget::signal_setSelectPhoto);
    m_pPage->slot_btnOfflineContrast(true);
    QVERIFY(m_pPage->IsContrastOpen());
    QCOMPARE(m_pPage->GetContrastView()->GetStackedWidget()->currentIndex(), 0);
    // Open but empty: only the main photo turns.
    m_pPage->slot_btnOfflineTurn();
    QCOMPARE(m_pPage->PhotoSave().photo_rotate, 1);
    QCOMPARE(m_pPage->ContrastSave().photo_rotate, 0);

    // The pane asks for a photo; the library's next hand-over goes to the comparison, not the lists.
    emit m_pPage->GetContrastView()->signal_setSelectPhoto();
    QCOMPARE(spySelect.size(), 1);
    Import({listPath.at(1)});
    QVERIFY(m_pPage->IsContrastLoaded());
    QCOMPARE(m_pPage->PhotoList().pList->count(), 1);
    QVERIFY(m_pPage->GetContrastTempValueWidget()->isVisibleTo(m_pPage));
    QCOMPARE(m_pPage->GetContrastTempValueWidget()->GetTitle(), QStringLiteral("区域温度 ℃(m001.png)"));
    m_pPage->slot_btnOfflineTurn();
    QCOMPARE(m_pPage->PhotoSave().photo_rotate, 2);
    QCOMPARE(m_pPage->ContrastSave().photo_rotate, 1);
    QCOMPARE(m_pPage->ContrastAngle(), 90);

    QSignalSpy spyClose(m_pPage, &QOfflineAnalysisWidget::signal_closeVideoView);
    emit m_pPage->GetContrastView()->signal_closeVideoView();
    QVERIFY(!m_pPage->IsContrastOpen());
    QVERIFY(!m_pPage->IsContrastLoaded());
    QCOMPARE(spyClose.size(), 1);
    QVERIFY(m_pPage->GetContrastView()->parent() == nullptr);
}

void OfflinePageTest::bandFromRuler()
{
    Import(WritePhotos(1, QStringLiteral("b")));
    WaitForPhoto(QStringLiteral("b000.png"));
    m_pPage->slot_setTempValueFromRuler(40.0f, 20.0f, true);
    QVERIFY(m_pPage->PhotoSave().isuse_ruler);
    QCOMPARE(m_pPage->PhotoSave().maxtemp_ruler, 40.0f);
    QCOMPARE(m_pPage->PhotoSave().mintemp_ruler, 20.0f);
    m_pPage->slot_setTempValueFromRuler(40.0f, 20.0f, false);
    QVERIFY(!m_pPage->PhotoSave().isuse_ruler);
    QCOMPARE(m_pPage->PhotoSave().maxtemp_ruler, 0.0f);
}

// ---- Saving -------------------------------------------------------------------------------------------------------

void OfflinePageTest::saveAsNamesByDeviceType_data()
{
    QTest::addColumn<QString>("sDeviceType");
    QTest::addColumn<QString>("sEnding");
    QTest::newRow("VX340") << "VX340" << "-IR.jpg";
    QTest::newRow("VX350") << "VX350" << "-IR.jpg";
    QTest::newRow("VX310") << "VX310" << ".png";
}

void OfflinePageTest::saveAsNamesByDeviceType()
{
    QFETCH(QString, sDeviceType);
    QFETCH(QString, sEnding);
    Import(WritePhotos(1, QStringLiteral("v"), Params(sDeviceType)));
    WaitForPhoto(QStringLiteral("v000.png"));
    QTemporaryDir target;
    m_pPage->sFolder = target.path();
    QSignalSpy spyRefresh(m_pPage, &QOfflineAnalysisWidget::signal_refreshDocument);
    // Two saves within one second never share a file.
    m_pPage->slot_btnOfflineSaveAs();
    m_pPage->slot_btnOfflineSaveAs();
    QCOMPARE(spyRefresh.size(), 2);
    const QStringList files = QDir(target.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 2);
    for (const QString& sFile : files)
        QVERIFY2(sFile.endsWith(sEnding), qPrintable(sFile));
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    // The list entry of the source stays.
    QCOMPARE(m_pPage->PhotoList().pList->count(), 1);
    // No folder chosen: nothing happens.
    m_pPage->sFolder.clear();
    m_pPage->slot_btnOfflineSaveAs();
    QCOMPARE(spyRefresh.size(), 2);
}

// The shown photo's file replaced by a link to another user's file: the Save neither writes through it nor replaces
// it, and says it failed.
void OfflinePageTest::saveNeverWritesThroughALinkAtThePhotosName()
{
    Import(WritePhotos(1, QStringLiteral("l")));
    WaitForPhoto(QStringLiteral("l000.png"));
    const QString sPath = m_pPage->CurrentPhotoFile().path;
    QTemporaryDir elsewhere;
    const QString sVictim = elsewhere.filePath(QStringLiteral("victim.png"));
    const QByteArray victim = PhotoBytes(7, Params());
    QVERIFY(WriteFile(sVictim, victim));
    QCOMPARE(::chmod(QFile::encodeName(sVictim).constData(), 0600), 0);
    QVERIFY(QFile::remove(sPath));
    QVERIFY(QFile::link(sVictim, sPath));

    const LogCapture log;
    m_pPage->slot_btnOfflineTurn();
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存失败"));
    // The cause is in the log.
    QCOMPARE(log.Texts().filter(QStringLiteral("photo %1 not saved: a link or a special file holds the name").arg(sPath))
                 .size(),
             1);
    QCOMPARE(QFileInfo(sPath).symLinkTarget(), sVictim);
    QFile file(sVictim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), victim);
    QCOMPARE(QFileInfo(sVictim).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
}

// The shown photo's file made read-only by its owner: Save leaves it as it is, says why and offers Save As, which
// writes the work into a new file of the folder chosen; without a folder nothing is written.
void OfflinePageTest::readOnlyPhotoNotSavedOverButSavedAs()
{
    Import(WritePhotos(1, QStringLiteral("r")));
    WaitForPhoto(QStringLiteral("r000.png"));
    const QString sPath = m_pPage->CurrentPhotoFile().path;
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(file.setPermissions(kReadOnly));
    QTemporaryDir target;
    m_pPage->sFolder = target.path();
    m_pPage->listNoticesAtChoice.clear();
    QSignalSpy spyRefresh(m_pPage, &QOfflineAnalysisWidget::signal_refreshDocument);
    const LogCapture log;

    m_pPage->slot_btnOfflineTurn();
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(m_pPage->listNoticesAtChoice, QStringList(QStringLiteral("“r000.png”为只读文件，无法保存，请另存为")));
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    QCOMPARE(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), kReadOnly);
    QCOMPARE(log.Texts().filter(QStringLiteral("photo %1 not saved: the file is read-only").arg(sPath)).size(), 1);
    const QStringList files = QDir(target.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 1);
    const QString sWritten = QDir(target.path()).filePath(files.first());
    QCOMPARE(StoredTurn(sWritten), 1);
    QCOMPARE(spyRefresh.size(), 1);
    QCOMPARE(spyRefresh.first().at(0).toString(), sWritten);

    // No folder chosen: nothing is written, and the photo stays as it was.
    m_pPage->sFolder.clear();
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(m_pPage->listNoticesAtChoice.size(), 2);
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QCOMPARE(QDir(QFileInfo(sPath).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The notice of a read-only photo names it: a name of one long word breaks into lines, and the notice stays within
// its screen, every line whole.
void OfflinePageTest::noticeOfALongNameFitsItsScreen()
{
    const QString sPath = m_pDir->filePath(QString(200, QLatin1Char('n')) + QStringLiteral(".png"));
    QVERIFY(WriteFile(sPath, PhotoBytes(0, Params())));
    Import({sPath});
    WaitForPhoto(QFileInfo(sPath).fileName());
    QVERIFY(QFile::setPermissions(sPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    m_pPage->sFolder.clear();
    m_pPage->listNoticesAtChoice.clear();
    m_pPage->listNoticePlacesAtChoice.clear();

    m_pPage->slot_btnOfflineSave();
    QCOMPARE(m_pPage->listNoticesAtChoice.size(), 1);
    QVERIFY(m_pPage->listNoticesAtChoice.first().contains(QFileInfo(sPath).fileName()));
    const QRect place = m_pPage->listNoticePlacesAtChoice.first();
    const QRect screen = m_pPage->screen()->availableGeometry();
    QVERIFY2(screen.contains(place), qPrintable(QStringLiteral("%1,%2 %3x%4 on a screen of %5x%6")
                                                    .arg(place.x()).arg(place.y()).arg(place.width())
                                                    .arg(place.height()).arg(screen.width()).arg(screen.height())));
    const auto* pMessage = m_pPage->GetToastTip()->findChild<QLabel*>(QStringLiteral("labelToastMessage"));
    QVERIFY(pMessage->heightForWidth(pMessage->width()) <= pMessage->height());
    QVERIFY(pMessage->geometry().bottom() < m_pPage->GetToastTip()->height());
}

// Photos' names longer than the room of every label that shows them, the shown photo's and the compared one's:
// each label shows its name whole or cut with "…", never cut at its edge.
void OfflinePageTest::longNameCutWithAnEllipsis()
{
    QStringList listPath;
    for (const QString& sName : {QStringLiteral("Inspection_").repeated(20), QString(40, QLatin1Char('W'))}) {
        listPath << m_pDir->filePath(sName + QStringLiteral(".png"));
        QVERIFY(WriteFile(listPath.last(), PhotoBytes(0, Params())));
    }
    Import({listPath.at(0)});
    WaitForPhoto(QFileInfo(listPath.at(0)).fileName());
    m_pPage->slot_btnOfflineContrast(true);
    emit m_pPage->GetContrastView()->signal_setSelectPhoto();
    Import({listPath.at(1)});
    QVERIFY(m_pPage->IsContrastLoaded());
    QCoreApplication::processEvents();
    QStringList cut;
    for (const QLabel* pLabel : m_pPage->findChildren<QLabel*>()) {
        if (!pLabel->isVisible() || pLabel->wordWrap() || pLabel->text().isEmpty())
            continue;
        const auto* pElided = qobject_cast<const ElidedLabel*>(pLabel);
        const QString sShown = pElided ? pElided->ShownText() : pLabel->text();
        const int nNeed = pLabel->fontMetrics().horizontalAdvance(sShown);
        if (nNeed > pLabel->contentsRect().width() && !sShown.endsWith(QChar(0x2026)))
            cut << QStringLiteral("%1: '%2' needs %3 px, has %4 px")
                       .arg(pLabel->objectName(), sShown)
                       .arg(nNeed)
                       .arg(pLabel->contentsRect().width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// A plane that reads below absolute zero, or above what its model measures, is no measurement: the photo is told as
// damaged where it is opened, with what else was replaced, and its readings are marked for as long as it is shown,
// in either pane; the next photo, whole, is shown without the mark.
void OfflinePageTest::readingsThatCannotBeMeasurementsToldAndMarked_data()
{
    QTest::addColumn<QByteArray>("sOverride");
    QTest::addColumn<int>("nPixels"); // pixels of raw value nRaw at the plane's start
    QTest::addColumn<int>("nRaw");
    QTest::addColumn<QString>("sMark");   // empty: none
    QTest::addColumn<QString>("sNotice");
    const QString sBelow = QStringLiteral("图片的温度数据已损坏，读数低于绝对零度");
    const QString sAbove = QStringLiteral("图片的温度数据已损坏，读数高于相机的测温范围");
    // The issue's photos: a plane zeroed, and one of 0xFF bytes.
    QTest::newRow("a zeroed plane") << QByteArray("{}") << ThermalPhotoFile::kTempDataSize / 2 << 0 << sBelow
                                    << sBelow;
    QTest::newRow("a plane of 0xFF bytes") << QByteArray("{}") << ThermalPhotoFile::kTempDataSize / 2 << 0xFFFF
                                           << sAbove << sAbove;
    QTest::newRow("a damaged plane of no model")
        << QByteArray(R"({"device_type": null})") << 1 << 0 << sBelow
        << sBelow + QStringLiteral("。图片未记录相机型号，已按 VX310 读取");
    // 549.99 C and 550.006 C before correction.
    QTest::newRow("a pixel at the top of the range") << QByteArray("{}") << 1 << 52681 << QString()
                                                     << QStringLiteral("导入文件成功");
    QTest::newRow("a pixel above the range") << QByteArray("{}") << 1 << 52682 << sAbove << sAbove;
    QTest::newRow("a whole plane") << QByteArray("{}") << 0 << 0 << QString() << QStringLiteral("导入文件成功");
}

void OfflinePageTest::readingsThatCannotBeMeasurementsToldAndMarked()
{
    QFETCH(QByteArray, sOverride);
    QFETCH(int, nPixels);
    QFETCH(int, nRaw);
    QFETCH(QString, sMark);
    QFETCH(QString, sNotice);
    QByteArray bytes = PhotoBytesWith(sOverride, "[]");
    QByteArray pixels;
    for (int n = 0; n < nPixels; ++n)
        pixels += QByteArray(1, char(nRaw & 0xFF)) + QByteArray(1, char(nRaw >> 8));
    // The plane is the file's last part.
    bytes.replace(bytes.size() - ThermalPhotoFile::kTempDataSize, pixels.size(), pixels);
    const QString sPath = m_pDir->filePath(QStringLiteral("odd.png"));
    QVERIFY(WriteFile(sPath, bytes));
    const QString sWhole = m_pDir->filePath(QStringLiteral("whole.png"));
    QVERIFY(WriteFile(sWhole, PhotoBytesWith("{}", "[]")));
    Import({sWhole, sPath});
    WaitForPhoto(QStringLiteral("odd.png"));
    QCOMPARE(NoticeText(*m_pPage), sNotice);
    const auto fnMark = [](QVideoViewWidget* pPane) {
        const auto* pMark = pPane->findChild<QLabel*>(QStringLiteral("labelReadingsMark"));
        return pMark && pMark->isVisible() ? pMark->text() : QString();
    };
    QCOMPARE(fnMark(m_pPage->GetVideoView()), sMark);
    // The mark stays while the photo is shown, after the notice has gone, and over its full-screen view.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pPage->GetToastTip()->isVisible(), kWaitMs);
    QCOMPARE(fnMark(m_pPage->GetVideoView()), sMark);
    QString sFullScreenMark = QStringLiteral("(not shown)");
    m_pPage->fnOnDialog = [&](QDialog* pDialog) {
        const auto* pMark = pDialog->findChild<QLabel*>(QStringLiteral("labelReadingsMark"));
        sFullScreenMark = pMark && pMark->isVisibleTo(pDialog) ? pMark->text() : QString();
    };
    QTest::mouseClick(m_pPage->GetVideoView()->findChild<QPushButton*>(QStringLiteral("btnFullScreen")),
                      Qt::LeftButton);
    m_pPage->fnOnDialog = nullptr;
    QCOMPARE(sFullScreenMark, sMark);

    // The same photo as the comparison: told and marked there; the main pane's next photo, whole, is not marked.
    m_pPage->slot_btnOfflineContrast(true);
    emit m_pPage->GetContrastView()->signal_setSelectPhoto();
    Import({sPath});
    QVERIFY(m_pPage->IsContrastLoaded());
    if (!sMark.isEmpty())
        QCOMPARE(NoticeText(*m_pPage), sNotice);
    QCOMPARE(fnMark(m_pPage->GetContrastView()), sMark);
    ClickPhoto(0);
    WaitForPhoto(QStringLiteral("whole.png"));
    QCOMPARE(fnMark(m_pPage->GetVideoView()), QString());
    QCOMPARE(fnMark(m_pPage->GetContrastView()), sMark);
    // Shown again, it is marked again.
    ClickPhoto(1);
    WaitForPhoto(QStringLiteral("odd.png"));
    QCOMPARE(fnMark(m_pPage->GetVideoView()), sMark);
}

// A parameter section of which a part cannot be read (a byte that is not UTF-8) keeps every value that can: the
// photo reads as the same photo without that part, and the user is told what was not read.
void OfflinePageTest::partlyReadParametersKeepWhatReads_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("sNotice");
    QTest::addColumn<bool>("bReadsAsWritten"); // else as the photo with the default emissivity
    // The issue's photo: a note beside an emissivity of 0.5.
    QTest::newRow("a note not UTF-8") << QByteArray("\"correct_ems\": 0.5")
                                      << QByteArray("\"note\": \"caf\xe9\",\n    \"correct_ems\": 0.5")
                                      << QStringLiteral("图片参数中以下内容无法读取：“note”") << true;
    QTest::newRow("the emissivity not UTF-8") << QByteArray("\"correct_ems\": 0.5")
                                              << QByteArray("\"correct_ems\": 0.5\xb0")
                                              << QStringLiteral("图片参数中以下内容无法读取：发射率") << false;
}

void OfflinePageTest::partlyReadParametersKeepWhatReads()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, sNotice);
    QFETCH(bool, bReadsAsWritten);
    const QString sShapes = R"([{"type": "P", "id": 1, "x": 40, "y": 50},
                                {"type": "R", "id": 1, "x": 100, "y": 60, "w": 80, "h": 120}])";
    const QStringList listNames = {QStringLiteral("P1"), QStringLiteral("R1")};
    const QByteArray written = PhotoBytesWith(R"({"correct_ems": 0.5})", sShapes);
    QByteArray damaged = written;
    QVERIFY(damaged.contains(from));
    damaged.replace(from, to);
    const QStringList listPath = {m_pDir->filePath("written.png"), m_pDir->filePath("default.png"),
                                  m_pDir->filePath("damaged.png")};
    QVERIFY(WriteFile(listPath.at(0), written));
    QVERIFY(WriteFile(listPath.at(1), PhotoBytesWith("{}", sShapes)));
    QVERIFY(WriteFile(listPath.at(2), damaged));
    Import(listPath);
    WaitForPhoto(QStringLiteral("damaged.png"));
    QCOMPARE(NoticeText(*m_pPage), sNotice);
    QMap<QString, QStringList> mapDamaged;
    QTRY_VERIFY_WITH_TIMEOUT(!(mapDamaged = ShownReadings(*m_pPage, listNames)).isEmpty(), kWaitMs);
    ClickPhoto(bReadsAsWritten ? 0 : 1);
    WaitForPhoto(QFileInfo(listPath.at(bReadsAsWritten ? 0 : 1)).fileName());
    QMap<QString, QStringList> mapExpected;
    QTRY_VERIFY_WITH_TIMEOUT(!(mapExpected = ShownReadings(*m_pPage, listNames)).isEmpty(), kWaitMs);
    QCOMPARE(mapDamaged, mapExpected);
}

// Links that lead nowhere under the names a Save As would take in the next seconds: each holds its name, the photo
// is written as a new plain file in the folder, and nothing is made where the links lead.
void OfflinePageTest::saveAsPassesOverLinksLeadingNowhere()
{
    Import(WritePhotos(1, QStringLiteral("d")));
    WaitForPhoto(QStringLiteral("d000.png"));
    QTemporaryDir target;
    QTemporaryDir elsewhere;
    const QDateTime now = QDateTime::currentDateTime();
    constexpr int kSeconds = 120;
    for (int nSecond = 0; nSecond < kSeconds; ++nSecond) {
        const QString sName = now.addSecs(nSecond).toString(QStringLiteral("yyyyMMddhhmmss")) + ".png";
        QVERIFY(QFile::link(elsewhere.filePath(sName), QDir(target.path()).filePath(sName)));
    }
    m_pPage->sFolder = target.path();
    QSignalSpy spyRefresh(m_pPage, &QOfflineAnalysisWidget::signal_refreshDocument);
    m_pPage->slot_btnOfflineSaveAs();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    QCOMPARE(spyRefresh.size(), 1);
    const QString sWritten = spyRefresh.first().at(0).toString();
    QVERIFY2(sWritten.endsWith(QStringLiteral("_1.png")), qPrintable(sWritten));
    QVERIFY(QFileInfo(sWritten).isFile() && !QFileInfo(sWritten).isSymLink());
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::NoSymLinks), QStringList({QFileInfo(sWritten).fileName()}));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void OfflinePageTest::removedPhotoIsSavedWhole_data()
{
    QTest::addColumn<QString>("sButton");
    QTest::addColumn<bool>("bFolderChosen");
    QTest::newRow("save") << "save" << true;
    QTest::newRow("save, no folder chosen") << "save" << false;
    QTest::newRow("save as") << "save as" << true;
}

// The shown photo's file removed from outside, with work on the photo: Save tells the user and asks where the photo
// goes, and its entry then names the new file; Save As writes it as it does for any photo. Either way the photo is
// written whole, its picture and plane as the page read them.
void OfflinePageTest::removedPhotoIsSavedWhole()
{
    QFETCH(QString, sButton);
    QFETCH(bool, bFolderChosen);
    const bool bSave = sButton == QLatin1String("save");
    const QString sPath = WritePhotos(1, QStringLiteral("g")).value(0);
    Import({sPath});
    WaitForPhoto(QStringLiteral("g000.png"));
    ThermalPhotoFile::PhotoContent original;
    QCOMPARE(ThermalPhotoFile::ReadPhotoFile(sPath, ThermalPhotoFile::ReadMode::Source, PhotoParamInfo(), original),
             ThermalPhotoFile::ReadError::None);
    m_pPage->slot_btnOfflineTurn();
    m_pPage->GetVideoView()->GetCameraGraphicsView()->AddRectItem(1, QRectF(20, 20, 60, 40), true);
    QVERIFY(QFile::remove(sPath));
    QTemporaryDir target;
    m_pPage->sFolder = bFolderChosen ? target.path() : QString();
    QSignalSpy spyRefresh(m_pPage, &QOfflineAnalysisWidget::signal_refreshDocument);
    QStringList listTold;
    m_pPage->fnOnDialog = [&listTold](QDialog* pDialog) {
        if (auto* pBox = qobject_cast<TipMessageBox*>(pDialog))
            listTold << pBox->findChild<QLabel*>(QStringLiteral("labelMessageInfoTitle"))->text()
                     << pBox->findChild<QLabel*>(QStringLiteral("labelMessageInfo"))->text();
    };

    if (bSave)
        m_pPage->slot_btnOfflineSave();
    else
        m_pPage->slot_btnOfflineSaveAs();
    // Save says why it asks where the photo goes, before it asks.
    const QStringList listGone = {QStringLiteral("找不到图片文件"),
                                  QStringLiteral("“g000.png”已被删除或移走，请选择保存的位置")};
    QCOMPARE(listTold, bSave ? listGone : QStringList());
    QCOMPARE(m_pPage->nFolderQuestions, 1);
    QVERIFY(!QFileInfo::exists(sPath));
    const QStringList listWritten = QDir(target.path()).entryList(QDir::Files);
    if (!bFolderChosen) {
        // Nothing written: the work stays on the page.
        QVERIFY(listWritten.isEmpty());
        QCOMPARE(spyRefresh.size(), 0);
        QVERIFY(m_pPage->IsShownPhotoChanged());
        return;
    }
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    QCOMPARE(listWritten.size(), 1);
    const QString sWritten = QDir(target.path()).filePath(listWritten.first());
    QCOMPARE(spyRefresh.size(), 1);
    QCOMPARE(spyRefresh.first().at(0).toString(), sWritten);
    ThermalPhotoFile::PhotoContent written;
    QCOMPARE(ThermalPhotoFile::ReadPhotoFile(sWritten, ThermalPhotoFile::ReadMode::Source, PhotoParamInfo(), written),
             ThermalPhotoFile::ReadError::None);
    QVERIFY(written.imageBytes == original.imageBytes);
    QVERIFY(written.tempData == original.tempData);
    QCOMPARE(written.info.photo_rotate, 1);
    QCOMPARE(StoredShapes(sWritten), 1);
    if (!bSave) {
        // Save As leaves the entry as it was, its work not saved to it.
        QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("g000.png"));
        QVERIFY(m_pPage->IsShownPhotoChanged());
        return;
    }
    // The entry names the new file, whose photo is what the page shows: the next Save writes there.
    QCOMPARE(m_pPage->CurrentPhotoFile().name, listWritten.first());
    QCOMPARE(m_pPage->PhotoList().pList->count(), 1);
    QVERIFY(!m_pPage->IsShownPhotoChanged());
    m_pPage->slot_btnOfflineTurn();
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(m_pPage->nFolderQuestions, 1);
    QCOMPARE(StoredTurn(sWritten), 2);
    QCOMPARE(QDir(target.path()).entryList(QDir::Files), listWritten);
}

// ---- CSV ----------------------------------------------------------------------------------------------------------

void OfflinePageTest::csvOfUnturnedPhoto()
{
    Import(WritePhotos(1, QStringLiteral("=csv,\"q")));
    WaitForPhoto(QStringLiteral("=csv,\"q000.png"));
    QTemporaryDir target;
    m_pPage->sFolder = target.path();
    m_pPage->slot_btnOfflineExportCVS();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("导出成功"));
    const QStringList files = QDir(target.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().startsWith(QStringLiteral("VX_")));
    QFile file(QDir(target.path()).filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.count("\r\n"), 260);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));

    if (!CsvReader::IsAvailable())
        QSKIP("python3 is not installed");
    bool bOk = false;
    const QList<QStringList> rows = CsvReader::ReadRows(file.fileName(), &bOk);
    QVERIFY(bOk);
    QCOMPARE(rows.size(), 260);
    QCOMPARE(rows.at(0).value(1), QStringLiteral("'=csv,\"q000.png"));
    QCOMPARE(rows.at(3).size(), 1 + 192 + 1);
    QVideoViewWidget* pPane = m_pPage->GetVideoView();
    QCameraGraphicsView* pView = pPane->GetCameraGraphicsView();
    for (int r = 0; r < 256; r += 17) {
        for (int c = 0; c < 192; c += 13) {
            const QPoint ptFrame = pPane->MapToFramePoint(QPoint(c, r), pPane->GetFrameRotate());
            const float fPane = QVideoViewWidget::GetPointTempValue(pPane->GetTempData(), ptFrame,
                                                                    pView->GetDeviceType(), pView->GetCorrectTemp());
            QVERIFY(qAbs(rows.at(4 + r).at(1 + c).toDouble() - fPane) <= 0.1);
        }
    }
}

void OfflinePageTest::csvOfTurnedPhotoWithComparison()
{
    const QStringList listPath = WritePhotos(2, QStringLiteral("o"));
    Import({listPath.at(0)});
    WaitForPhoto(QStringLiteral("o000.png"));
    g_nTemperatureUnitId = 2;
    m_pPage->slot_btnOfflineTurn();
    m_pPage->slot_btnOfflineContrast(true);
    QTemporaryDir target;
    m_pPage->sFolder = target.path();
    // Open but empty: only the main block.
    m_pPage->slot_btnOfflineExportCVS();
    emit m_pPage->GetContrastView()->signal_setSelectPhoto();
    Import({listPath.at(1)});
    QVERIFY(m_pPage->IsContrastLoaded());
    m_pPage->slot_btnOfflineExportCVS();
    QStringList files = QDir(target.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    QFile first(QDir(target.path()).filePath(files.at(0)));
    QFile second(QDir(target.path()).filePath(files.at(1)));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(second.open(QIODevice::ReadOnly));
    const QByteArray main = first.readAll();
    const QByteArray both = second.readAll();
    // Turned by 90 degrees: 256 columns, 192 rows.
    QCOMPARE(main.count("\r\n"), 4 + 192);
    QVERIFY(main.startsWith(QStringLiteral("\"文件名称\",\"o000.png\",\"单位(℉)\"").toUtf8()));
    QCOMPARE(both.count("\r\n"), 4 + 192 + 2 + 4 + 256);
    QVERIFY(both.contains(QStringLiteral("\"文件名称\",\"o001.png\"").toUtf8()));
}

void OfflinePageTest::csvNeverReplaces()
{
    Import(WritePhotos(1, QStringLiteral("y")));
    WaitForPhoto(QStringLiteral("y000.png"));
    QTemporaryDir target;
    m_pPage->sFolder = target.path();
    m_pPage->slot_btnOfflineExportCVS();
    m_pPage->slot_btnOfflineExportCVS();
    QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), 2);
    // A folder that cannot be written: a debug line, no notice.
    m_pPage->GetToastTip()->setTipMessage(QString(), ToastTip::PlainTip);
    m_pPage->sFolder = target.filePath("missing");
    QTest::ignoreMessage(QtDebugMsg, "Cannot open file for writing");
    m_pPage->slot_btnOfflineExportCVS();
    QCOMPARE(NoticeText(*m_pPage), QString());
}

// ---- 3D -----------------------------------------------------------------------------------------------------------

void OfflinePageTest::fullScreenSharesThePaneScene()
{
    Import(WritePhotos(1, QStringLiteral("z")));
    WaitForPhoto(QStringLiteral("z000.png"));
    QString sTitle;
    QGraphicsScene* pScene = nullptr;
    m_pPage->fnOnDialog = [&](QDialog* pDialog) {
        auto* pFullScreen = qobject_cast<QFullScreenShow*>(pDialog);
        QVERIFY(pFullScreen);
        sTitle = pFullScreen->findChild<QLabel*>(QStringLiteral("labelFullScreenTitle"))->text();
        pScene = pFullScreen->GetGraphicsView()->scene();
    };
    emit m_pPage->GetVideoView()->signal_fullScreen(1, QStringLiteral("z000.png"));
    QCOMPARE(m_pPage->nDialogs, 1);
    QCOMPARE(sTitle, QStringLiteral("z000.png"));
    QCOMPARE(pScene, m_pPage->GetVideoView()->GetCameraGraphicsView()->GetScene());
}

void OfflinePageTest::surfaceWithoutPlaneSaysSo()
{
    m_pPage->slot_btnOffline3DAnalysia();
    QCOMPARE(m_pPage->nDialogs, 0);
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("当前图片没有温度数据"));
}

void OfflinePageTest::surfaceOfShownPhoto()
{
    Import(WritePhotos(1, QStringLiteral("s")));
    WaitForPhoto(QStringLiteral("s000.png"));
    m_pPage->slot_btnOfflineTurn();
    bool bChecked = false;
    bool bHasContext = true;
    m_pPage->fnOnDialog = [&](QDialog* pDialog) {
        auto* p3D = qobject_cast<Q3DAnalysisDialog*>(pDialog);
        QVERIFY(p3D);
        pDialog->show();
        // The surface is built from the dialog's event loop.
        QCoreApplication::processEvents();
        if (!p3D->GetGraph()) {
            bHasContext = false;
            return;
        }
        Q3DSurface* pGraphSurface = p3D->GetGraph()->GetSurface();
        QCOMPARE(pGraphSurface->seriesList().size(), 1);
        QSurfaceDataProxy* pProxy = pGraphSurface->seriesList().first()->dataProxy();
        QCOMPARE(pProxy->rowCount(), 192);
        QCOMPARE(pProxy->columnCount(), 256);
        QCOMPARE(pProxy->rowCount() * pProxy->columnCount(), kPlaneValues);
        QCOMPARE(pGraphSurface->axisX()->max(), 255.0f);
        QCOMPARE(pGraphSurface->axisZ()->max(), 191.0f);
        QVERIFY(pGraphSurface->axisZ()->reversed());
        float fMin = 1e9f;
        float fMax = -1e9f;
        for (int r = 0; r < pProxy->rowCount(); ++r) {
            for (int c = 0; c < pProxy->columnCount(); ++c) {
                const float fY = pProxy->itemAt(r, c)->y();
                fMin = qMin(fMin, fY);
                fMax = qMax(fMax, fY);
            }
        }
        QCOMPARE(pGraphSurface->axisY()->min(), fMin);
        QCOMPARE(pGraphSurface->axisY()->max(), fMax);
        QVERIFY(fMax > fMin);
        bChecked = true;
    };
    m_pPage->slot_btnOffline3DAnalysia();
    QCOMPARE(m_pPage->nDialogs, 1);
    CORVALE_REQUIRE_OPENGL(bHasContext);
    QVERIFY(bChecked);
}

// The 3D window on the page's screen: the form's size where it fits, else within the screen's available area, with
// the close button, the view, the five view buttons and their labels whole inside it (the offscreen screen is
// 800 x 600, the OpenGL run's 1280 x 1024).
void OfflinePageTest::surfaceWindowFitsTheScreen()
{
    Import(WritePhotos(1, QStringLiteral("f")));
    WaitForPhoto(QStringLiteral("f000.png"));
    const QRect available = m_pPage->screen()->availableGeometry();
    bool bSeen = false;
    m_pPage->fnOnDialog = [&](QDialog* pDialog) {
        bSeen = true;
        QVERIFY2(available.contains(pDialog->geometry()),
                 qPrintable(QString("the window at %1,%2 %3x%4")
                                .arg(pDialog->x()).arg(pDialog->y()).arg(pDialog->width()).arg(pDialog->height())));
        const QSize form(1212, 808);
        if (available.width() >= form.width() && available.height() >= form.height())
            QCOMPARE(pDialog->size(), form);
        for (const char* pszName : {"btn3DAnalysisDialogClose", "widget3DAnalysisView", "btn3DToView", "btnTopToView",
                                    "btnLeftToView", "btnRightToView", "btnFrontToView", "label3DToView",
                                    "labelTopToView", "labelLeftToView", "labelRightToView", "labelFrontToView"}) {
            const auto* pControl = pDialog->findChild<QWidget*>(QLatin1String(pszName));
            QVERIFY(pControl);
            const QRect inWindow(pControl->mapTo(pDialog, QPoint(0, 0)), pControl->size());
            QVERIFY2(pDialog->rect().contains(inWindow), pszName);
        }
        // The buttons under the view, the labels under the buttons.
        const QWidget* pView = pDialog->findChild<QWidget*>(QStringLiteral("widget3DAnalysisView"));
        const QWidget* pButton = pDialog->findChild<QWidget*>(QStringLiteral("btn3DToView"));
        const QWidget* pLabel = pDialog->findChild<QWidget*>(QStringLiteral("label3DToView"));
        QVERIFY(pView->geometry().bottom() < pButton->y());
        QVERIFY(pButton->geometry().bottom() < pLabel->y());
    };
    m_pPage->slot_btnOffline3DAnalysia();
    QVERIFY(bSeen);
}

void OfflinePageTest::unitChangeRetitles()
{
    g_nTemperatureUnitId = 2;
    m_pPage->slot_resetTemperatureUnit(2);
    QCOMPARE(m_pPage->findChild<QLabel*>("labelOffineTempValShowTitle")->text(), QStringLiteral("区域温度 ℉"));
}

CORVALE_OPENGL_TEST_MAIN(OfflinePageTest)
void OfflinePageTest::reportExportHandsTheChooserOver_data()
{
    QTest::addColumn<int>("nResult");
    QTest::addColumn<bool>("bHandedOver");
    QTest::newRow("accepted") << int(QDialog::Accepted) << true;
    QTest::newRow("cancelled") << int(QDialog::Rejected) << false;
}

void OfflinePageTest::reportExportHandsTheChooserOver()
{
    QFETCH(int, nResult);
    QFETCH(bool, bHandedOver);
    m_pPage->nDialogResult = nResult;
    QDialog* pShown = nullptr;
    bool bMaskUpDuringChoice = false;
    m_pPage->fnOnDialog = [&](QDialog* pDialog) {
        pShown = qobject_cast<QTemplateSelectDialog*>(pDialog);
        const auto masks = m_pPage->findChildren<MaskLayerDialog*>();
        bMaskUpDuringChoice = masks.size() == 1 && masks.first()->isVisible();
    };
    // The receiver reads the choice while the chooser still exists and the mask is already down.
    QList<QTemplateSelectDialog*> listReceived;
    bool bMaskDownOnHandOver = false;
    connect(m_pPage, &QOfflineAnalysisWidget::signal_openReportDialog, this, [&](QTemplateSelectDialog* pChooser) {
        listReceived << pChooser;
        const auto masks = m_pPage->findChildren<MaskLayerDialog*>();
        bMaskDownOnHandOver = masks.size() == 1 && !masks.first()->isVisible();
    });
    m_pPage->slot_btnOfflineExportReport();
    QCOMPARE(m_pPage->nDialogs, 1);
    QVERIFY(pShown);
    QVERIFY(bMaskUpDuringChoice);
    QCOMPARE(listReceived.size(), bHandedOver ? 1 : 0);
    if (bHandedOver) {
        QCOMPARE(static_cast<QDialog*>(listReceived.first()), pShown);
        QVERIFY(bMaskDownOnHandOver);
    }
    // Chooser and mask are gone afterwards.
    QCOMPARE(m_pPage->findChildren<QTemplateSelectDialog*>().size(), 0);
    QCOMPARE(m_pPage->findChildren<MaskLayerDialog*>().size(), 0);
}

void OfflinePageTest::reportExportOnVideoTabDoesNothing()
{
    int nSignals = 0;
    connect(m_pPage, &QOfflineAnalysisWidget::signal_openReportDialog, this, [&] { ++nSignals; });
    QTest::mouseClick(m_pPage->findChild<QPushButton*>(QStringLiteral("btnVideoFileByOffine")), Qt::LeftButton);
    QCOMPARE(m_pPage->CurrentTab(), 1);
    m_pPage->nDialogResult = QDialog::Accepted;
    m_pPage->slot_btnOfflineExportReport();
    QCOMPARE(m_pPage->nDialogs, 0);
    QCOMPARE(nSignals, 0);
}

// ---- Work on the shown photo -------------------------------------------------------------------------------------

void OfflinePageTest::shapesAskedAboutBeforeAnotherPhoto_data()
{
    QTest::addColumn<QString>("sButton");
    QTest::addColumn<int>("nShapesOnReturn");
    QTest::newRow("save") << "btnYesSaveCloseSaveTipByER" << 2;
    QTest::newRow("do not save") << "btnNoSaveCloseSaveTipByER" << 0;
    QTest::newRow("cancel") << "btnCanceCloseSaveTipByER" << 2;
}

void OfflinePageTest::shapesAskedAboutBeforeAnotherPhoto()
{
    QFETCH(QString, sButton);
    QFETCH(int, nShapesOnReturn);
    const bool bCancel = sButton == QLatin1String("btnCanceCloseSaveTipByER");
    const QStringList listPath = WritePhotos(2, QStringLiteral("s"));
    Import(listPath);
    WaitForPhoto(QStringLiteral("s001.png"));
    ClickPhoto(0);
    WaitForPhoto(QStringLiteral("s000.png"));
    // Two circles on A, then B is clicked.
    QCameraGraphicsView* pView = m_pPage->GetVideoView()->GetCameraGraphicsView();
    pView->AddEllipseItem(1, QPointF(60, 80), 20, true);
    pView->AddEllipseItem(2, QPointF(120, 200), 30, true);
    m_pPage->AnswerSaveQuestionWith(sButton);
    ClickPhoto(1);
    QCOMPARE(m_pPage->listQuestions, QStringList{QStringLiteral("是否保存对“s000.png”的更改？")});
    QCOMPARE(StoredShapes(listPath.at(0)), sButton == QLatin1String("btnYesSaveCloseSaveTipByER") ? 2 : 0);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, bCancel ? QStringLiteral("s000.png") : QStringLiteral("s001.png"));
    if (!bCancel)
        ClickPhoto(0);
    // Back on A (or still there): what was saved, or kept.
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("s000.png"));
    QCOMPARE(m_pPage->PhotoList().pList->currentRow(), 0);
    QCOMPARE(pView->GetItemJson().size(), nShapesOnReturn);
    // A click on the photo shown keeps its work without a question.
    const int nAsked = m_pPage->listQuestions.size();
    ClickPhoto(0);
    QCOMPARE(m_pPage->listQuestions.size(), nAsked);
    QCOMPARE(pView->GetItemJson().size(), nShapesOnReturn);
}

void OfflinePageTest::whatIsAskedAbout_data()
{
    QTest::addColumn<int>("nRow");
    QTest::addColumn<QString>("sChanges");
    QTest::addColumn<bool>("bAsked");
    // Row 0 holds no shape, row 1 one point.
    QTest::newRow("nothing") << 1 << "" << false;
    QTest::newRow("a shape drawn") << 1 << "shape" << true;
    QTest::newRow("a shape moved") << 1 << "move" << true;
    QTest::newRow("a turn") << 0 << "turn" << true;
    QTest::newRow("a mirroring") << 0 << "mirror" << true;
    QTest::newRow("the band switched on") << 0 << "band" << true;
    QTest::newRow("the band switched on and off") << 0 << "band band" << true;
    QTest::newRow("a shape, then saved") << 1 << "shape save" << false;
    QTest::newRow("turned round") << 0 << "turn turn turn turn" << false;
    QTest::newRow("turned round, its shape gone") << 1 << "turn turn turn turn" << true;
}

void OfflinePageTest::whatIsAskedAbout()
{
    QFETCH(int, nRow);
    QFETCH(QString, sChanges);
    QFETCH(bool, bAsked);
    const QStringList listPath = {WritePhotos(1, QStringLiteral("q")).value(0), m_pDir->filePath("q1.png")};
    QVERIFY(WriteFile(listPath.at(1), PhotoBytes(1, Params(), R"([{"type": "P", "id": 1, "x": 40, "y": 50}])")));
    Import(listPath);
    WaitForPhoto(QStringLiteral("q1.png"));
    ClickPhoto(nRow);
    WaitForPhoto(QFileInfo(listPath.at(nRow)).fileName());
    QCameraGraphicsView* pView = m_pPage->GetVideoView()->GetCameraGraphicsView();
    QCOMPARE(pView->GetItemJson().size(), nRow);
    for (const QString& sStep : sChanges.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (sStep == QLatin1String("shape")) {
            pView->AddRectItem(1, QRectF(20, 20, 60, 40), true);
        } else if (sStep == QLatin1String("move")) {
            DragPoint(pView, QPointF(90, 50));
        } else if (sStep == QLatin1String("turn")) {
            m_pPage->slot_btnOfflineTurn();
        } else if (sStep == QLatin1String("mirror")) {
            m_pPage->slot_btnOfflineMirrorHorizontal();
        } else if (sStep == QLatin1String("band")) {
            m_pPage->findChild<QIsothermalRulerWidget*>()->findChild<QPushButton*>("btnRulerLock")->click();
        } else if (sStep == QLatin1String("save")) {
            m_pPage->slot_btnOfflineSave();
            QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
        }
    }
    m_pPage->AnswerSaveQuestionWith(QStringLiteral("btnCanceCloseSaveTipByER"));
    ClickPhoto(1 - nRow);
    QCOMPARE(m_pPage->listQuestions.size(), bAsked ? 1 : 0);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QFileInfo(listPath.at(bAsked ? nRow : 1 - nRow)).fileName());
}

void OfflinePageTest::everyWayOfLeavingAsks_data()
{
    QTest::addColumn<QString>("sWay");
    QTest::newRow("another photo clicked") << "click";
    QTest::newRow("arrow key") << "key";
    QTest::newRow("ruler key") << "ruler";
    QTest::newRow("its entry removed") << "remove";
    QTest::newRow("the video tab") << "video tab";
    QTest::newRow("videos imported") << "video import";
    QTest::newRow("photos imported") << "photo import";
    QTest::newRow("the program quits") << "quit";
}

void OfflinePageTest::everyWayOfLeavingAsks()
{
    QFETCH(QString, sWay);
    const QStringList listPath = WritePhotos(3, QStringLiteral("v"));
    const QString sVideo = m_pDir->filePath("clip.mp4");
    QVERIFY(WriteFile(sVideo, QByteArray("a video of no frames")));
    Import(listPath.mid(0, 2));
    WaitForPhoto(QStringLiteral("v001.png"));
    if (sWay == QLatin1String("video tab")) {
        // A video listed first: its tab shows, and the photo tab reads the photo again.
        Import({sVideo});
        QTRY_COMPARE(m_pPage->CurrentTab(), 1);
        m_pPage->findChild<QPushButton*>("btnPhotoFileByOffine")->click();
        QCOMPARE(m_pPage->CurrentTab(), 0);
        QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("v001.png"));
    }
    QCameraGraphicsView* pView = m_pPage->GetVideoView()->GetCameraGraphicsView();
    pView->AddPointItem(1, QPointF(40, 50), true);
    m_pPage->AnswerSaveQuestionWith(QStringLiteral("btnCanceCloseSaveTipByER"));
    QListWidget* pList = m_pPage->PhotoList().pList;
    if (sWay == QLatin1String("click"))
        ClickPhoto(0);
    else if (sWay == QLatin1String("key"))
        QTest::keyClick(pList, Qt::Key_Up);
    else if (sWay == QLatin1String("ruler"))
        m_pPage->slot_setRulerByKeyBoard(false);
    else if (sWay == QLatin1String("remove"))
        m_pPage->findChild<QPushButton*>("btnDeleteFileItem")->click();
    else if (sWay == QLatin1String("video tab"))
        m_pPage->findChild<QPushButton*>("btnVideoFileByOffine")->click();
    else if (sWay == QLatin1String("video import"))
        Import({sVideo});
    else if (sWay == QLatin1String("photo import"))
        Import({listPath.at(2)});
    else
        QVERIFY(!m_pPage->MayLeaveShownPhoto());
    QTRY_COMPARE(m_pPage->listQuestions, QStringList{QStringLiteral("是否保存对“v001.png”的更改？")});
    // Cancelled: the photo stays shown with its work, in its list, marked.
    QCOMPARE(m_pPage->CurrentTab(), 0);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("v001.png"));
    QCOMPARE(pView->GetItemJson().size(), 1);
    QVERIFY(m_pPage->PhotoList().mapFile.contains(1));
    QCOMPARE(pList->currentRow(), 1);
    QVERIFY(m_pPage->IsShownPhotoChanged());
}

void OfflinePageTest::markMovesOnceTheAnswerLetsGo_data()
{
    QTest::addColumn<QString>("sWay");
    QTest::addColumn<QString>("sButton");
    QTest::addColumn<int>("nRowAfter");
    // Rows: v000, v001 (shown, with work), and for the import v002.
    QTest::newRow("click, save") << "click" << "btnYesSaveCloseSaveTipByER" << 0;
    QTest::newRow("click, do not save") << "click" << "btnNoSaveCloseSaveTipByER" << 0;
    QTest::newRow("click, cancel") << "click" << "btnCanceCloseSaveTipByER" << 1;
    QTest::newRow("import, do not save") << "import" << "btnNoSaveCloseSaveTipByER" << 2;
    QTest::newRow("import, cancel") << "import" << "btnCanceCloseSaveTipByER" << 1;
}

// Another photo clicked in the list (by the mouse, on its tile) or imported while the shown one has work: while the
// question stands the list still marks the photo shown, and the mark moves only when the answer lets the page go on.
void OfflinePageTest::markMovesOnceTheAnswerLetsGo()
{
    QFETCH(QString, sWay);
    QFETCH(QString, sButton);
    QFETCH(int, nRowAfter);
    const QStringList listPath = WritePhotos(3, QStringLiteral("v"));
    Import(listPath.mid(0, 2));
    WaitForPhoto(QStringLiteral("v001.png"));
    QListWidget* pList = m_pPage->PhotoList().pList;
    QCOMPARE(pList->currentRow(), 1);
    m_pPage->GetVideoView()->GetCameraGraphicsView()->AddPointItem(1, QPointF(40, 50), true);
    m_pPage->AnswerSaveQuestionWith(sButton);
    const auto fnAnswer = m_pPage->fnOnDialog;
    QList<int> listMarkedWhileAsked;
    m_pPage->fnOnDialog = [&](QDialog* pDialog) {
        listMarkedWhileAsked << pList->currentRow();
        for (QListWidgetItem* pItem : pList->selectedItems())
            listMarkedWhileAsked << pList->row(pItem);
        fnAnswer(pDialog);
    };

    if (sWay == QLatin1String("click")) {
        QWidget* pTile = pList->itemWidget(pList->item(0));
        QVERIFY(pTile);
        QTest::mouseClick(pTile, Qt::LeftButton, Qt::NoModifier, pTile->rect().center());
    } else {
        Import({listPath.at(2)});
    }
    QTRY_COMPARE(m_pPage->listQuestions.size(), 1);
    QCOMPARE(listMarkedWhileAsked, (QList<int>{1, 1}));
    QTRY_COMPARE(pList->currentRow(), nRowAfter);
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QFileInfo(listPath.at(nRowAfter)).fileName());
    QCOMPARE(pList->selectedItems(), QList<QListWidgetItem*>{pList->item(nRowAfter)});
}

void OfflinePageTest::emptyVideoTabKeepsThePhotoWork_data()
{
    QTest::addColumn<bool>("bClickPhoto"); // the photo's entry clicked after the tab
    QTest::addColumn<bool>("bBand");       // the isotherm band switched on too
    QTest::newRow("the photo tab") << false << false;
    QTest::newRow("the photo tab and the photo") << true << false;
    QTest::newRow("the photo tab, with a band") << false << true;
}

// Photos and no videos: a shape drawn, the empty video tab, then the photo tab: the photo is shown again with its
// work, its tools usable, and it saves.
void OfflinePageTest::emptyVideoTabKeepsThePhotoWork()
{
    QFETCH(bool, bClickPhoto);
    QFETCH(bool, bBand);
    const QStringList listPath = WritePhotos(2, QStringLiteral("e"));
    Import(listPath);
    WaitForPhoto(QStringLiteral("e001.png"));
    QCameraGraphicsView* pView = m_pPage->GetVideoView()->GetCameraGraphicsView();
    pView->AddRectItem(1, QRectF(20, 20, 60, 40), true);
    auto* pRuler = m_pPage->findChild<QIsothermalRulerWidget*>();
    if (bBand)
        pRuler->findChild<QPushButton*>("btnRulerLock")->click();
    QSignalSpy spyTools(m_pPage, &QOfflineAnalysisWidget::signal_setOfflineTitleStatus);
    auto* pAnalysis = m_pPage->findChild<QStackedWidget*>(QStringLiteral("stackedWidgetOfflineAnalysis"));
    m_pPage->findChild<QPushButton*>("btnVideoFileByOffine")->click();
    QCOMPARE(m_pPage->CurrentTab(), 1);
    QCOMPARE(pAnalysis->currentIndex(), 0);
    QCOMPARE(spyTools.takeLast(), (QList<QVariant>{false, true}));

    m_pPage->AnswerSaveQuestionWith(QStringLiteral("btnCanceCloseSaveTipByER"));
    m_pPage->findChild<QPushButton*>("btnPhotoFileByOffine")->click();
    if (bClickPhoto)
        ClickPhoto(1);
    QCOMPARE(m_pPage->CurrentTab(), 0);
    QCOMPARE(pAnalysis->currentIndex(), 1);
    QCOMPARE(spyTools.takeLast(), (QList<QVariant>{true, false}));
    QVERIFY(m_pPage->IsPhotoShown());
    QCOMPARE(m_pPage->CurrentPhotoFile().name, QStringLiteral("e001.png"));
    QCOMPARE(m_pPage->PhotoList().pList->currentRow(), 1);
    QCOMPARE(pView->GetItemJson().size(), 1);
    QVERIFY(m_pPage->IsShownPhotoChanged());
    QVERIFY(m_pPage->listQuestions.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(pRuler->IsIsothermMode(), bBand, kWaitMs);
    QCOMPARE(m_pPage->PhotoSave().isuse_ruler, bBand);
    m_pPage->slot_btnOfflineSave();
    QCOMPARE(NoticeText(*m_pPage), QStringLiteral("图片保存成功"));
    QCOMPARE(StoredShapes(listPath.at(1)), 1);
    QString sItemJson;
    PhotoParamInfo stored;
    QVERIFY(ReadStored(listPath.at(1), sItemJson, stored));
    QCOMPARE(stored.isuse_ruler, bBand);
    QVERIFY(!m_pPage->IsShownPhotoChanged());
}

void OfflinePageTest::quitQuestionStandsOverThePhoto_data()
{
    QTest::addColumn<bool>("bPageActive");
    QTest::addColumn<bool>("bVideoTab"); // the empty video tab on screen
    QTest::newRow("page behind another") << false << false;
    QTest::newRow("page behind another, on the video tab") << false << true;
    QTest::newRow("page shown, on the video tab") << true << true;
}

// The quit asks the offline page about its photo: the question comes with the page and the photo in view.
void OfflinePageTest::quitQuestionStandsOverThePhoto()
{
    QFETCH(bool, bPageActive);
    QFETCH(bool, bVideoTab);
    const QStringList listPath = WritePhotos(1, QStringLiteral("w"));
    Import(listPath);
    WaitForPhoto(QStringLiteral("w000.png"));
    m_pPage->SetPageActive(true);
    m_pPage->GetVideoView()->GetCameraGraphicsView()->AddPointItem(1, QPointF(40, 50), true);
    if (bVideoTab)
        m_pPage->findChild<QPushButton*>("btnVideoFileByOffine")->click();
    m_pPage->SetPageActive(bPageActive);
    // The main window shows the page when asked.
    QSignalSpy spyShowPage(m_pPage, &QOfflineAnalysisWidget::signal_showPage);
    connect(m_pPage, &QOfflineAnalysisWidget::signal_showPage, m_pPage, [this] { m_pPage->SetPageActive(true); });
    auto* pAnalysis = m_pPage->findChild<QStackedWidget*>(QStringLiteral("stackedWidgetOfflineAnalysis"));
    QString sInView;
    m_pPage->AnswerSaveQuestionWith(QStringLiteral("btnCanceCloseSaveTipByER"));
    const auto fnAnswer = m_pPage->fnOnDialog;
    m_pPage->fnOnDialog = [&](QDialog* pDialog) {
        sInView = QStringLiteral("page %1, tab %2, pane %3, shapes %4")
                      .arg(m_pPage->IsPageActive())
                      .arg(m_pPage->CurrentTab())
                      .arg(pAnalysis->currentIndex())
                      .arg(m_pPage->GetVideoView()->GetCameraGraphicsView()->GetItemJson().size());
        fnAnswer(pDialog);
    };
    QVERIFY(!m_pPage->MayLeaveShownPhoto());
    QCOMPARE(m_pPage->listQuestions, QStringList{QStringLiteral("是否保存对“w000.png”的更改？")});
    QCOMPARE(sInView, QStringLiteral("page 1, tab 0, pane 1, shapes 1"));
    QCOMPARE(spyShowPage.count(), bPageActive ? 0 : 1);
    QVERIFY(m_pPage->IsShownPhotoChanged());
}

#include "tst_offlinepage.moc"
