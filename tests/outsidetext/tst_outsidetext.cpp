// Text from outside the program shown as it stands: a name, title or message holding markup shows its tags as
// written, in the library's cells and path, the offline page's tiles, pane and list, the report library's tiles and
// the editor's title, the rows of every picker and list popup, and in every kind of notice and box; never bold,
// never a picture or a link. A name that holds characters reordering what follows them (a file name beginning with
// U+202E) is shown as written, in the order of its characters, those characters marked.
#include "AppSettings.h"
#include "ElidedLabel.h"
#include "LibraryTestSupport.h"
#include "PageHost.h"
#include "PictureDoor.h"
#include "PlainFilePicture.h"
#include "PublicDefsData.h"
#include "QDeviceItemWidget.h"
#include "QColorizeItemWidget.h"
#include "QDocumentItemWidget.h"
#include "QEditorComboDialog.h"
#include "QExportFileItemWidget.h"
#include "QExportReportWidget.h"
#include "QFileItemWidget.h"
#include "QFilelistDialog.h"
#include "QPhotoFileItemByER.h"
#include "QFileSortItemWidget.h"
#include "QFullScreenShow.h"
#include "QOfflineAnalysisWidget.h"
#include "QReportEditorDialog.h"
#include "QSelectIrPhotoDialog.h"
#include "QSettingGeneralItemWidget.h"
#include "QTipMessageBoxByER.h"
#include "QUpgradeTip.h"
#include "QVideoViewWidget.h"
#include "ShownText.h"
#include "TestAppDir.h"
#include "TipMessageBox.h"
#include "ToastTip.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

using ShownText::kMarkup;
using ShownText::kMarkupName;
// Shows a text in a kind of widget made on pHost; returns the labels that show it.
using Show = std::function<QList<QLabel*>(QWidget* pHost, const QString& sText)>;
Q_DECLARE_METATYPE(Show)

namespace {

constexpr int kWaitMs = 30000;

// The label shows the text it holds as it stands: sText, or a part of it where the label is too narrow, or sText
// within a longer text; where asked, its tool tip shows sText whole.
void VerifyShownAsText(const QLabel* pLabel, const QString& sText, bool bToolTip)
{
    QVERIFY(pLabel);
    const QString sWhere = pLabel->objectName();
    QVERIFY2(!ShownText::IsRichText(pLabel), qPrintable(sWhere + " takes its text for rich text"));
    // A label that elides draws its own text.
    const auto* pElided = qobject_cast<const ElidedLabel*>(pLabel);
    QString sShown = pElided ? pElided->ShownText() : ShownText::OfLabel(pLabel);
    if (sShown.endsWith(QChar(0x2026)) || sShown.endsWith(QLatin1String("...")))
        sShown = sShown.left(sShown.size() - (sShown.endsWith(QChar(0x2026)) ? 1 : 3));
    QVERIFY2(!sShown.isEmpty() && (sText.contains(sShown) || sShown.contains(sText)),
             qPrintable(sWhere + " shows " + sShown));
    if (bToolTip)
        QCOMPARE(ShownText::OfToolTip(pLabel->toolTip()), sText);
}

// The labels under pRoot that were given sText; none (a null entry, which fails the check) when no label holds it.
QList<QLabel*> LabelsHolding(QWidget* pRoot, const QString& sText)
{
    QList<QLabel*> labels;
    for (QLabel* pLabel : pRoot->findChildren<QLabel*>()) {
        if (pLabel->text() == sText)
            labels.append(pLabel);
    }
    return labels.isEmpty() ? QList<QLabel*>{nullptr} : labels;
}

} // namespace

class TestOutsideText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void libraryShowsNamesAsText_data();
    void libraryShowsNamesAsText();
    void offlinePageShowsNamesAsText_data();
    void offlinePageShowsNamesAsText();
    void reportLibraryShowsTitlesAsText_data();
    void reportLibraryShowsTitlesAsText();
    void noticesAndRowsShowTextAsText_data();
    void noticesAndRowsShowTextAsText();
    void toolTipsHaveABackgroundOfTheirOwn_data();
    void toolTipsHaveABackgroundOfTheirOwn();

private:
    std::unique_ptr<TestAppDir> m_pAppDir;
};

void TestOutsideText::initTestCase()
{
    qRegisterMetaType<PublicDefsData::DeviceType>();
    // The markup itself: Qt would take it for rich text.
    QVERIFY(Qt::mightBeRichText(kMarkup));
    QVERIFY(Qt::mightBeRichText(kMarkupName));
}

// The names from outside of these tests: markup, and a name beginning with U+202E (RIGHT-TO-LEFT OVERRIDE), which
// would draw all of it backwards; shown with that character marked (U+FFFD) and the rest in its order.
void AddNames()
{
    QTest::addColumn<QString>("sBase");
    QTest::addColumn<QString>("sShownBase");
    QTest::newRow("markup") << kMarkupName << kMarkupName;
    QTest::newRow("right-to-left override") << QString(QChar(0x202E)) + "gnp.evil"
                                            << QString(QChar(QChar::ReplacementCharacter)) + "gnp.evil";
}

void TestOutsideText::libraryShowsNamesAsText_data() { AddNames(); }

// A folder and a photo named from outside: the photo's cell, the picker's tile, the folder's row and the folder's
// path show the names as written.
void TestOutsideText::libraryShowsNamesAsText()
{
    QFETCH(QString, sBase);
    QFETCH(QString, sShownBase);
    PageHost host;
    QVERIFY(host.IsValid());
    QDir photo(host.PhotoFolder());
    const QString sFolder = photo.filePath(sBase);
    QVERIFY(QDir().mkpath(sFolder));
    const QString sName = sBase + ".png";
    const QString sShown = sShownBase + ".png";
    QVERIFY(LibraryTest::WriteFile(QDir(sFolder).filePath(sName), LibraryTest::ThermalPhoto()));
    PageHost page({sFolder});
    QCOMPARE(page.Folders()->item(1)->text(), sShownBase);
    QVERIFY(page.OpenFolder(1));
    QVERIFY(page.WaitForCount(1));
    const QList<QDocumentItemWidget*> cells = page.ShownCells();
    QCOMPARE(cells.size(), 1);
    for (const char* pName : {"labelDocumentName1Part", "labelDocumentName2Part"}) {
        const auto* pLabel = cells.first()->findChild<QLabel*>(pName);
        if (!pLabel->text().isEmpty())
            VerifyShownAsText(pLabel, sShown, true);
    }
    // The path line names the folder after its caption, cut where it is long; its tool tip names it whole.
    const QLabel* pPath = page.PathLabel();
    QVERIFY(!ShownText::IsRichText(pPath));
    QVERIFY2(pPath->text().contains(sShownBase.left(5)), qPrintable(pPath->text()));
    QVERIFY2(!pPath->text().contains(QChar(0x202E)), qPrintable(pPath->text()));
    QVERIFY2(pPath->toolTip().isEmpty() || ShownText::OfToolTip(pPath->toolTip())
                                               .contains(QDir::toNativeSeparators(photo.filePath(sShownBase))),
             qPrintable(pPath->toolTip()));

    // The report editor's photo picker, on the same folder.
    QFilelistDialog picker;
    picker.show();
    auto* pPickerFolders = picker.findChild<QListWidget*>("listWidgetDirByFilelistDialog");
    QCOMPARE(pPickerFolders->item(1)->text(), sShownBase);
    emit pPickerFolders->itemClicked(pPickerFolders->item(1));
    QTRY_VERIFY_WITH_TIMEOUT(picker.findChild<QPhotoFileItemByER*>() &&
                                 picker.findChild<QPhotoFileItemByER*>()->isVisible(), kWaitMs);
    const auto* pTile = picker.findChild<QPhotoFileItemByER*>();
    for (const char* pName : {"labelDocumentName1PartByER", "labelDocumentName2PartByER"}) {
        const auto* pLabel = pTile->findChild<QLabel*>(pName);
        if (!pLabel->text().isEmpty())
            VerifyShownAsText(pLabel, sShown, true);
    }
}

void TestOutsideText::offlinePageShowsNamesAsText_data() { AddNames(); }

// A photo named from outside opened on the offline page: its tile and the pane's title.
void TestOutsideText::offlinePageShowsNamesAsText()
{
    QFETCH(QString, sBase);
    QFETCH(QString, sShownBase);
    TestAppDir appDir;
    QVERIFY(appDir.IsValid());
    const QString sName = sBase + ".png";
    const QString sPath = appDir.Path() + "/" + sName;
    QVERIFY(LibraryTest::WriteFile(sPath, LibraryTest::ThermalPhoto()));
    QOfflineAnalysisWidget page;
    page.resize(1540, 953);
    page.show();
    page.slot_setSelectFileByOfflineAnalysis({sPath}, {sName});
    QTRY_COMPARE_WITH_TIMEOUT(page.CurrentPhotoFile().name, sName, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page.findChild<QFileItemWidget*>(), kWaitMs);
    const QString sShown = sShownBase + ".png";
    VerifyShownAsText(page.findChild<QFileItemWidget*>()->findChild<QLabel*>("labelFileItemToText"), sShown, true);
    VerifyShownAsText(page.GetVideoView()->findChild<QLabel*>("labelVideoItemName"), sShown, true);
}

void TestOutsideText::reportLibraryShowsTitlesAsText_data() { AddNames(); }

// A report titled from outside: its tile in the report library, and the editor it opens in.
void TestOutsideText::reportLibraryShowsTitlesAsText()
{
    QFETCH(QString, sBase);
    QFETCH(QString, sShownBase);
    TestAppDir appDir;
    QVERIFY(appDir.IsValid());
    const QString sFolder = appDir.Path() + "/Export/Report";
    QVERIFY(QDir().mkpath(sFolder));
    QVERIFY(LibraryTest::WriteFile(sFolder + "/" + sBase + ".tpr",
                                   R"({"graphicsViewData": [{"controls": [], "graphicsViewIndex": 1}]})"));
    QExportReportWidget page;
    page.resize(1540, 953);
    page.show();
    auto* pList = page.findChild<QListWidget*>("listWidgetERByReport");
    QTRY_VERIFY_WITH_TIMEOUT(pList->count() == 1 && pList->itemWidget(pList->item(0)), kWaitMs);
    auto* pTile = qobject_cast<QExportFileItemWidget*>(pList->itemWidget(pList->item(0)));
    VerifyShownAsText(pTile->findChild<QLabel*>("labelExportFileItemName"), sShownBase, false);

    emit pList->itemDoubleClicked(pList->item(0));
    QReportEditorDialog* pEditor = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pEditor = page.findChild<QReportEditorDialog*>()) != nullptr || [&] {
        for (QWidget* pWindow : QApplication::topLevelWidgets())
            if ((pEditor = qobject_cast<QReportEditorDialog*>(pWindow)))
                return true;
        return false;
    }(), kWaitMs);
    const std::unique_ptr<QReportEditorDialog> pOwned(pEditor);
    const auto* pTitle = pEditor->findChild<QLabel*>("labelReportEditorTitle");
    QTRY_COMPARE_WITH_TIMEOUT(pTitle->text(), sBase + ".tpr", kWaitMs);
    VerifyShownAsText(pTitle, sShownBase + ".tpr", false);
}

void TestOutsideText::noticesAndRowsShowTextAsText_data()
{
    QTest::addColumn<Show>("show");
    QTest::newRow("message box") << Show([](QWidget* pHost, const QString& sText) {
        auto* pBox = new TipMessageBox(pHost);
        pBox->setMessageBoxType(TipMessageBox::InfoType);
        pBox->setInfoText(sText, sText);
        return QList<QLabel*>{pBox->findChild<QLabel*>("labelMessageInfoTitle"),
                              pBox->findChild<QLabel*>("labelMessageInfo")};
    });
    QTest::newRow("toast") << Show([](QWidget* pHost, const QString& sText) {
        auto* pToast = new ToastTip(pHost);
        pToast->setTipMessage(sText, ToastTip::FailureTip);
        return QList<QLabel*>{pToast->findChild<QLabel*>("labelToastMessage")};
    });
    QTest::newRow("report library's box") << Show([](QWidget* pHost, const QString& sText) {
        auto* pBox = new QTipMessageBoxByER(pHost);
        pBox->SetMessageBoxType(QTipMessageBoxByER::SaveAsReportType, sText);
        return QList<QLabel*>{pBox->findChild<QLabel*>("labelPathSaveAsByER")};
    });
    QTest::newRow("firmware failure") << Show([](QWidget* pHost, const QString& sText) {
        auto* pTip = new QUpgradeTip(pHost);
        pTip->SetUpgradeResult(true, sText);
        return QList<QLabel*>{pTip->findChild<QLabel*>("labelUpgradeFailInfo2")};
    });
    QTest::newRow("device row") << Show([](QWidget* pHost, const QString& sText) {
        auto* pRow = new QDeviceItemWidget(pHost);
        pRow->SetDeviceName(sText);
        return QList<QLabel*>{pRow->findChild<QLabel*>("labelDeviceItem")};
    });
    QTest::newRow("full-screen view") << Show([](QWidget* pHost, const QString& sText) {
        auto* pView = new QFullScreenShow(pHost);
        pView->SetTitle(sText);
        return QList<QLabel*>{pView->findChild<QLabel*>("labelFullScreenTitle")};
    });
    // The measured areas of a photo bound to a chart, as the area picker lists them.
    QTest::newRow("area picker row") << Show([](QWidget* pHost, const QString& sText) {
        auto* pPicker = new QEditorComboDialog(pHost, QEditorComboDialog::IrAreaMode);
        pPicker->SetIrAreaList({sText});
        return LabelsHolding(pPicker, sText);
    });
    // The thermal photos of a report, by name, as the photo chooser of a chart or table lists them.
    QTest::newRow("thermal photo chooser row") << Show([](QWidget* pHost, const QString& sText) {
        auto* pChooser = new QSelectIrPhotoDialog(pHost);
        pChooser->SetPhotoList({{1, IrPhotoChoice{sText, QImage()}}});
        return QList<QLabel*>{pChooser->findChild<QLabel*>("labelSelectIrPhotoItemText")};
    });
    // The rows every other tick-row popup is made of.
    QTest::newRow("sort row") << Show([](QWidget* pHost, const QString& sText) {
        auto* pRow = new QFileSortItemWidget(pHost);
        pRow->SetItem(sText, 0, true);
        return LabelsHolding(pRow, sText);
    });
    QTest::newRow("settings row") << Show([](QWidget* pHost, const QString& sText) {
        auto* pRow = new QSettingGeneralItemWidget(pHost);
        pRow->SetItem(sText, true);
        return LabelsHolding(pRow, sText);
    });
    QTest::newRow("palette row") << Show([](QWidget* pHost, const QString& sText) {
        auto* pRow = new QColorizeItemWidget(pHost);
        pRow->SetItem(sText, true);
        return LabelsHolding(pRow, sText);
    });
}

void TestOutsideText::noticesAndRowsShowTextAsText()
{
    QFETCH(Show, show);
    QWidget host;
    host.resize(800, 600);
    host.show();
    for (const QLabel* pLabel : show(&host, kMarkup))
        VerifyShownAsText(pLabel, kMarkup, false);
}

// Labels that tell a name whole, or why a cover is missing, in their tool tips. Each tip is drawn on its own
// background: an unscoped rule of the label or of a parent (a clear background meant for the label) reaches the
// tip too, which a desktop without a compositor then paints as a black bar.
using ShowTip = std::function<QList<QWidget*>(QWidget* pHost, const QString& sText)>;
Q_DECLARE_METATYPE(ShowTip)

void TestOutsideText::toolTipsHaveABackgroundOfTheirOwn_data()
{
    QTest::addColumn<ShowTip>("show");
    QTest::newRow("report file tile") << ShowTip([](QWidget* pHost, const QString& sText) {
        auto* pTile = new QExportFileItemWidget(pHost);
        pTile->SetFileInfo(sText, QDateTime::currentDateTime(), false);
        PlainFilePicture::Outcome outcome;
        outcome.ePicture = PictureDoor::Verdict::TooLarge;
        pTile->ShowCover(QImage(), outcome);
        return QList<QWidget*>{pTile->findChild<QLabel*>("labelExportFileItemName"),
                               pTile->findChild<QLabel*>("labelExportFileItemImage")};
    });
    QTest::newRow("library cell") << ShowTip([](QWidget* pHost, const QString& sText) {
        auto* pCell = new QDocumentItemWidget(pHost);
        pCell->SetFileName(sText, true);
        return QList<QWidget*>{pCell->findChild<QLabel*>("labelDocumentName1Part")};
    });
    QTest::newRow("offline file tile") << ShowTip([](QWidget* pHost, const QString& sText) {
        auto* pTile = new QFileItemWidget(pHost);
        pTile->SetFileItem(0, sText, QString(), false);
        return QList<QWidget*>{pTile->findChild<QLabel*>("labelFileItemToText")};
    });
    QTest::newRow("thermal photo chooser row") << ShowTip([](QWidget* pHost, const QString& sText) {
        auto* pChooser = new QSelectIrPhotoDialog(pHost);
        pChooser->SetPhotoList({{1, IrPhotoChoice{sText, QImage()}}});
        pChooser->show();
        return QList<QWidget*>{pChooser->findChild<QLabel*>("labelSelectIrPhotoItemText")};
    });
    QTest::newRow("report library's question") << ShowTip([](QWidget* pHost, const QString& sText) {
        auto* pBox = new QTipMessageBoxByER(pHost);
        pBox->SetMessageBoxType(QTipMessageBoxByER::DeleteType, sText);
        pBox->show();
        return QList<QWidget*>{pBox->findChild<QLabel*>("labelDeleteByER")};
    });
    QTest::newRow("report editor's save question") << ShowTip([](QWidget* pHost, const QString& sText) {
        auto* pBox = new QTipMessageBoxByER(pHost);
        pBox->SetMessageBoxType(QTipMessageBoxByER::SaveQuestionType, sText);
        pBox->show();
        // The question's field stays clear over its panel, its view too, now that its style is its own.
        auto* pField = pBox->findChild<QTextEdit*>("textEditCloseSaveTipByER");
        const QImage shown = pBox->grab().toImage();
        const QPoint corner = pField->mapTo(pBox, QPoint(pField->width() - 3, pField->height() - 3));
        if (shown.pixelColor(corner) != QColor(0x21, 0x21, 0x21))
            return QList<QWidget*>{nullptr};
        return QList<QWidget*>{pField};
    });
}

void TestOutsideText::toolTipsHaveABackgroundOfTheirOwn()
{
    QFETCH(ShowTip, show);
    QWidget host;
    host.resize(800, 600);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (QWidget* pLabel : show(&host, QStringLiteral("A long name of a file that a tool tip shows whole.png"))) {
        QVERIFY(pLabel);
        QVERIFY2(!pLabel->toolTip().isEmpty(), qPrintable(pLabel->objectName()));
        const int nAlpha = ShownText::ToolTipBackgroundAlpha(pLabel);
        QVERIFY2(nAlpha == 255, qPrintable(QString("%1: the tip's background has alpha %2")
                                               .arg(pLabel->objectName())
                                               .arg(nAlpha)));
    }
}

QTEST_MAIN(TestOutsideText)
#include "tst_outsidetext.moc"
