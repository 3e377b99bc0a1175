// The main of a module whose tests are several classes in one executable: the classes run in the order given,
// each built just before it runs and gone before the next. Test functions named on the command line run in
// the class that has them.
#pragma once

#include <QMetaObject>
#include <QStringList>
#include <QtTest>

namespace TestMain {

// Whether the class has every test function named on the command line (none named: yes).
bool HasNamedFunctions(const QMetaObject& test, const QStringList& arguments);

template <typename Test>
int RunClass(const QStringList& arguments, int argc, char** argv)
{
    if (!HasNamedFunctions(Test::staticMetaObject, arguments))
        return 0;
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// App is the application class the tests need (QCoreApplication or QApplication).
template <typename App, typename... Tests>
int Run(int argc, char** argv)
{
    App app(argc, argv);
    const QStringList arguments = app.arguments();
    int nFailed = 0;
    ((nFailed += RunClass<Tests>(arguments, argc, argv)), ...);
    return nFailed == 0 ? 0 : 1;
}

} // namespace TestMain
