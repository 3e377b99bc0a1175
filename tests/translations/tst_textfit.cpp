// In every language of the language menu, each text of every form of the program (the main window with its title and
// tool bars and pages, every dialog, popup, row and tile, filled as the program fills it) fits the room it is shown
// in (font metrics against the widget's width and what its parents leave of it), unless the text is elided on
// purpose, and each wrapped text gets the height of its lines. Every form of the sources is checked: a form that no
// entry of the table shows fails the check.
#include "AppSettings.h"
#include "AppWidget.h"
#include "ElidedLabel.h"
#include "ImageDisplayTypeByER.h"
#include "IrPhotoChoice.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "Q3DAnalysisDialog.h"
#include "QAppAboutDialog.h"
#include "QDocumentImportTip.h"
#include "QDocumentItemWidget.h"
#include "QEditorChartItemWidget.h"
#include "QEditorComboDialog.h"
#include "QEditorSaveDialog.h"
#include "QEditorTableItemWidget.h"
#include "QExportFileItemWidget.h"
#include "QExportReportMenuDialog.h"
#include "QFileItemWidget.h"
#include "QFileSortDialog.h"
#include "QFilelistDialog.h"
#include "QFirmwareUpdateDialog.h"
#include "QFullScreenShow.h"
#include "QFusionDistanceDialog.h"
#include "QImageDisplayWidget.h"
#include "QMeasureMenuDialog.h"
#include "QMeasureParamDialog.h"
#include "QMeasureParamEditDialog.h"
#include "QOnlineAnalysisWidget.h"
#include "QEditorPhotoItemWidget.h"
#include "QPhotoFileItemByER.h"
#include "QPhotoModeDialog.h"
#include "QReportEditorDialog.h"
#include "QSelectIrPhotoDialog.h"
#include "QSettingDialog.h"
#include "QSettingGeneralDialog.h"
#include "QTemplateSelectDialog.h"
#include "QTipMessageBoxByER.h"
#include "QUpgradeProgressBar.h"
#include "QUpgradeTip.h"
#include "QVideoViewWidget.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TipMessageBox.h"
#include "ToastTip.h"
#include "UpdateServiceSetup.h"
#include "WrapAnywhereLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDateTime>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

using WidgetFactory = std::function<QWidget*(QWidget* pHost)>;

struct Form {
    const char* sName;
    WidgetFactory make;
};

// A photo element's body at the size a page gives it.
QWidget* PhotoElement(QEditorPhotoItemWidget::PhotoItemType eType)
{
    auto* pBody = new QEditorPhotoItemWidget(eType);
    pBody->setFixedSize(250, 168);
    return pBody;
}

// A photo's name as the program writes it.
const char* const kPhotoName = "20261217070703.png";

template <class Popup>
QWidget* Filled(Popup* pPopup, const std::function<void(Popup&)>& fill)
{
    fill(*pPopup);
    return pPopup;
}

// Every form of the sources, made and filled as the program shows it; a form shown inside another (the pages in the
// main window, the rows in their popups) is checked there.
const Form kForms[] = {
    {"AppWidget", [](QWidget*) -> QWidget* { return new AppWidget; }},
    {"QFirmwareUpdateDialog", [](QWidget* pHost) -> QWidget* { return new QFirmwareUpdateDialog(pHost); }},
    {"QMeasureMenuDialog", [](QWidget* pHost) -> QWidget* { return new QMeasureMenuDialog(pHost); }},
    {"QMeasureParamDialog", [](QWidget* pHost) -> QWidget* {
         return Filled<QMeasureParamDialog>(new QMeasureParamDialog(pHost),
                                            [](QMeasureParamDialog& dialog) { dialog.InitParamList(0); });
     }},
    {"QMeasureParamEditDialog", [](QWidget* pHost) -> QWidget* { return new QMeasureParamEditDialog(pHost); }},
    {"QReportEditorDialog", [](QWidget* pHost) -> QWidget* { return new QReportEditorDialog(pHost); }},
    {"QTipMessageBoxByER", [](QWidget* pHost) -> QWidget* { return new QTipMessageBoxByER(pHost); }},
    {"QEditorPhotoItemWidget", [](QWidget*) -> QWidget* { return PhotoElement(QEditorPhotoItemWidget::IrImagePhoto); }},
    {"TipMessageBox", [](QWidget* pHost) -> QWidget* { return new TipMessageBox(pHost); }},
    {"QSettingDialog", [](QWidget* pHost) -> QWidget* {
         return Filled<QSettingDialog>(new QSettingDialog(pHost), [](QSettingDialog& menu) {
             menu.initSettingMenu(g_nLanguageId, 0, true, true);
         });
     }},
    {"QSettingGeneralDialog languages", [](QWidget* pHost) -> QWidget* {
         return Filled<QSettingGeneralDialog>(
             new QSettingGeneralDialog(pHost, QSettingGeneralDialog::LanguageKind),
             [](QSettingGeneralDialog& chooser) { chooser.initLanguageList(g_nLanguageId); });
     }},
    {"QSettingGeneralDialog units", [](QWidget* pHost) -> QWidget* {
         return Filled<QSettingGeneralDialog>(
             new QSettingGeneralDialog(pHost, QSettingGeneralDialog::TemperatureUnitKind),
             [](QSettingGeneralDialog& chooser) { chooser.initTemperatureUnitList(0); });
     }},
    {"QAppAboutDialog", [](QWidget* pHost) -> QWidget* { return new QAppAboutDialog(pHost); }},
    {"QUpgradeProgressBar", [](QWidget* pHost) -> QWidget* { return new QUpgradeProgressBar(pHost); }},
    {"QUpgradeTip", [](QWidget* pHost) -> QWidget* {
         return Filled<QUpgradeTip>(new QUpgradeTip(pHost), [](QUpgradeTip& tip) { tip.SetUpgradeResult(false, ""); });
     }},
    {"QFileSortDialog", [](QWidget* pHost) -> QWidget* {
         return Filled<QFileSortDialog>(new QFileSortDialog(pHost),
                                        [](QFileSortDialog& popup) { popup.InitSortInfo(3, 1); });
     }},
    {"QDocumentImportTip", [](QWidget* pHost) -> QWidget* {
         return Filled<QDocumentImportTip>(new QDocumentImportTip(pHost),
                                           [](QDocumentImportTip& tip) { tip.ShowImportTip(); });
     }},
    {"QDocumentItemWidget", [](QWidget* pHost) -> QWidget* {
         return Filled<QDocumentItemWidget>(new QDocumentItemWidget(pHost), [](QDocumentItemWidget& cell) {
             cell.SetFileName(kPhotoName, true);
         });
     }},
    {"QPhotoFileItemByER", [](QWidget* pHost) -> QWidget* {
         return Filled<QPhotoFileItemByER>(new QPhotoFileItemByER(pHost), [](QPhotoFileItemByER& tile) {
             tile.SetFileName(kPhotoName, true);
         });
     }},
    {"QFileItemWidget", [](QWidget* pHost) -> QWidget* {
         return Filled<QFileItemWidget>(new QFileItemWidget(pHost), [](QFileItemWidget& tile) {
             tile.SetFileItem(0, kPhotoName, QString(), false);
         });
     }},
    {"QFilelistDialog", [](QWidget* pHost) -> QWidget* { return new QFilelistDialog(pHost); }},
    {"QPhotoModeDialog", [](QWidget* pHost) -> QWidget* {
         return Filled<QPhotoModeDialog>(new QPhotoModeDialog(pHost),
                                         [](QPhotoModeDialog& popup) { popup.ResetPhotoModeList(0); });
     }},
    {"QFusionDistanceDialog", [](QWidget* pHost) -> QWidget* { return new QFusionDistanceDialog(pHost); }},
    {"QFullScreenShow", [](QWidget* pHost) -> QWidget* {
         return Filled<QFullScreenShow>(new QFullScreenShow(pHost),
                                        [](QFullScreenShow& view) { view.SetTitle(kPhotoName); });
     }},
    {"QVideoViewWidget", [](QWidget*) -> QWidget* { return new QVideoViewWidget(0, true, true); }},
    {"Q3DAnalysisDialog", [](QWidget* pHost) -> QWidget* { return new Q3DAnalysisDialog(pHost); }},
    {"MaskLayerDialog", [](QWidget* pHost) -> QWidget* { return new MaskLayerDialog(pHost); }},
    {"ToastTip", [](QWidget* pHost) -> QWidget* {
         return Filled<ToastTip>(new ToastTip(pHost), [](ToastTip& toast) {
             toast.setTipMessage(QCoreApplication::translate("QDocumentWidget", "删除成功"), ToastTip::SuccessTip);
         });
     }},
    {"QEditorSaveDialog", [](QWidget* pHost) -> QWidget* {
         return Filled<QEditorSaveDialog>(new QEditorSaveDialog(pHost),
                                          [](QEditorSaveDialog& popup) { popup.InitSaveItems(); });
     }},
    {"QEditorComboDialog areas", [](QWidget* pHost) -> QWidget* {
         return Filled<QEditorComboDialog>(new QEditorComboDialog(pHost, QEditorComboDialog::IrAreaMode),
                                           [](QEditorComboDialog& popup) { popup.SetIrAreaList({"R1", "L1"}); });
     }},
    {"QEditorComboDialog sizes", [](QWidget* pHost) -> QWidget* {
         return new QEditorComboDialog(pHost, QEditorComboDialog::FontSizeMode);
     }},
    {"QExportReportMenuDialog files", [](QWidget* pHost) -> QWidget* {
         return new QExportReportMenuDialog(pHost, QExportReportMenuDialog::FileMenu);
     }},
    {"QExportReportMenuDialog pages", [](QWidget* pHost) -> QWidget* {
         return new QExportReportMenuDialog(pHost, QExportReportMenuDialog::PageMenu);
     }},
    {"QExportFileItemWidget", [](QWidget* pHost) -> QWidget* {
         return Filled<QExportFileItemWidget>(new QExportFileItemWidget(pHost), [](QExportFileItemWidget& tile) {
             tile.SetFileInfo("Report 2026-12-17", QDateTime::currentDateTime(), true);
         });
     }},
    {"QSelectIrPhotoDialog", [](QWidget* pHost) -> QWidget* {
         return Filled<QSelectIrPhotoDialog>(new QSelectIrPhotoDialog(pHost), [](QSelectIrPhotoDialog& chooser) {
             chooser.SetPhotoList({{1, IrPhotoChoice{kPhotoName, QImage()}}});
         });
     }},
    {"QTemplateSelectDialog", [](QWidget* pHost) -> QWidget* { return new QTemplateSelectDialog(pHost); }},
    {"QImageDisplayWidget", [](QWidget* pHost) -> QWidget* {
         return Filled<QImageDisplayWidget>(new QImageDisplayWidget(pHost), [](QImageDisplayWidget& slot) {
             slot.SetImageType(IrImageDisplay);
         });
     }},
    {"QEditorChartItemWidget bars", [](QWidget* pHost) -> QWidget* {
         return new QEditorChartItemWidget(pHost, BarChartKind, 250, 168);
     }},
    {"QEditorChartItemWidget lines", [](QWidget* pHost) -> QWidget* {
         return new QEditorChartItemWidget(pHost, LineChartKind, 250, 168);
     }},
    {"QEditorTableItemWidget", [](QWidget* pHost) -> QWidget* { return new QEditorTableItemWidget(250, 168, pHost); }},
};

// The forms of the sources (the .ui files' names, which are their classes' names).
QStringList SourceForms() { return QString(CORVALE_FORMS).split(QLatin1Char(','), Qt::SkipEmptyParts); }

// The notices the live page lays over its picture (context "QOnlineAnalysisWidget"), with a likely value for a
// number they name.
const char* const kLiveNotices[] = {
    "缺少温度校正表，温度未经校正",
    "设备视频流中断，请重新连接设备",
    "相机未响应登录，请拔下相机后重新连接",
    "相机拒绝登录，请拔下相机后重新连接",
    "用户被锁定，剩余锁定时间%1秒",
    "新连接的相机与正在使用的相机无法区分，请先拔下正在使用的相机",
    "相机的双光标定不可用，融合模式和可见光模式已关闭",
    "相机画面停止，已重新启动相机",
    "相机视频流中断，正在重新打开相机",
};
// Those of a camera plugged in that waits (context "CameraWaitTexts").
const char* const kWaitNotices[] = {
    "新连接的相机正在等待上一台相机释放驱动",
    "新连接的相机正在等待上一台相机关闭",
    "此相机正在等待上一台相机释放驱动",
    "此相机与另一台已连接的同名相机无法区分，请拔下其中一台",
    "此相机正在等待正在使用的相机重新启动",
};

// Fixed by its limits or its policy, placed by its geometry outside any layout, or a label in a fixed-size window.
bool HasFixedWidth(const QWidget* pWidget)
{
    // Nothing inside a window of fixed size can grow past it.
    const QWidget* pWindow = pWidget->window();
    if (qobject_cast<const QLabel*>(pWidget) && pWindow->minimumSize() == pWindow->maximumSize())
        return true;
    return pWidget->minimumWidth() == pWidget->maximumWidth()
        || pWidget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed
        || (pWidget->parentWidget() && !pWidget->parentWidget()->layout() && !pWidget->isWindow());
}

// The widest line of a text as the widget draws it; 0 for texts that are not measured (empty, rich text,
// elided on purpose).
int TextWidth(const QWidget* pWidget, QString sText)
{
    if (sText.isEmpty() || Qt::mightBeRichText(sText) || sText.contains(QChar(0x2026)))
        return 0;
    sText.remove(QLatin1Char('&'));
    int nWidest = 0;
    for (const QString& sLine : sText.split(QLatin1Char('\n')))
        nWidest = qMax(nWidest, pWidget->fontMetrics().horizontalAdvance(sLine));
    return nWidest;
}

// Whether the widget is placed by its geometry in its parent, not by a layout: its width is the form's, not one a
// layout gave it for a window size.
bool IsPlacedByGeometry(const QWidget* pWidget)
{
    return !pWidget->isWindow() && pWidget->parentWidget() && !pWidget->parentWidget()->layout();
}

// How much of the widget's width a parent placed by its geometry leaves to be seen: a text wider than that is cut,
// whatever width the widget itself has.
int ShownWidth(const QWidget* pWidget)
{
    const QWidget* pParent = pWidget->parentWidget();
    if (!pParent || pWidget->isWindow() || !IsPlacedByGeometry(pParent))
        return pWidget->width();
    return qMax(0, qMin(pWidget->x() + pWidget->width(), pParent->width()) - qMax(pWidget->x(), 0));
}

// A text of fixed room: its widget's width is fixed, or the widget lies in a container placed by its geometry (a
// row's name in a layout of a part of the row placed so), which its text cannot widen.
bool HasFixedRoom(const QWidget* pWidget)
{
    const QWidget* pParent = pWidget->parentWidget();
    return HasFixedWidth(pWidget) || (pParent && IsPlacedByGeometry(pParent));
}

// The forms a check has seen, as its tree showed them: by class, and by the object name a form's setup gives its
// widget (the form's name).
QSet<QString> g_seenForms;

void Seen(const QWidget* pWidget)
{
    g_seenForms.insert(QLatin1String(pWidget->metaObject()->className()));
    g_seenForms.insert(pWidget->objectName());
}

// "where: 'text' needs N px, has M px" for every label or button of fixed room (HasFixedRoom) whose text does not
// fit what its parent shows of it: visible ones, and hidden ones whose width is fixed by their limits (they show with
// that width later).
void CollectMisfits(QWidget* pRoot, const QString& sForm, QStringList& misfits)
{
    Seen(pRoot);
    for (QWidget* pWidget : pRoot->findChildren<QWidget*>()) {
        const bool bVisible = pWidget->isVisibleTo(pRoot);
        if (bVisible)
            Seen(pWidget);
        if (!HasFixedRoom(pWidget))
            continue;
        if (!bVisible) {
            if (pWidget->minimumWidth() != pWidget->maximumWidth() || pWidget->minimumWidth() == 0)
                continue;
            pWidget->ensurePolished();
        }
        int nNeed = 0;
        int nHave = 0;
        QString sText;
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
            if (pLabel->textFormat() == Qt::RichText)
                continue;
            if (pLabel->wordWrap()) {
                // A wrapped text must get the lines it wraps into.
                const int nNeedHeight = pLabel->text().isEmpty() ? 0 : pLabel->heightForWidth(pLabel->width());
                if (nNeedHeight > pLabel->height()) {
                    misfits << QStringLiteral("%1 %2: '%3' needs %4 px of height, has %5 px")
                                   .arg(sForm, pLabel->objectName(), pLabel->text())
                                   .arg(nNeedHeight)
                                   .arg(pLabel->height());
                }
                continue;
            }
            // A label that elides itself shows what it draws.
            const auto* pElided = qobject_cast<ElidedLabel*>(pLabel);
            sText = pElided ? pElided->ShownText() : pLabel->text();
            nNeed = TextWidth(pLabel, sText);
            const QMargins margins = pLabel->contentsMargins();
            nHave = pLabel->contentsRect().width() - 2 * pLabel->margin() - qMax(0, pLabel->indent());
            if (bVisible)
                nHave = qMin(nHave, ShownWidth(pLabel) - margins.left() - margins.right());
        } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
            sText = pButton->text();
            nNeed = TextWidth(pButton, sText);
            const int nIcon = pButton->icon().isNull() ? 0 : pButton->iconSize().width();
            nHave = pButton->width() - nIcon;
            if (bVisible)
                nHave = qMin(nHave, ShownWidth(pButton) - nIcon);
        }
        if (nNeed > 0 && nNeed > nHave) {
            misfits << QStringLiteral("%1 %2: '%3' needs %4 px, has %5 px")
                           .arg(sForm, pWidget->objectName(), sText)
                           .arg(nNeed)
                           .arg(nHave);
        }
    }
}

// Shows each page of every stacked widget of the tree in turn and collects what does not fit on it.
void CollectMisfitsOnEveryPage(QWidget* pRoot, const QString& sForm, QStringList& misfits)
{
    CollectMisfits(pRoot, sForm, misfits);
    for (QStackedWidget* pStack : pRoot->findChildren<QStackedWidget*>()) {
        const int nShown = pStack->currentIndex();
        for (int i = 0; i < pStack->count(); ++i) {
            if (i == nShown)
                continue;
            pStack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            CollectMisfits(pStack->currentWidget(), sForm, misfits);
        }
        pStack->setCurrentIndex(nShown);
    }
}

// A folder name of one word wider than any notice.
const char* const kLongFolder = "Corvale_thermal_camera_software_V1.20_linux_x86_64_portable_build_2026-12-16";

// The notices the start shows and the update notice that once lost its last word: what is longest of each, and
// words wider than the notice.
StartUp::Notice NoticeOf(const QString& sKind)
{
    if (sKind == "no log in a long folder")
        return StartUp::NoLogNotice(QString("/home/user/%1/logs/Corvale.log").arg(kLongFolder));
    if (sKind == "recording with a long run of digits") {
        RecordingFile::LeftUnfinished left;
        left.listFinished = QStringList{"20240101120010.mp4", QString(80, QLatin1Char('7')) + ".mp4",
                                        "20240101120012.mp4"};
        left.listUnreadable = QStringList{"20240101120014.mp4"};
        return *StartUp::FinishedRecordingsNotice(left);
    }
    if (sKind == "recordings") {
        RecordingFile::LeftUnfinished left;
        left.listFinished = QStringList{"20240101120010.mp4", "20240101120011.mp4", "20240101120012.mp4"};
        left.listRemoved = QStringList{"20240101120013.mp4"};
        left.listUnreadable = QStringList{"20240101120014.mp4"};
        left.listNotFinished.append(
            RecordingFile::LeftUnfinished::NotFinished{"20240101120015.mp4", "no room on the disk"});
        return *StartUp::FinishedRecordingsNotice(left);
    }
    if (sKind == "nothing recovered") {
        RecordingFile::LeftUnfinished left;
        left.listRemoved = QStringList{"20240101120013.mp4"};
        left.listUnreadable = QStringList{"20240101120014.mp4"};
        return *StartUp::FinishedRecordingsNotice(left);
    }
    if (sKind == "single instance")
        return StartUp::SingleInstanceOffNotice("/run/user/1000/corvale");
    return {QCoreApplication::translate("QSettingDialog", "软件更新"),
            QSettingDialog::SoftwareUpdateText(false, UpdateServiceSetup::Missing("https://update.example", "", ""))};
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void everyFormIsChecked();
    void noticesShownWhole_data();
    void noticesShownWhole();
    void liveNoticesFitThePicture_data();
    void liveNoticesFitThePicture();
    void germanHintsUseADecimalComma();
    void cleanup();

private:
    // Makes, fills and shows the form of the table and collects its misfits; false when it did not show.
    bool CheckForm(int nForm, QStringList& misfits);
    // The language of the id and key shown, as the start loads it.
    bool UseLanguage(int nLanguageId, const QString& sLanguageKey);

    std::unique_ptr<TestAppDir> m_pAppDir;
    QTranslator m_translator;
};

void TestTextFit::initTestCase()
{
    qRegisterMetaType<PublicDefsData::DeviceType>();
    m_pAppDir = std::make_unique<TestAppDir>();
    QVERIFY(m_pAppDir->IsValid());
    AppSettings::WriteAllDefaults();
    StartUp::LoadFonts();
}

void TestTextFit::textsFit_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("languageKey");
    QTest::addColumn<int>("form");
    for (auto it = LanguageKeyMap.cbegin(); it != LanguageKeyMap.cend(); ++it) {
        for (int nForm = 0; nForm < int(std::size(kForms)); ++nForm) {
            QTest::addRow("%s %s", qPrintable(it.value()), kForms[nForm].sName) << it.key() << it.value() << nForm;
        }
    }
}

void TestTextFit::textsFit()
{
    QFETCH(int, languageId);
    QFETCH(QString, languageKey);
    QFETCH(int, form);
    QVERIFY(UseLanguage(languageId, languageKey));

    QStringList misfits;
    QVERIFY(CheckForm(form, misfits));
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

bool TestTextFit::CheckForm(int nForm, QStringList& misfits)
{
    QWidget host;
    host.resize(1920, 1080);
    host.show();
    std::unique_ptr<QWidget> pForm(kForms[nForm].make(&host));
    pForm->show();
    // A window never mapped (the mask, which the windows it covers paint) has nothing to wait for.
    if (!pForm->testAttribute(Qt::WA_DontShowOnScreen) && !QTest::qWaitForWindowExposed(pForm.get()))
        return false;
    // The rows of lists laid out now, with the widgets they show.
    for (QAbstractItemView* pView : pForm->findChildren<QAbstractItemView*>())
        pView->doItemsLayout();
    QCoreApplication::processEvents();
    CollectMisfitsOnEveryPage(pForm.get(), kForms[nForm].sName, misfits);
    return true;
}

// Every form of the sources is among those the check of texts shows.
void TestTextFit::everyFormIsChecked()
{
    g_seenForms.clear();
    for (int nForm = 0; nForm < int(std::size(kForms)); ++nForm) {
        QStringList misfits;
        QVERIFY2(CheckForm(nForm, misfits), kForms[nForm].sName);
    }
    QStringList unchecked;
    for (const QString& sForm : SourceForms()) {
        if (!g_seenForms.contains(sForm))
            unchecked << sForm;
    }
    QVERIFY(!SourceForms().isEmpty());
    QVERIFY2(unchecked.isEmpty(), qPrintable("forms no entry shows: " + unchecked.join(QLatin1String(", "))));
}

void TestTextFit::noticesShownWhole_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("languageKey");
    QTest::addColumn<QString>("kind");
    for (auto it = LanguageKeyMap.cbegin(); it != LanguageKeyMap.cend(); ++it) {
        for (const char* sKind : {"recordings", "nothing recovered", "single instance", "update setup",
                                  "no log in a long folder", "recording with a long run of digits"})
            QTest::addRow("%s %s", qPrintable(it.value()), sKind) << it.key() << it.value() << QString(sKind);
    }
}

// The widest line of a wrapped label as it lays its text out at its width.
int WidestShownLine(const QLabel* pLabel)
{
    if (const auto* pWrapping = qobject_cast<const WrapAnywhereLabel*>(pLabel)) {
        int nWidest = 0;
        for (const QString& sLine : pWrapping->ShownLines())
            nWidest = qMax(nWidest, pLabel->fontMetrics().horizontalAdvance(sLine.trimmed()));
        return nWidest;
    }
    return pLabel->fontMetrics()
        .boundingRect(QRect(0, 0, pLabel->contentsRect().width(), 1 << 20), Qt::TextWordWrap, pLabel->text())
        .width();
}

// Every line of the label lies within its width, and its lines hold the whole text.
void VerifyWholeWithinWidth(const QLabel* pLabel)
{
    const int nWidest = WidestShownLine(pLabel);
    QVERIFY2(nWidest <= pLabel->contentsRect().width(),
             qPrintable(QString("'%1' has a line of %2 px in %3 px")
                            .arg(pLabel->text())
                            .arg(nWidest)
                            .arg(pLabel->contentsRect().width())));
    if (const auto* pWrapping = qobject_cast<const WrapAnywhereLabel*>(pLabel))
        QCOMPARE(pWrapping->ShownLines().join(QString()), QString(pLabel->text()).remove(QLatin1Char('\n')));
}

// The message box grows with its text: a notice's title and every line of its message show, above its button,
// inside the box, in every language; a word wider than the box is broken, not cut at its edge.
void TestTextFit::noticesShownWhole()
{
    QFETCH(int, languageId);
    QFETCH(QString, languageKey);
    QFETCH(QString, kind);
    QVERIFY(UseLanguage(languageId, languageKey));

    QWidget host;
    host.resize(800, 600);
    host.show();
    const StartUp::Notice notice = NoticeOf(kind);
    TipMessageBox box(&host);
    box.setMessageBoxType(TipMessageBox::InfoType);
    box.setInfoText(notice.sTitle, notice.sText);
    if (!notice.sShownFile.isEmpty())
        box.setInfoAction(QCoreApplication::translate("StartUp", "打开文件夹"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();

    auto* pTitle = box.findChild<QLabel*>("labelMessageInfoTitle");
    auto* pMessage = box.findChild<QLabel*>("labelMessageInfo");
    auto* pButton = box.findChild<QPushButton*>("btnYesInfo");
    QCOMPARE(pTitle->text(), notice.sTitle);
    QCOMPARE(pMessage->text(), notice.sText);
    QVERIFY2(pTitle->heightForWidth(pTitle->width()) <= pTitle->height(), qPrintable(notice.sTitle));
    // The message's area shows all of it: nothing to scroll to.
    auto* pArea = box.findChild<QScrollArea*>();
    QVERIFY(pArea && pArea->isAncestorOf(pMessage));
    QCOMPARE(pArea->verticalScrollBar()->maximum(), 0);
    QVERIFY2(pMessage->heightForWidth(pMessage->width()) <= pArea->viewport()->height(), qPrintable(notice.sText));
    QVERIFY2(pMessage->width() <= pArea->viewport()->width(), qPrintable(notice.sText));
    VerifyWholeWithinWidth(pTitle);
    VerifyWholeWithinWidth(pMessage);
    QVERIFY(pArea->geometry().top() >= pTitle->geometry().bottom());
    QVERIFY(pButton->geometry().top() > pArea->geometry().bottom());
    QVERIFY(box.rect().contains(pButton->mapTo(&box, pButton->rect().bottomRight())));
    QStringList misfits;
    CollectMisfits(box.findChild<QWidget*>("pageInfo"), "TipMessageBox", misfits);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TestTextFit::liveNoticesFitThePicture_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("languageKey");
    for (auto it = LanguageKeyMap.cbegin(); it != LanguageKeyMap.cend(); ++it)
        QTest::addRow("%s", qPrintable(it.value())) << it.key() << it.value();
}

// Each notice the live page lays over its picture is no wider than the picture is in the program's window at its
// least size, in every language.
void TestTextFit::liveNoticesFitThePicture()
{
    QFETCH(int, languageId);
    QFETCH(QString, languageKey);
    QVERIFY(UseLanguage(languageId, languageKey));

    AppWidget window;
    window.resize(window.minimumSize());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const int nPicture = window.findChild<QOnlineAnalysisWidget*>()->GetVideoView()->width();
    QVERIFY(nPicture > 0);
    ToastTip notice(&window);
    QStringList misfits;
    const auto check = [&](const char* pszContext, const char* pSource) {
        const QString sText = QCoreApplication::translate(pszContext, pSource).arg(300);
        notice.setTipMessage(sText, ToastTip::PlainTip);
        if (notice.width() > nPicture)
            misfits << QStringLiteral("'%1' is %2 px wide over %3 px").arg(sText).arg(notice.width()).arg(nPicture);
    };
    for (const char* pSource : kLiveNotices)
        check("QOnlineAnalysisWidget", pSource);
    for (const char* pSource : kWaitNotices)
        check("CameraWaitTexts", pSource);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

// German writes a decimal comma: the entries' hints give their ranges so (the entries take either mark).
void TestTextFit::germanHintsUseADecimalComma()
{
    QVERIFY(UseLanguage(3, "Language_de"));
    QWidget host;
    QMeasureParamEditDialog entry(&host);
    for (const char* pName : {"labelEmissivityErrorInfo", "labelDistanceErrorInfo"}) {
        const QString sHint = entry.findChild<QLabel*>(pName)->text();
        QVERIFY2(sHint.contains(QRegularExpression("\\b0,\\d")), qPrintable(sHint));
        QVERIFY2(!sHint.contains(QRegularExpression("\\d\\.\\d")), qPrintable(sHint));
    }
    const QString sPlaceholder = entry.findChild<QLineEdit*>("lineEditEmissivity")->placeholderText();
    QVERIFY2(sPlaceholder.contains("0,01"), qPrintable(sPlaceholder));
}

bool TestTextFit::UseLanguage(int nLanguageId, const QString& sLanguageKey)
{
    g_nLanguageId = nLanguageId;
    if (!m_translator.load(QString(StartUp::kTranslationPrefix) + sLanguageKey))
        return false;
    QApplication::installTranslator(&m_translator);
    return true;
}

void TestTextFit::cleanup()
{
    QApplication::removeTranslator(&m_translator);
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
