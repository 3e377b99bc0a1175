// The outline of the program's translucent windows: a mask of what the window paints, which follows the window when
// it grows as well as when it shrinks (a menu with more rows than last time, a notice longer than the last one),
// and the menus of a cascade that take a press only where they are on the screen.
#include "PopupCascade.h"
#include "QExportReportMenuDialog.h"
#include "QSettingDialog.h"
#include "ToastTip.h"
#include "TranslucentWindowShape.h"

#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// What a test describes a rectangle as in a failure.
QString Describe(const QRect& rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The window's outline covers the whole of it: its bounds are the window's, and the middle of its lowest and
// rightmost strips is inside.
bool OutlineCoversTheWindow(const QWidget& window, QString& sFault)
{
    const QRegion outline = window.mask();
    const QRect whole = window.rect();
    if (outline.boundingRect() != whole || !outline.contains(QPoint(whole.center().x(), whole.bottom() - 2))
        || !outline.contains(QPoint(whole.right() - 2, whole.center().y()))) {
        sFault = QString("the window is %1, its outline %2").arg(Describe(whole), Describe(outline.boundingRect()));
        return false;
    }
    return true;
}

// A translucent frameless window that paints a rounded panel over the whole of it, as the program's menus do.
class PanelWindow : public QWidget
{
public:
    PanelWindow()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        auto* pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        auto* pPanel = new QWidget(this);
        pPanel->setObjectName("panel");
        pPanel->setStyleSheet("#panel{background: #262626; border-radius: 8px; border: 1px solid #3F3F3F;}");
        pLayout->addWidget(pPanel);
    }
};

const QSize kSmall(200, 100);
const QSize kLarge(240, 180);

} // namespace

class TestWindowShape : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outlineFollowsTheWindow_data();
    void outlineFollowsTheWindow();
    void roundedCornersAreLeftOut();
    void programWindowShownSmallThenLarge_data();
    void programWindowShownSmallThenLarge();
    void cascadeTakesPressesOnlyOnItsOutlines();
};

void TestWindowShape::initTestCase()
{
    TranslucentWindowShape::Install();
}

void TestWindowShape::outlineFollowsTheWindow_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("then");
    QTest::addColumn<bool>("hiddenBetween");

    QTest::newRow("grown while hidden") << kSmall << kLarge << true;
    QTest::newRow("grown on the screen") << kSmall << kLarge << false;
    QTest::newRow("shrunk while hidden") << kLarge << kSmall << true;
    QTest::newRow("shrunk on the screen") << kLarge << kSmall << false;
    QTest::newRow("wider only, while hidden") << kSmall << QSize(kLarge.width(), kSmall.height()) << true;
}

// Shown at one size, then at another: the outline is the whole window each time.
void TestWindowShape::outlineFollowsTheWindow()
{
    QFETCH(QSize, first);
    QFETCH(QSize, then);
    QFETCH(bool, hiddenBetween);
    PanelWindow window;
    window.resize(first);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString sFault;
    QVERIFY2(OutlineCoversTheWindow(window, sFault), qPrintable(sFault));

    if (hiddenBetween)
        window.hide();
    window.resize(then);
    window.show();
    QCOMPARE(window.size(), then);
    // A window resized on the screen is shaped once its layout has placed its children.
    QTRY_VERIFY2(OutlineCoversTheWindow(window, sFault), qPrintable(sFault));
}

// The clear pixels around a rounded corner are outside the outline, the panel's edge inside.
void TestWindowShape::roundedCornersAreLeftOut()
{
    PanelWindow window;
    window.resize(kSmall);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRegion outline = window.mask();
    QVERIFY(!outline.contains(QPoint(0, 0)));
    QVERIFY(!outline.contains(QPoint(kSmall.width() - 1, kSmall.height() - 1)));
    QVERIFY(outline.contains(QPoint(kSmall.width() / 2, 0)));
    QVERIFY(outline.contains(QPoint(0, kSmall.height() / 2)));
}

void TestWindowShape::programWindowShownSmallThenLarge_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("the settings menu, without and then with a camera") << "settings menu";
    QTest::newRow("a report's tile menu after the default template's") << "tile menu";
    QTest::newRow("a notice after a shorter one") << "notice";
}

// The program's own windows that grow between two showings: each time the whole window is on the screen, its last
// row or the end of its text included.
void TestWindowShape::programWindowShownSmallThenLarge()
{
    QFETCH(QString, window);
    QWidget host;
    host.resize(800, 600);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QWidget* pWindow = nullptr;
    std::function<void(bool)> fnShow;
    if (window == "settings menu") {
        auto* pMenu = new QSettingDialog(&host);
        pWindow = pMenu;
        fnShow = [pMenu](bool bLarge) {
            pMenu->initSettingMenu(0, 0, false, bLarge);
            pMenu->show();
        };
    } else if (window == "tile menu") {
        auto* pMenu = new QExportReportMenuDialog(&host, QExportReportMenuDialog::FileMenu);
        pWindow = pMenu;
        fnShow = [pMenu](bool bLarge) {
            // The default template can be neither renamed nor deleted.
            pMenu->SetMenuItemHidden(false, false, false, !bLarge, false);
            pMenu->show();
        };
    } else {
        auto* pNotice = new ToastTip(&host);
        pWindow = pNotice;
        fnShow = [pNotice](bool bLarge) {
            pNotice->setTipMessage(bLarge ? "The name has already been used" : "Saved",
                                   bLarge ? ToastTip::FailureTip : ToastTip::SuccessTip);
            pNotice->showTip(false);
        };
    }
    QSize smallSize;
    for (bool bLarge : {false, true}) {
        fnShow(bLarge);
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        if (!bLarge)
            smallSize = pWindow->size();
        QString sFault;
        QVERIFY2(OutlineCoversTheWindow(*pWindow, sFault), qPrintable(window + ": " + sFault));
        pWindow->close();
        QTRY_VERIFY(!pWindow->isVisible());
    }
    QVERIFY2(pWindow->width() > smallSize.width() || pWindow->height() > smallSize.height(),
             "the second showing is not larger than the first");
}

// A press within a menu's rectangle but outside its outline is off the menus: the user sees what lies behind there.
void TestWindowShape::cascadeTakesPressesOnlyOnItsOutlines()
{
    PanelWindow root;
    root.resize(kLarge);
    root.move(100, 100);
    bool bClosed = false;
    const PopupCascade cascade(&root, [&bClosed] { bClosed = true; });
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    const QPoint origin = root.mapToGlobal(QPoint(0, 0));
    QVERIFY(cascade.IsOnAMenu(origin + QPoint(kLarge.width() / 2, kLarge.height() / 2)));
    QVERIFY(!cascade.IsOnAMenu(origin));
    QVERIFY(!cascade.IsOnAMenu(origin + QPoint(kLarge.width() + 10, 0)));

    // A mask of the window's own: the lower half is not on the screen.
    root.setMask(QRect(0, 0, kLarge.width(), kLarge.height() / 2));
    QVERIFY(cascade.IsOnAMenu(origin + QPoint(kLarge.width() / 2, kLarge.height() / 4)));
    QVERIFY(!cascade.IsOnAMenu(origin + QPoint(kLarge.width() / 2, kLarge.height() * 3 / 4)));

    // A window opened from the menu counts with it.
    PanelWindow beside;
    beside.setParent(&root, Qt::Tool | Qt::FramelessWindowHint);
    beside.resize(kSmall);
    beside.move(origin + QPoint(kLarge.width() + 8, 0));
    beside.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beside));
    QVERIFY(cascade.IsOnAMenu(beside.mapToGlobal(QPoint(kSmall.width() / 2, kSmall.height() / 2))));
    QVERIFY(!bClosed);
}

QTEST_MAIN(TestWindowShape)
#include "tst_windowshape.moc"
