// What the settings tests share: the main window stand-in with the menu on it, row lookups, an English
// translator made from the English texts of the settings screens, and a helper that answers a modal box.
#pragma once

#include <QMap>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include <functional>

class QDialog;
class QListWidget;
class QSettingDialog;
class QSettingMenuItemWidget;

namespace SettingTestRig {

// The main window as the menu sees it: a shown top-level widget with the menu as its child.
struct MenuHost {
    MenuHost();
    QWidget window;
    QSettingDialog* menu = nullptr;
};

QListWidget* MenuList(const QSettingDialog& menu);
// The centre of the list row nRow, in the list viewport's coordinates.
QPoint RowCentre(int nRow);
// The ids of the rows in list order.
QList<int> RowIds(const QSettingDialog& menu);
// Presses the row with the given id the way the list reports it.
void PressItem(QSettingDialog& menu, int nItemId);

// Translates the settings screens' Chinese texts into English, like the shipped English translation.
class EnglishTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};

// Runs pAnswer on the first modal box that comes up (then closes it if still open), while pOpen opens it.
// Returns the class name of the box that came up, empty if none did.
QString AnswerModal(const std::function<void()>& pOpen, const std::function<void(QDialog*)>& pAnswer);

} // namespace SettingTestRig
