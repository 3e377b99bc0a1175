// The texts a notice (ToastTip) showed, one per showing, whatever became of it since.
#pragma once

#include <QObject>
#include <QStringList>

class ToastTip;

class NoticeRecorder : public QObject
{
public:
    explicit NoticeRecorder(ToastTip* pNotice);
    QStringList shown;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    ToastTip* m_pNotice;
};
