// The program's only top-level window: frameless, with its own title bar, moving, resizing and maximising.
#pragma once

#include "WindowFrame.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class MainWindow;
class QVBoxLayout;

namespace Ui {
class AppWidget;
}

class AppWidget : public QWidget
{
    Q_OBJECT

public:
    // Ends the process at once with the given exit code; tests put a recorder in its place.
    using ProcessEndFunction = void (*)(int nExitCode);

    explicit AppWidget(QWidget* parent = nullptr);
    ~AppWidget() override;

    // Centres the widget on its screen and caps its maximum size to that screen.
    static void MoveToScreenCenter(QWidget* pWidget);
    static void SetProcessEndFunction(ProcessEndFunction pfnEnd);

signals:
    void signal_moveApp(QPoint point, bool bIsMove = false);
    void signal_setWindowStatus(bool bIsMin);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private slots:
    void on_btnAppMin_clicked();
    void on_btnAppMax_clicked();
    void on_btnAppClose_clicked();
    void slot_showToolBar(int nIndex);
    void slot_quitApp();

private:
    void InitFrameless();
    void InitMainWindow();
    void UpdateLanguageTexts();
    bool HandleToolBarEvent(QObject* pObject, QEvent* pEvent);
    void HandleMoveAndResize(QObject* pObject, QEvent* pEvent);
    void CheckResizeRegion(QPoint point);

    Ui::AppWidget* ui;
    QVBoxLayout* m_pMainWindowLayout = nullptr;
    MainWindow* m_pMainWindow = nullptr;
    bool m_bIsMax = false;
    QRect m_rectNormal;
    WindowFrame::Region m_eResizeRegion = WindowFrame::RegionNone;
};
