/*
 * Drives the settings menu as a user would and answers the modal boxes it opens. A press starts
 * from an item id, which is looked up in list order to get a row number and then a point in the
 * list's viewport. A modal box is answered by a timer that runs while the opening call is still
 * blocked.
 */
#include "SettingTestRig.h"

#include "QSettingDialog.h"
#include "QSettingListWidget.h"
#include "QSettingMenuItemWidget.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace SettingTestRig {

MenuHost::MenuHost()
{
    window.resize(1280, 800);
    window.move(100, 150);
    window.show();
    // The window owns the menu as its parent and deletes it, so the raw pointer needs no delete.
    menu = new QSettingDialog(&window);
}

QListWidget* MenuList(const QSettingDialog& menu)
{
    return menu.findChild<QListWidget*>("listWidgetSettingMenu");
}

QPoint RowCentre(int nRow)
{
    return QPoint(60, nRow * QSettingDialog::kRowHeight + QSettingDialog::kRowHeight / 2);
}

QList<int> RowIds(const QSettingDialog& menu)
{
    QListWidget* pList = MenuList(menu);
    QList<int> ids;
    for (int i = 0; i < pList->count(); ++i) {
        auto* pRow = qobject_cast<QSettingMenuItemWidget*>(pList->itemWidget(pList->item(i)));
        // A row without a menu item widget still adds -1, so that an index in this list stays
        // equal to the row number PressItem clicks.
        ids << (pRow ? pRow->GetItemId() : -1);
    }
    return ids;
}

void PressItem(QSettingDialog& menu, int nItemId)
{
    const int nRow = RowIds(menu).indexOf(nItemId);
    // On failure this returns from the helper only; the calling test runs on.
    QVERIFY2(nRow >= 0, "the menu has no such row");
    QListWidget* pList = MenuList(menu);
    QTest::mousePress(pList->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(nRow));
    QTest::mouseRelease(pList->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(nRow));
}

QString EnglishTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    static const QMap<QString, QString> english = {
        {QStringLiteral("测量参数"), QStringLiteral("Measure Parameter")},
        {QStringLiteral("软件更新"), QStringLiteral("Software Update")},
        {QStringLiteral("固件更新"), QStringLiteral("Firmware Update")},
        {QStringLiteral("语言"), QStringLiteral("Language")},
        {QStringLiteral("使用帮助"), QStringLiteral("Using Help")},
        {QStringLiteral("温度单位"), QStringLiteral("Unit")},
        {QStringLiteral("关于"), QStringLiteral("About")},
        {QStringLiteral("当前版本号：%1"), QStringLiteral("Current Version:%1")},
        {QStringLiteral("我知道了"), QStringLiteral("Got it")},
    };
    // A text not in the table gives a null string, for which Qt falls back to the source text.
    return english.value(QString::fromUtf8(sourceText));
}

QString AnswerModal(const std::function<void()>& pOpen, const std::function<void(QDialog*)>& pAnswer)
{
    QString sClass;
    auto* pTimer = new QTimer;
    pTimer->setInterval(10);
    QObject::connect(pTimer, &QTimer::timeout, pTimer, [&sClass, pAnswer, pTimer]() {
        QPointer<QDialog> pBox(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        if (!pBox)
            return;
        // Stopped before answering, since pAnswer may run an event loop in which another tick
        // would answer again.
        pTimer->stop();
        // Read before pAnswer, which may delete the box; the QPointer is then null and the closing
        // step is skipped.
        sClass = QString::fromLatin1(pBox->metaObject()->className());
        pAnswer(pBox);
        if (pBox && pBox->isVisible())
            pBox->done(0);
    });
    pTimer->start();
    pOpen();
    delete pTimer;
    return sClass;
}

} // namespace SettingTestRig
