// The built-in palette tables, their lookup by code and how a strategy takes a palette.
#pragma once

#include <QObject>

class TestFusionPalettes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void builtinAnchors_data();
    void builtinAnchors();
    void greyRamps();
    void lookupCodes_data();
    void lookupCodes();
    void lookupFollowsIndices();
    void newStrategyTakesGreyRamp();
    void addedCodeTakenOnlyOnceAdded();
    void addedTableWinsOverBuiltin_data();
    void addedTableWinsOverBuiltin();
    void unknownCodeKeepsPalette_data();
    void unknownCodeKeepsPalette();
    void visibleOnlyHasNoPalette();
};
