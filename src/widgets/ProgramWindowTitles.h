// The titles the window system shows for the program's windows (in task lists, window lists and switchers). Many
// frameless windows keep their form's name as their title ("TipMessageBox", "QVideoMenuDialog"), which nobody
// sees inside the program but a window list shows: every window shown carries the program's title instead, after
// its own title when that names something (a document, a step).
#pragma once

#include <QObject>
#include <QString>

class ProgramWindowTitles : public QObject
{
    Q_OBJECT

public:
    // From now on every window of the application shows with the program's title; once per application.
    static void Install(const QString& sProgramTitle);

    // The title for the window system: the program's title alone for a window whose own title is empty, the
    // program's title or the name of its class or object; otherwise its own title as written
    // (PlainText::AsWritten), a dash, the program's title.
    [[nodiscard]] static QString NativeTitle(const QString& sTitle, const QString& sClassName,
                                             const QString& sObjectName, const QString& sProgramTitle);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    explicit ProgramWindowTitles(const QString& sProgramTitle, QObject* parent);

    QString m_sProgramTitle;
};
