// The widget-free units of the offline page: turn and mirror steps, the work on the shown photo, how files are told apart, where the arrow
// keys go, the displayed temperature grid and the CSV file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CorrectTemp.h"
#include "CsvReader.h"
#include "CursorReadout.h"
#include "ListKeyStep.h"
#include "OfflinePhotoChanges.h"
#include "RotateMirrorSteps.h"
#include "Surface3DFit.h"
#include "TempDataCsvFile.h"
#include "TempGrid.h"

namespace {

// This is 192 x 256, one value per grid cell. A quarter turn swaps the sides of the grid but not
// the number of cells, so the tests expect this count for every rotation.
constexpr int kPlaneValues = 49152;

// Raw values that differ from pixel to pixel (about 0 to 60 C at 64 per kelvin), so a wrong mapping shows.
QByteArray PatternPlane()
{
    // Two bytes per value, because a raw reading is 16 bits wide.
    QByteArray plane(kPlaneValues * 2, '\0');
    for (int i = 0; i < kPlaneValues; ++i) {
        // Neighbouring pixels lie 37 raw steps apart, about 0.58 K, except where the modulo wraps:
        // pixel 103 gives 17482 + 3811, pixel 104 gives 17482 + 8. 37 and 3840 share no factor, so
        // a value repeats only after 3840 pixels. The largest value, 21321, fits 16 bits.
        const uint16_t nRaw = static_cast<uint16_t>(17482 + (i * 37) % 3840);
        // Low byte first: 17482 is 0x444A, so 0x4A is stored at the even index and 0x44 after it.
        // The masks keep this order independent of the machine.
        plane[2 * i] = static_cast<char>(nRaw & 0xFF);
        plane[2 * i + 1] = static_cast<char>(nRaw >> 8);
    }
    return plane;
}

// The pointer goes into the array's own storage, so the plane must outlive every Source that holds
// it and must not be changed meanwhile.
const uint8_t* Bytes(const QByteArray& plane) { return reinterpret_cast<const uint8_t*>(plane.constData()); }

QStringList Lines(const QString& sText)
{
    // Empty pieces are kept, because the tests check the blank separator line by its index.
    QStringList lines = sText.split(QStringLiteral("\r\n"));
    // Text that ends in a line end gives one empty piece after it, which is not a line. One piece
    // at most is dropped: "a\r\n\r\n" still gives "a" and an empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like a test with
// _data added fills that test's table, and the test then runs once per row, fetching the columns
// by name. The tests share no members, so each one builds its own objects and folders and can be
// run alone.
class OfflineUnitsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void turn_data();
    void turn();
    void fourTurnsComeBack();
    void mirror_data();
    void mirror();
    void codesReadFromFile_data();
    void codesReadFromFile();

    void photoChanges_data();
    void photoChanges();
    void mayLeave_data();
    void mayLeave();
    void shownPhotoOffTheScreen_data();
    void shownPhotoOffTheScreen();

    void keysGoPastRowsThatCannotBeLoaded_data();
    void keysGoPastRowsThatCannotBeLoaded();

    void gridSize_data();
    void gridSize();
    void gridWithoutPlane();
    void gridEqualsPointReadings_data();
    void gridEqualsPointReadings();
    void gridStaysInsidePlane();

    void quotedFields_data();
    void quotedFields();
    void blockLines();
    void blockWithoutPlaneHasHeadOnly();
    void contrastBlockFollowsTwoLineEnds();
    void writeNeverReplaces();
    void writeNeverFollowsALink();
    void writeIntoMissingFolderFails();
    void exportKilledMidWriteLeavesNoHalfFile();
    void spreadsheetReaderSeesTheValues();

    void surface3DFit_data();
    void surface3DFit();
};

// Qt Test calls this once before the first test, so the codec is in force before any export is
// written. The tests use non-ASCII unit signs that must survive the way to the file and back.
void OfflineUnitsTest::initTestCase()
{
    // The file is written in the locale's 8-bit encoding; the reader below decodes UTF-8.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

// ---- Turning and mirroring ---------------------------------------------------------------------------------

void OfflineUnitsTest::turn_data()
{
    // The values streamed into a row must follow the columns in order and type, and QFETCH finds a
    // column by this exact name.
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<int>("nNewRotate");
    QTest::addColumn<int>("nAngle");
    // Clockwise under mirror 0 or 3, anticlockwise under 1 or 2.
    const int clockwise[4][2] = {{1, 90}, {2, 180}, {3, 270}, {0, 0}};
    // The index is the present code, the pair is the next code and its angle. Turning back from 0
    // wraps to 3 with 270 degrees, and from 1 it reaches 0.
    const int anticlockwise[4][2] = {{3, 270}, {0, 0}, {1, 90}, {2, 180}};
    for (int nMirror = 0; nMirror < 4; ++nMirror) {
        // One mirror alone reverses the sense of a turn. With both, the two reversals cancel, so 3
        // behaves like 0.
        const bool bReversed = nMirror == 1 || nMirror == 2;
        for (int nRotate = 0; nRotate < 4; ++nRotate) {
            // With r3 m0 the clockwise table gives {0, 0}, the wrap past 270 degrees. With r0 m1
            // the other table gives {3, 270}.
            const int* pNext = bReversed ? anticlockwise[nRotate] : clockwise[nRotate];
            QTest::addRow("r%d m%d", nRotate, nMirror) << nRotate << nMirror << pNext[0] << pNext[1];
        }
    }
    // Turn hands back a code it does not know instead of forcing it into range, and reports no
    // angle for it.
    QTest::newRow("code outside 0-3 stays, angle 0") << 7 << 0 << 7 << 0;
    QTest::newRow("negative code stays") << -1 << 1 << -1 << 0;
}

void OfflineUnitsTest::turn()
{
    QFETCH(int, nRotate);
    QFETCH(int, nMirror);
    QFETCH(int, nNewRotate);
    QFETCH(int, nAngle);
    const RotateMirrorSteps::Turned turned = RotateMirrorSteps::Turn(nRotate, nMirror);
    QCOMPARE(turned.nRotate, nNewRotate);
    QCOMPARE(turned.nAngle, nAngle);
}

void OfflineUnitsTest::fourTurnsComeBack()
{
    // Only the code is fed back into the next turn. Mirrors 0 and 3 pass through 1, 2, 3, 0 and
    // mirrors 1 and 2 through 3, 2, 1, 0, so both senses must close after four steps.
    for (int nMirror = 0; nMirror < 4; ++nMirror) {
        RotateMirrorSteps::Turned turned{0, 0};
        for (int n = 0; n < 4; ++n)
            turned = RotateMirrorSteps::Turn(turned.nRotate, nMirror);
        QCOMPARE(turned.nRotate, 0);
        QCOMPARE(turned.nAngle, 0);
    }
}

void OfflineUnitsTest::mirror_data()
{
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<int>("nHorizontal");
    QTest::addColumn<int>("nVertical");
    // The codes work like two switches: horizontal swaps 0 with 1 and 2 with 3, vertical swaps 0
    // with 2 and 1 with 3. Neither touches the other's part.
    QTest::newRow("none") << 0 << 1 << 2;
    QTest::newRow("horizontal") << 1 << 0 << 3;
    QTest::newRow("vertical") << 2 << 3 << 0;
    QTest::newRow("both") << 3 << 2 << 1;
    QTest::newRow("outside 0-3") << 9 << 9 << 9;
}

void OfflineUnitsTest::mirror()
{
    QFETCH(int, nMirror);
    QFETCH(int, nHorizontal);
    QFETCH(int, nVertical);
    QCOMPARE(RotateMirrorSteps::MirrorHorizontal(nMirror), nHorizontal);
    QCOMPARE(RotateMirrorSteps::MirrorVertical(nMirror), nVertical);
    // Mirroring twice the same way must restore the start: from 2, horizontal gives 3, and
    // horizontal again gives 2.
    if (nMirror >= 0 && nMirror < 4) {
        QCOMPARE(RotateMirrorSteps::MirrorHorizontal(nHorizontal), nMirror);
        QCOMPARE(RotateMirrorSteps::MirrorVertical(nVertical), nMirror);
    }
}

void OfflineUnitsTest::codesReadFromFile_data()
{
    QTest::addColumn<int>("nCode");
    QTest::addColumn<int>("nValid");
    QTest::addColumn<int>("nAngle");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 90;
    QTest::newRow("2") << 2 << 2 << 180;
    QTest::newRow("3") << 3 << 3 << 270;
    // Here a code out of range becomes 0, unlike in Turn, which leaves such a code as it is. A
    // code read from a file thus has to pass ValidCode before the other steps use it.
    QTest::newRow("4") << 4 << 0 << 0;
    QTest::newRow("-2") << -2 << 0 << 0;
}

void OfflineUnitsTest::codesReadFromFile()
{
    QFETCH(int, nCode);
    QFETCH(int, nValid);
    QFETCH(int, nAngle);
    QCOMPARE(RotateMirrorSteps::ValidCode(nCode), nValid);
    // The angle is asked for the validated code, so 4 first becomes 0 and then gives 0 degrees.
    QCOMPARE(RotateMirrorSteps::AngleOf(RotateMirrorSteps::ValidCode(nCode)), nAngle);
}

// ---- File kinds ---------------------------------------------------------------------------------------------

// ---- The work on the shown photo ---------------------------------------------------------------------------

void OfflineUnitsTest::photoChanges_data()
{
    // The three "now" columns are what the page shows at the end. They are compared with the state
    // last passed to Loaded, which for step L is one shape, turn 1 and mirror 0.
    QTest::addColumn<QString>("sSteps");
    QTest::addColumn<QString>("sShapesNow");
    QTest::addColumn<int>("nRotateNow");
    QTest::addColumn<int>("nMirrorNow");
    QTest::addColumn<bool>("bChanged");
    // Steps: L a photo loaded with one shape, turn 1 and mirror 0; B the band changed by the user; S the
    // photo written (with what is shown now); C no photo shown any more.
    QTest::newRow("as loaded") << "L" << "[1]" << 1 << 0 << false;
    QTest::newRow("a shape drawn") << "L" << "[1,2]" << 1 << 0 << true;
    QTest::newRow("a shape removed") << "L" << "[]" << 1 << 0 << true;
    QTest::newRow("turned") << "L" << "[1]" << 2 << 0 << true;
    QTest::newRow("mirrored") << "L" << "[1]" << 1 << 1 << true;
    QTest::newRow("band changed") << "LB" << "[1]" << 1 << 0 << true;
    // Saving makes the present state the new base and clears the band mark, so the same shapes,
    // turn and mirror that counted as work before no longer do.
    QTest::newRow("saved after the changes") << "LBS" << "[1,2]" << 2 << 1 << false;
    // The second load must clear the band mark, or the new photo would count as changed from the
    // start.
    QTest::newRow("another photo loaded") << "LBL" << "[1]" << 1 << 0 << false;
    // Without a photo nothing counts as work, even though this state differs from an empty one.
    QTest::newRow("nothing loaded") << "" << "[1,2]" << 3 << 0 << false;
    QTest::newRow("band of no photo") << "B" << "[1]" << 1 << 0 << false;
    // After closing, neither the earlier band change nor the differing shapes and turn may be
    // reported.
    QTest::newRow("photo gone") << "LBC" << "[9]" << 0 << 0 << false;
}

void OfflineUnitsTest::photoChanges()
{
    QFETCH(QString, sSteps);
    QFETCH(QString, sShapesNow);
    QFETCH(int, nRotateNow);
    QFETCH(int, nMirrorNow);
    QFETCH(bool, bChanged);
    // The same state serves as what step S writes and as what the final question compares, so a
    // row ending in S must come out unchanged.
    const OfflinePhotoChanges::State now{sShapesNow, nRotateNow, nMirrorNow};
    OfflinePhotoChanges changes;
    for (const QChar step : sSteps) {
        if (step == QLatin1Char('L'))
            changes.Loaded({QStringLiteral("[1]"), 1, 0});
        else if (step == QLatin1Char('B'))
            changes.BandChanged();
        else if (step == QLatin1Char('S'))
            changes.Loaded(now);
        else if (step == QLatin1Char('C'))
            changes.Closed();
    }
    // The expectation is read off the step string: a load happened and the last step did not close
    // the photo. It fits rows where C comes last; a row with B or S after C would need its own
    // column.
    QCOMPARE(changes.IsShown(), sSteps.contains(QLatin1Char('L')) && !sSteps.endsWith(QLatin1Char('C')));
    QCOMPARE(changes.IsChanged(now), bChanged);
}

void OfflineUnitsTest::mayLeave_data()
{
    // The answer goes through the table as an int, so the enum needs no metatype declaration. The
    // test casts it back.
    QTest::addColumn<int>("eAnswer");
    QTest::addColumn<bool>("bSaved");
    QTest::addColumn<bool>("bMayLeave");
    using Answer = OfflinePhotoChanges::Answer;
    QTest::newRow("saved") << int(Answer::Save) << true << true;
    // A save that failed keeps the photo and its work.
    QTest::newRow("save failed") << int(Answer::Save) << false << false;
    // Giving up the work lets the user leave although nothing was saved; the save result matters
    // only after the answer Save.
    QTest::newRow("not to be saved") << int(Answer::Discard) << false << true;
    QTest::newRow("cancelled") << int(Answer::Cancel) << false << false;
}

void OfflineUnitsTest::mayLeave()
{
    QFETCH(int, eAnswer);
    QFETCH(bool, bSaved);
    QFETCH(bool, bMayLeave);
    QCOMPARE(OfflinePhotoChanges::MayLeave(static_cast<OfflinePhotoChanges::Answer>(eAnswer), bSaved), bMayLeave);
}

void OfflineUnitsTest::shownPhotoOffTheScreen_data()
{
    QTest::addColumn<QString>("sSteps");
    QTest::addColumn<bool>("bShownPhoto"); // the click is on the shown photo's entry
    QTest::addColumn<bool>("bChanged");    // the shown photo holds work
    QTest::addColumn<int>("eClick");
    QTest::addColumn<bool>("bPageActive");
    QTest::addColumn<bool>("bShowPage");
    QTest::addColumn<bool>("bShowPhoto");
    using Click = OfflinePhotoChanges::PhotoClick;
    // Steps: L a photo loaded; H the empty list of videos took the screen; A the photo shown again; C no photo
    // shown any more.
    QTest::newRow("on screen, with work") << "L" << true << true << int(Click::KeepShown) << true << false << false;
    // With no work to lose, a click on the shown photo's own entry simply loads it again. With
    // work the same click keeps it, because a load would throw the work away.
    QTest::newRow("on screen, without work") << "L" << true << false << int(Click::Load) << true << false << false;
    QTest::newRow("another photo") << "L" << false << true << int(Click::Load) << true << false << false;
    // The hidden photo still holds its work, so the click brings it back instead of reading the
    // file again.
    QTest::newRow("off the screen, with work")
        << "LH" << true << true << int(Click::ShowAgain) << true << false << true;
    // The click loads, yet bShowPhoto is true: StepsIntoView speaks of the photo now held and does
    // not depend on what was clicked.
    QTest::newRow("off the screen, without work") << "LH" << true << false << int(Click::Load) << true << false << true;
    QTest::newRow("off the screen, another photo")
        << "LH" << false << true << int(Click::Load) << true << false << true;
    QTest::newRow("shown again") << "LHA" << true << true << int(Click::KeepShown) << true << false << false;
    // Whether the page is in front and whether the photo is on the screen are separate questions;
    // here only the page has to come forward, in the next row both.
    QTest::newRow("page behind another") << "L" << true << true << int(Click::KeepShown) << false << true << false;
    QTest::newRow("page behind another, photo off the screen")
        << "LH" << true << true << int(Click::ShowAgain) << false << true << true;
    // A load also ends the hidden state, so ShownAgain is not needed after it.
    QTest::newRow("loaded again after hiding") << "LHL" << true << true << int(Click::KeepShown) << true << false
                                               << false;
    // The page is not active here, but with no photo there is nothing to bring into view, so
    // neither step is asked for.
    QTest::newRow("no photo") << "LC" << true << true << int(Click::Load) << false << false << false;
    // Hiding and showing again without a load must not make a photo appear to exist.
    QTest::newRow("no photo, hidden, shown again")
        << "HA" << true << true << int(Click::Load) << false << false << false;
}

// A photo an empty list of videos took off the screen comes back with its work; before it is asked about, the
// page and the photo come into view.
void OfflineUnitsTest::shownPhotoOffTheScreen()
{
    QFETCH(QString, sSteps);
    QFETCH(bool, bShownPhoto);
    QFETCH(bool, bChanged);
    QFETCH(int, eClick);
    QFETCH(bool, bPageActive);
    QFETCH(bool, bShowPage);
    QFETCH(bool, bShowPhoto);
    OfflinePhotoChanges changes;
    for (const QChar step : sSteps) {
        if (step == QLatin1Char('L'))
            changes.Loaded({QStringLiteral("[1]"), 0, 0});
        else if (step == QLatin1Char('H'))
            changes.Hidden();
        else if (step == QLatin1Char('A'))
            changes.ShownAgain();
        else if (step == QLatin1Char('C'))
            changes.Closed();
    }
    QCOMPARE(int(changes.OnPhotoClicked(bShownPhoto, bChanged)), eClick);
    // Both this call and OnPhotoClicked only give an answer. The page carries it out and reports
    // back with ShownAgain or Loaded, which is why a hidden photo is still off the screen in the
    // last check.
    const OfflinePhotoChanges::IntoView steps = changes.StepsIntoView(bPageActive);
    QCOMPARE(steps.bShowPage, bShowPage);
    QCOMPARE(steps.bShowPhoto, bShowPhoto);
    QCOMPARE(changes.IsOnScreen(), changes.IsShown() && !bShowPhoto);
}

// ---- Temperature grid ---------------------------------------------------------------------------------------

// ---- Arrow keys ---------------------------------------------------------------------------------------------------

void OfflineUnitsTest::keysGoPastRowsThatCannotBeLoaded_data()
{
    // sRows: "o" a row that loads, "x" one that cannot be read, "k" one the page keeps from loading (the user stays
    // with the photo shown); sKeys: "d" down or right, "u" up or left. After each key the row it aimed at ("-" none,
    // "-*" none, past a row that could not be loaded) and the row shown.
    QTest::addColumn<QString>("sRows");
    // The row shown at the start; -1 stands for none, and then no key has a target.
    QTest::addColumn<int>("nShown");
    QTest::addColumn<QString>("sKeys");
    QTest::addColumn<QString>("sAims");
    QTest::addColumn<QString>("sShown");
    // The first key aims at 1, which cannot be read, so row 0 stays shown. The second key goes on
    // from 1 instead of trying it again, and reaches 2.
    QTest::newRow("down past one") << "oxo" << 0 << "dd" << "1 2" << "0 2";
    QTest::newRow("up past one") << "oxo" << 2 << "uu" << "1 0" << "2 0";
    QTest::newRow("down past two") << "oxxo" << 0 << "ddd" << "1 2 3" << "0 0 3";
    // After row 2 failed, the up key counts from the shown row 1 and aims at 0, not at 1. Row 0
    // fails too, so the last key finds nothing and says it passed an unloaded row.
    QTest::newRow("turning back starts from the row shown") << "xoxo" << 1 << "duu" << "2 0 -*" << "1 1 1";
    // The up key has no target and must not wipe out the memory of row 1; the next down key
    // therefore goes on to 2.
    QTest::newRow("turning forward again goes on") << "oxo" << 0 << "dud" << "1 - 2" << "0 0 2";
    // The second key reports an end behind an unreadable row. The up key reports a plain end,
    // since nothing unreadable lies in that direction.
    QTest::newRow("nothing past the last row") << "ox" << 0 << "ddu" << "1 -* -" << "0 0 0";
    QTest::newRow("rows that load, one by one") << "ooo" << 0 << "ddud" << "1 2 1 2" << "1 2 1 2";
    QTest::newRow("ends of the list") << "oo" << 0 << "udd" << "- 1 -" << "0 1 1";
    QTest::newRow("nothing shown") << "oo" << -1 << "du" << "- -" << "-1 -1";
    // A kept row could still load once the user agrees, so it is not stepped over like an
    // unreadable one.
    QTest::newRow("a kept row is aimed at again") << "ok" << 0 << "ddd" << "1 1 1" << "0 0 0";
    // Rows 1 and 2 are passed for good in this run, while row 3 stops it and is aimed at by each
    // further key.
    QTest::newRow("past unreadable rows, a kept row is aimed at again")
        << "oxxko" << 0 << "dddd" << "1 2 3 3" << "0 0 0 0";
    // Row 5 stays shown while 4, 3 and 2 fail in turn. Once 1 loads, the walk goes on from there
    // as usual.
    QTest::newRow("a run of unreadable rows, then the rest") << "ooxxxoo" << 6 << "uuuuuuu" << "5 4 3 2 1 0 -"
                                                             << "5 5 5 5 1 0 0";
}

void OfflineUnitsTest::keysGoPastRowsThatCannotBeLoaded()
{
    QFETCH(QString, sRows);
    QFETCH(int, nShown);
    QFETCH(QString, sKeys);
    QFETCH(QString, sAims);
    QFETCH(QString, sShown);
    // One object lives through the whole key string, since it carries the memory of failed rows
    // from key to key.
    ListKeyStep step;
    QStringList listAims;
    QStringList listShown;
    for (const QChar key : sKeys) {
        const bool bForward = key == QLatin1Char('d');
        const ListKeyStep::Aim aim = step.Target(nShown, sRows.size(), bForward);
        // Without a target there is nothing to load, so Done is not called and the shown row
        // stays.
        if (aim.nRow < 0) {
            listAims << (aim.bPastUnloaded ? "-*" : "-");
        } else {
            listAims << QString::number(aim.nRow);
            const QChar row = sRows.at(aim.nRow);
            ListKeyStep::Outcome eOutcome = ListKeyStep::Outcome::Shown;
            if (row == QLatin1Char('o'))
                nShown = aim.nRow;
            else
                eOutcome = row == QLatin1Char('x') ? ListKeyStep::Outcome::Unreadable : ListKeyStep::Outcome::Kept;
            // Done comes after the load attempt and gets the row shown by then: the new row if it
            // loaded, the old one if it was unreadable or kept.
            step.Done(aim.nRow, eOutcome, nShown, sRows.size(), bForward);
        }
        // Noted for keys without a target too, so both lists hold one entry per key and line up.
        listShown << QString::number(nShown);
    }
    QCOMPARE(listAims.join(' '), sAims);
    QCOMPARE(listShown.join(' '), sShown);
}

void OfflineUnitsTest::gridSize_data()
{
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<QSize>("size");
    // QSize takes width first: unturned the grid is 192 wide and 256 high, and a quarter turn in
    // either sense swaps the two.
    QTest::newRow("0") << 0 << QSize(192, 256);
    QTest::newRow("90") << 1 << QSize(256, 192);
    QTest::newRow("180") << 2 << QSize(192, 256);
    QTest::newRow("270") << 3 << QSize(256, 192);
}

void OfflineUnitsTest::gridSize()
{
    QFETCH(int, nRotate);
    QFETCH(QSize, size);
    QCOMPARE(TempGrid::GridSize(nRotate), size);
}

void OfflineUnitsTest::gridWithoutPlane()
{
    // The plane pointer is left at its default. The grid still gets the size that fits the
    // rotation, so emptiness has to be asked with IsEmpty and not read from the width or height.
    TempGrid::Source source;
    source.nRotate = 1;
    const TempGrid::Grid grid = TempGrid::Read(source);
    QCOMPARE(grid.nWidth, 256);
    QCOMPARE(grid.nHeight, 192);
    QVERIFY(grid.IsEmpty());
}

void OfflineUnitsTest::gridEqualsPointReadings_data()
{
    QTest::addColumn<int>("nDeviceType");
    QTest::addColumn<int>("nFrameRotate");
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<int>("nUnit");
    QTest::addColumn<bool>("bCorrected");
    // All 16 pairs of turn and mirror are run for one model, because a mix-up in the order of the
    // two shows only in some pairs.
    for (int nRotate = 0; nRotate < 4; ++nRotate)
        for (int nMirror = 0; nMirror < 4; ++nMirror)
            QTest::addRow("landscape r%d m%d", nRotate, nMirror) << 0 << 0 << nRotate << nMirror << 0 << true;
    QTest::newRow("frame turned, Fahrenheit") << 3 << 1 << 1 << 2 << 2 << true;
    QTest::newRow("portrait model, kelvin") << 5 << 0 << 3 << 1 << 1 << false;
    QTest::newRow("duo model") << 7 << 0 << 2 << 3 << 0 << false;
    QTest::newRow("uncorrected reading") << 0 << 0 << 0 << 0 << 0 << false;
}

void OfflineUnitsTest::gridEqualsPointReadings()
{
    QFETCH(int, nDeviceType);
    QFETCH(int, nFrameRotate);
    QFETCH(int, nRotate);
    QFETCH(int, nMirror);
    QFETCH(int, nUnit);
    QFETCH(bool, bCorrected);
    const QByteArray plane = PatternPlane();
    CorrectTemp correct;
    TempGrid::Source source;
    source.pTempData = Bytes(plane);
    source.nDeviceType = nDeviceType;
    // A null pointer asks for the reading without correction, and the point reading below gets the
    // same pointer so both sides treat it alike.
    source.pCorrectTemp = bCorrected ? &correct : nullptr;
    source.nFrameRotate = nFrameRotate;
    source.nRotate = nRotate;
    source.nMirror = nMirror;
    source.nTempUnit = nUnit;
    const TempGrid::Grid grid = TempGrid::Read(source);
    // Checked before the loop, because a grid without values still reports its full width and
    // height.
    QCOMPARE(int(grid.values.size()), kPlaneValues);
    for (int y = 0; y < grid.nHeight; ++y) {
        for (int x = 0; x < grid.nWidth; ++x) {
            // The expected value takes the cursor's route: the cell is mapped back to a frame
            // point and that point is read alone. The exported grid thus has to agree with what
            // the cursor shows over the same spot.
            const QPoint ptFrame =
                CursorReadout::MapToFramePoint(QPoint(x, y), nFrameRotate, nRotate, nMirror, nDeviceType);
            const float fPoint = CursorReadout::PointTempValue(Bytes(plane), ptFrame, nDeviceType,
                                                               source.pCorrectTemp, nUnit);
            // One raw step is 1/64 K, about 0.016, so the tolerance admits float rounding but not
            // a value from a neighbouring pixel. QFAIL leaves the test at the first differing
            // cell.
            if (qAbs(grid.At(x, y) - fPoint) > 0.001f)
                QFAIL(qPrintable(QStringLiteral("(%1, %2): %3 against %4").arg(x).arg(y).arg(grid.At(x, y)).arg(fPoint)));
        }
    }
}

void OfflineUnitsTest::gridStaysInsidePlane()
{
    // A frame rotation no model uses maps points off the plane; every read is clamped to it (the sanitizers
    // of the test build would catch a read beyond the buffer).
    const QByteArray plane = PatternPlane();
    // Which cell such a point ends on is not laid down, so only the full number of values is
    // checked.
    for (int nFrameRotate : {2, 5, -1}) {
        for (int nRotate = 0; nRotate < 4; ++nRotate) {
            TempGrid::Source source;
            source.pTempData = Bytes(plane);
            source.nFrameRotate = nFrameRotate;
            source.nRotate = nRotate;
            source.nMirror = 3;
            const TempGrid::Grid grid = TempGrid::Read(source);
            QCOMPARE(int(grid.values.size()), kPlaneValues);
        }
    }
}

// ---- CSV ----------------------------------------------------------------------------------------------------

void OfflineUnitsTest::quotedFields_data()
{
    // sField is the result of QuotedField, sTextField that of QuotedTextField. They differ only
    // where the text starts with a sign that a spreadsheet takes for a formula.
    QTest::addColumn<QString>("sText");
    QTest::addColumn<QString>("sField");
    QTest::addColumn<QString>("sTextField");
    QTest::newRow("plain") << "P1" << "\"P1\"" << "\"P1\"";
    // CSV writes a quote inside a quoted field as two, otherwise the field would end there.
    QTest::newRow("quote doubled") << "a\"b" << "\"a\"\"b\"" << "\"a\"\"b\"";
    QTest::newRow("comma") << "a,b" << "\"a,b\"" << "\"a,b\"";
    // The apostrophe goes inside the quotes and makes a spreadsheet show the text instead of
    // working it out.
    QTest::newRow("formula") << "=SUM(A1)" << "\"=SUM(A1)\"" << "\"'=SUM(A1)\"";
    QTest::newRow("plus") << "+1" << "\"+1\"" << "\"'+1\"";
    QTest::newRow("at") << "@x" << "\"@x\"" << "\"'@x\"";
    // QuotedTextField would turn a negative reading into text, so measured values have to go
    // through QuotedField.
    QTest::newRow("negative number") << "-5.0" << "\"-5.0\"" << "\"'-5.0\"";
    QTest::newRow("empty") << "" << "\"\"" << "\"\"";
}

void OfflineUnitsTest::quotedFields()
{
    QFETCH(QString, sText);
    QFETCH(QString, sField);
    QFETCH(QString, sTextField);
    QCOMPARE(TempDataCsvFile::QuotedField(sText), sField);
    QCOMPARE(TempDataCsvFile::QuotedTextField(sText), sTextField);
}

void OfflineUnitsTest::blockLines()
{
    TempGrid::Source source;
    const QByteArray plane = PatternPlane();
    source.pTempData = Bytes(plane);
    TempDataCsvFile::Block block;
    block.sFileName = QStringLiteral("a.png");
    block.sUnit = QStringLiteral("℃");
    block.grid = TempGrid::Read(source);

    // With no rows in the table and no rotation, the grid is 192 columns wide: 4 lines of heads
    // and separator plus 256 rows.
    QStringList lines = Lines(TempDataCsvFile::BlockText(block));
    // Head, table head, the empty separator, the grid head and 256 rows.
    QCOMPARE(lines.size(), 260);
    QCOMPARE(lines.at(2), QString());
    QVERIFY(lines.at(3).startsWith(QStringLiteral(",\"1\",\"2\",")));
    QVERIFY(lines.at(3).endsWith(QStringLiteral("\"192\",")));
    QVERIFY(lines.at(4).startsWith(QStringLiteral("\"1\",\"")));
    QVERIFY(lines.at(259).startsWith(QStringLiteral("\"256\",")));
    // The row number and the 192 values are each followed by a comma, 193 in all. A decimal comma
    // in the values would push this count up.
    QCOMPARE(lines.at(259).count(QLatin1Char(',')), 193);

    block.mapRows.insert(0, {QStringLiteral("P1"), QStringLiteral("30.1"), QStringLiteral("29.0"),
                             QStringLiteral("-5.0")});
    block.mapRows.insert(1, {QStringLiteral("R1"), QStringLiteral("31.0"), QStringLiteral("30.0"),
                             QStringLiteral("29.5")});
    // The quarter turn makes the grid 256 wide with 192 rows, so the column head has to follow the
    // grid and not a fixed size.
    source.nRotate = 1;
    block.grid = TempGrid::Read(source);
    lines = Lines(TempDataCsvFile::BlockText(block));
    // Two heads, two table rows, the separator, the grid head and 192 grid rows. The table rows
    // move the grid head from index 3 to 5.
    QCOMPARE(lines.size(), 2 + 2 + 1 + 1 + 192);
    QCOMPARE(lines.at(2), QStringLiteral("\"P1\",\"30.1\",\"29.0\",\"-5.0\""));
    QVERIFY(lines.at(5).endsWith(QStringLiteral("\"256\",")));
}

void OfflineUnitsTest::blockWithoutPlaneHasHeadOnly()
{
    TempDataCsvFile::Block block;
    block.grid = TempGrid::Read(TempGrid::Source());
    const QStringList lines = Lines(TempDataCsvFile::BlockText(block));
    // The grid head is written from the size alone, so it is there even when no value row follows.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(3).startsWith(QLatin1Char(',')));
}

void OfflineUnitsTest::contrastBlockFollowsTwoLineEnds()
{
    TempDataCsvFile::Block main;
    main.sFileName = QStringLiteral("main.png");
    TempDataCsvFile::Block contrast;
    contrast.sFileName = QStringLiteral("other.png");
    const QString sMain = TempDataCsvFile::BlockText(main);
    const QString sFile = TempDataCsvFile::FileText(main, &contrast);
    QCOMPARE(sFile, sMain + QStringLiteral("\r\n\r\n") + TempDataCsvFile::BlockText(contrast));
    // A null second block adds nothing, not even the two line ends.
    QCOMPARE(TempDataCsvFile::FileText(main, nullptr), sMain);
}

void OfflineUnitsTest::writeNeverReplaces()
{
    QTemporaryDir dir;
    // The name is built from the time down to the second, so the same fixed time makes both
    // exports ask for the same name.
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
    QString sFirst;
    QString sSecond;
    QCOMPARE(TempDataCsvFile::Write(dir.path(), time, QStringLiteral("first\r\n"), &sFirst),
             TempDataCsvFile::Result::Written);
    QCOMPARE(TempDataCsvFile::Write(dir.path(), time, QStringLiteral("second\r\n"), &sSecond),
             TempDataCsvFile::Result::Written);
    QCOMPARE(sFirst, dir.path() + QStringLiteral("/VX_20260304050607.csv"));
    QVERIFY(sSecond != sFirst);
    QFile first(sFirst);
    QFile second(sSecond);
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(second.open(QIODevice::ReadOnly));
    // The first file is read after the second write, which shows that its content was left alone.
    QCOMPARE(first.readAll(), QByteArray("first\r\n"));
    QCOMPARE(second.readAll(), QByteArray("second\r\n"));
}

// A link placed under the export's name, leading nowhere yet, is a name taken: the export is never written
// through it, and lands in the folder under the next free name.
void OfflineUnitsTest::writeNeverFollowsALink()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
    // QFile::link takes the target first and the link second. The target does not exist, and an
    // existence check follows the link and reports the name as free, so such a check alone would
    // not notice it.
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("VX_20260304050607.csv")),
                        dir.filePath(QStringLiteral("VX_20260304050607.csv"))));
    // This takes the first fallback name as well, so the export has to move on to _2.
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("VX_20260304050607_1.csv")),
                        dir.filePath(QStringLiteral("VX_20260304050607_1.csv"))));
    QString sPath;
    QCOMPARE(TempDataCsvFile::Write(dir.path(), time, QStringLiteral("export\r\n"), &sPath),
             TempDataCsvFile::Result::Written);
    QCOMPARE(sPath, dir.filePath(QStringLiteral("VX_20260304050607_2.csv")));
    QFile written(sPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("export\r\n"));
    QVERIFY(!QFileInfo(sPath).isSymLink());
    // QDir::System makes broken links appear in the listing and QDir::Hidden shows dot files. An
    // export written through a link would turn up in this folder.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // Three entries exactly: both links are still in place and no temporary file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"VX_20260304050607.csv", "VX_20260304050607_1.csv", "VX_20260304050607_2.csv"}));
}

void OfflineUnitsTest::writeIntoMissingFolderFails()
{
    QTemporaryDir dir;
    QString sPath;
    // This must come before the call. The test also fails if the message does not appear with
    // exactly this text.
    QTest::ignoreMessage(QtDebugMsg, "Cannot open file for writing");
    QCOMPARE(TempDataCsvFile::Write(dir.path() + QStringLiteral("/missing"), QDateTime::currentDateTime(),
                                    QStringLiteral("x"), &sPath),
             TempDataCsvFile::Result::OpenFailed);
    // The path is handed out only for a file that was written, so a caller cannot take it for a
    // finished export.
    QVERIFY(sPath.isEmpty());
}

void OfflineUnitsTest::exportKilledMidWriteLeavesNoHalfFile()
{
    QTemporaryDir dir;
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
    // One byte per character, 200000 bytes in total, well past the limit of 65536 set below.
    const QString sText(200000, QLatin1Char('7'));
    // A child process writes the export and is killed half-way: a file may grow to 64 KiB, and the write beyond
    // ends the process with SIGXFSZ, as a kill would.
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        // If the signal were ignored or handled, the write would return an error instead of ending
        // the process, and the kill would not be played through.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        // The present limits are read first so that the hard limit is kept and only the soft one
        // is lowered. The change stays in the child, and the parent can write the full file
        // afterwards.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        TempDataCsvFile::Write(dir.path(), time, sText, nullptr);
        // Reached only if the write was not cut off, and then the signal check in the parent
        // fails. _exit skips destructors and exit handlers, so the child does not remove the
        // parent's temporary folder.
        _exit(0);
    }
    int nStatus = 0;
    // Waiting also makes sure the child is gone before the folder is looked at.
    QCOMPARE(waitpid(pid, &nStatus, 0), pid);
    QVERIFY(WIFSIGNALED(nStatus));
    QCOMPARE(WTERMSIG(nStatus), SIGXFSZ);
    // No export under its name; the next one takes the name, whole.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("VX_*.csv")}, QDir::Files | QDir::Hidden), QStringList());
    QString sPath;
    QCOMPARE(TempDataCsvFile::Write(dir.path(), time, sText, &sPath), TempDataCsvFile::Result::Written);
    // No _1 at the end: the interrupted export must not have used up the name.
    QCOMPARE(sPath, dir.path() + QStringLiteral("/VX_20260304050607.csv"));
    QCOMPARE(QFileInfo(sPath).size(), qint64(sText.size()));
}

void OfflineUnitsTest::spreadsheetReaderSeesTheValues()
{
    if (!CsvReader::IsAvailable())
        QSKIP("python3 is not installed");
    const QByteArray plane = PatternPlane();
    TempGrid::Source source;
    source.pTempData = Bytes(plane);
    source.nRotate = 1;
    source.nTempUnit = 2;
    TempDataCsvFile::Block block;
    // One name with a leading formula sign, quotes and a comma, so that the three kinds of
    // escaping meet in one field.
    block.sFileName = QStringLiteral("=HYPERLINK(\"x\"),1.png");
    block.sUnit = QStringLiteral("℉");
    block.mapRows.insert(0, {QStringLiteral("P\"1"), QStringLiteral("-5.0"), QStringLiteral("1.0"),
                             QStringLiteral("-7.5")});
    block.grid = TempGrid::Read(source);

    QTemporaryDir dir;
    QString sPath;
    QCOMPARE(TempDataCsvFile::Write(dir.path(), QDateTime::currentDateTime(), TempDataCsvFile::FileText(block, nullptr),
                                    &sPath),
             TempDataCsvFile::Result::Written);
    bool bOk = false;
    const QList<QStringList> rows = CsvReader::ReadRows(sPath, &bOk);
    QVERIFY(bOk);
    // Two heads, one table row, the separator, the grid head and 192 rows, 197 in all. A comma or
    // quote that slipped out of its field would show in the row and field checks below.
    QCOMPARE(rows.size(), 2 + 1 + 1 + 1 + 192);
    // The reader undoes the doubled quotes and keeps the comma, but the apostrophe is part of the
    // text and stays.
    QCOMPARE(rows.at(0).value(1), QStringLiteral("'=HYPERLINK(\"x\"),1.png"));
    QCOMPARE(rows.at(0).value(2), QStringLiteral("单位(℉)"));
    // The readings come back without an apostrophe, so they still count as numbers; the name's
    // inner quote is single again.
    QCOMPARE(rows.at(2), QStringList({QStringLiteral("P\"1"), QStringLiteral("-5.0"), QStringLiteral("1.0"),
                                      QStringLiteral("-7.5")}));
    QVERIFY(CsvReader::IsNumber(rows.at(2).at(1)));
    QVERIFY(rows.at(3).isEmpty());
    // The grid head: an empty first field, the column numbers, and the empty field after the last comma.
    QCOMPARE(rows.at(4).size(), 1 + 256 + 1);
    for (int r = 0; r < 192; ++r) {
        const QStringList& row = rows.at(5 + r);
        QCOMPARE(row.size(), 1 + 256 + 1);
        QCOMPARE(row.at(0), QString::number(r + 1));
        for (int c = 0; c < 256; ++c) {
            bool bNumber = false;
            const double dValue = row.at(1 + c).toDouble(&bNumber);
            QVERIFY(bNumber);
            // The values are written with one decimal, so rounding may move them by up to 0.05:
            // 71.26 may come back as 71.3. The small extra covers float error at the exact half.
            QVERIFY(qAbs(dValue - block.grid.At(c, r)) <= 0.05 + 1e-6);
        }
    }
}

// ---- The 3D window on small screens -------------------------------------------------------------------------

void OfflineUnitsTest::surface3DFit_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("window");
    QTest::newRow("full HD: the form") << QSize(1920, 1040) << QSize(1212, 808);
    // Room of exactly the form's size still counts as enough, so nothing is shrunk or moved.
    QTest::newRow("just the form") << QSize(1212, 808) << QSize(1212, 808);
    // Each side is limited on its own: the width keeps its 1212 while the height gives way to 720.
    QTest::newRow("1280 x 720") << QSize(1280, 720) << QSize(1212, 720);
    QTest::newRow("1366 x 768 with a task bar") << QSize(1366, 728) << QSize(1212, 728);
    QTest::newRow("800 x 600") << QSize(800, 600) << QSize(800, 600);
}

void OfflineUnitsTest::surface3DFit()
{
    QFETCH(QSize, room);
    QFETCH(QSize, window);
    using namespace Surface3DFit;
    const Layout layout = For(room);
    QCOMPARE(layout.window, window);
    // With enough room the layout must be the designed one to the pixel. The checks after this
    // branch are meant for shrunk windows, hence the return.
    if (window == kFormSize) {
        QCOMPARE(layout.view, kFormView);
        QCOMPARE(layout.nButtonTop, kFormButtonTop);
        QCOMPARE(layout.nLabelTop, kFormLabelTop);
        QCOMPARE(layout.nShiftX, 0);
        QCOMPARE(layout.nCloseLeft, kFormCloseLeft);
        return;
    }
    // Every control within the window: the view and the five 56 px buttons with their 18 px labels under it in
    // the body, the close button at the title bar's right end.
    const QRect body(0, 0, window.width(), window.height() - kTitleHeight);
    QVERIFY(body.contains(layout.view));
    // QRect::bottom() is the last row inside the rectangle, so a button row starting directly
    // below the view passes.
    QVERIFY(layout.view.bottom() < layout.nButtonTop);
    QVERIFY(layout.nButtonTop + 56 <= layout.nLabelTop);
    QVERIFY(layout.nLabelTop + 18 <= body.height());
    // 430 and 710 are the left edges of the first and last button before the shift. In a window
    // 800 wide the shift may therefore lie between -430 and 34.
    QVERIFY(430 + layout.nShiftX >= 0 && 710 + 56 + layout.nShiftX <= window.width());
    // The button is 56 wide and ends flush with the window: at a width of 800 it starts at 744.
    QCOMPARE(layout.nCloseLeft + 56, window.width());
    // The view keeps as much of its 800 x 580 as the room leaves, in those proportions (the graph takes the view's
    // width, and a view of less height would cut it off).
    QVERIFY(layout.view.height() >= body.height() - 10 - 32 - 62 - 18 - 12);
    // The multiplication comes first because 800 / 580 alone is 1 in whole numbers. A view 400
    // high gives 551, unless the window's width less 20 is smaller.
    QCOMPARE(layout.view.width(), qMin(window.width() - 20, layout.view.height() * 800 / 580));
}

// The guiless main creates a QCoreApplication, so the tests run without a display, and no widget
// may be created in them. The moc file has to be included after the class, since the Q_OBJECT
// class lives in this source file.
QTEST_GUILESS_MAIN(OfflineUnitsTest)
#include "tst_offlineunits.moc"
