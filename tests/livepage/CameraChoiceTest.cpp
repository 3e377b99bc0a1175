#include "CameraChoiceTest.h"

#include "CameraChoice.h"
#include "CommandGuard.h"

#include <QtTest>

namespace {

using Camera = CameraChoice::Camera;
using Verdict = CameraChoice::Verdict;

// One step of a table: a choice (with where the camera stands and the time), an answer of the camera, a value the
// camera reports by itself, or the camera going.
struct Step {
    enum Kind { Choose, Answer, Report, Gone } eKind;
    int nValue = 0;
    Camera eCamera = Camera::Ready;
    qint64 nAtMs = 0;
    bool bTaken = true;
    // What follows the step.
    Verdict eVerdict = Verdict::Send; // for Choose
    int nInForce = 0;
    int nShown = 0;
};

Step Choose(int nValue, Camera eCamera, qint64 nAtMs, Verdict eVerdict, int nInForce, int nShown)
{
    return {Step::Choose, nValue, eCamera, nAtMs, true, eVerdict, nInForce, nShown};
}
Step Answer(int nValue, bool bTaken, int nInForce, int nShown)
{
    return {Step::Answer, nValue, Camera::Ready, 0, bTaken, Verdict::Send, nInForce, nShown};
}
Step Report(int nValue, int nInForce, int nShown)
{
    return {Step::Report, nValue, Camera::Ready, 0, true, Verdict::Send, nInForce, nShown};
}
Step Gone(int nInForce, int nShown) { return {Step::Gone, 0, Camera::Ready, 0, true, Verdict::Send, nInForce, nShown}; }

} // namespace

Q_DECLARE_METATYPE(std::vector<Step>)

void CameraChoiceTest::choices_data()
{
    QTest::addColumn<bool>("guarded");
    QTest::addColumn<std::vector<Step>>("steps");
    constexpr qint64 kLater = CommandGuard::kSpacingMs + 1;

    // The range, in force 1 (low) when the camera opened.
    QTest::newRow("switch taken") << true
                                  << std::vector<Step>{Choose(0, Camera::Ready, 0, Verdict::Send, 1, 0),
                                                       Answer(0, true, 0, 0)};
    QTest::newRow("switch failed: the garbled port") << true
                                                     << std::vector<Step>{Choose(0, Camera::Ready, 0, Verdict::Send, 1, 0),
                                                                          Answer(0, false, 1, 1)};
    QTest::newRow("during a reset: refused") << true
                                             << std::vector<Step>{Choose(0, Camera::Changing, 0, Verdict::Changing, 1, 1),
                                                                  // Not counted as sent: the next one passes at once.
                                                                  Choose(0, Camera::Ready, 300, Verdict::Send, 1, 0),
                                                                  Answer(0, true, 0, 0)};
    // The VX340SE: the second click comes before the first one's answer; the button names the range the camera
    // is getting, then the one it has.
    QTest::newRow("two clicks 0.3 s apart") << true
                                            << std::vector<Step>{Choose(0, Camera::Ready, 1000, Verdict::Send, 1, 0),
                                                                 Choose(1, Camera::Ready, 1300, Verdict::TooFrequent, 1, 0),
                                                                 Answer(0, true, 0, 0)};
    QTest::newRow("two clicks apart enough") << true
                                             << std::vector<Step>{Choose(0, Camera::Ready, 0, Verdict::Send, 1, 0),
                                                                  Answer(0, true, 0, 0),
                                                                  Choose(1, Camera::Ready, kLater, Verdict::Send, 0, 1),
                                                                  Answer(1, true, 1, 1)};
    QTest::newRow("a refused click does not stretch the wait")
        << true
        << std::vector<Step>{Choose(0, Camera::Ready, 0, Verdict::Send, 1, 0), Answer(0, true, 0, 0),
                             Choose(1, Camera::Ready, 2000, Verdict::TooFrequent, 0, 0),
                             Choose(1, Camera::Ready, kLater, Verdict::Send, 0, 1)};
    QTest::newRow("camera gone before its answer") << true
                                                   << std::vector<Step>{Choose(0, Camera::Ready, 0, Verdict::Send, 1, 0),
                                                                        Gone(1, 1)};
    QTest::newRow("the camera reports its own range") << true
                                                      << std::vector<Step>{Report(0, 0, 0),
                                                                           Choose(1, Camera::Changing, 0,
                                                                                  Verdict::Changing, 0, 0)};
    QTest::newRow("no camera: the next one opens with it")
        << true << std::vector<Step>{Choose(0, Camera::None, 0, Verdict::NoCamera, 0, 0)};

    // The palette, in force 1 when the camera opened: no guard.
    QTest::newRow("palettes one after another") << false
                                                << std::vector<Step>{Choose(3, Camera::Ready, 0, Verdict::Send, 1, 3),
                                                                     Choose(5, Camera::Ready, 1, Verdict::Send, 1, 5),
                                                                     Answer(3, true, 3, 5), Answer(5, true, 5, 5)};
    QTest::newRow("palette during a reopening: refused")
        << false << std::vector<Step>{Choose(3, Camera::Changing, 0, Verdict::Changing, 1, 1)};
    QTest::newRow("palette not taken") << false
                                       << std::vector<Step>{Choose(3, Camera::Ready, 0, Verdict::Send, 1, 3),
                                                            Answer(3, false, 1, 1)};
}

void CameraChoiceTest::choices()
{
    QFETCH(bool, guarded);
    QFETCH(std::vector<Step>, steps);
    CameraChoice choice(1, guarded);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.eKind) {
        case Step::Choose:
            QCOMPARE(choice.Choose(step.nValue, step.eCamera, step.nAtMs), step.eVerdict);
            break;
        case Step::Answer:
            choice.Answered(step.nValue, step.bTaken);
            break;
        case Step::Report:
            choice.SetInForce(step.nValue);
            break;
        case Step::Gone:
            choice.ForgetSent();
            break;
        }
        QVERIFY2(choice.InForce() == step.nInForce, qPrintable(QString("step %1: in force %2").arg(i).arg(choice.InForce())));
        QVERIFY2(choice.Shown() == step.nShown, qPrintable(QString("step %1: shown %2").arg(i).arg(choice.Shown())));
    }
}
