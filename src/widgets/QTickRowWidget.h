// Base of every tick row of the popups: a tick label and a text label with the shared row operations. The text label
// shows its text as it stands, never as markup.
#pragma once

#include <QWidget>

class QLabel;

class QTickRowWidget : public QWidget
{
    Q_OBJECT

public:
    // Turns the frameless hint of the widget's window flags over and gives it a translucent background.
    static void MakeTranslucent(QWidget* pWidget);

    void SetTranslucent();
    // The text label shows sText; the tick is visible exactly when bIsTicked.
    void SetItem(QString sText, bool bIsTicked);
    void SetTicked(bool bIsTicked);

    bool IsTicked() const;
    QString GetText() const;

protected:
    explicit QTickRowWidget(QWidget* parent = nullptr);
    // Called by the derived form's constructor once its labels exist; makes the text label plain.
    void SetRowLabels(QLabel* pLabelTick, QLabel* pLabelText);

private:
    QLabel* m_pLabelTick = nullptr;
    QLabel* m_pLabelText = nullptr;
};
