// Runs the live page's test classes in one executable. Test functions named on the command line run in the
// class that has them.
#include "LiveCameraTest.h"
#include "LivePageTest.h"

#include <QApplication>
#include <QtTest>

namespace {

// Whether the class has every test function named on the command line (none named: yes).
bool HasNamedFunctions(const QObject& test, const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& sArgument = arguments[i];
        if (sArgument.startsWith('-')) {
            if (sArgument == "-o" || sArgument == "-maxwarnings" || sArgument == "-eventdelay")
                ++i; // the option's value
            continue;
        }
        const QString sFunction = sArgument.section(':', 0, 0) + "()";
        if (test.metaObject()->indexOfMethod(sFunction.toLatin1().constData()) < 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    LiveCameraTest camera;
    LivePageTest page;
    int nFailed = 0;
    for (QObject* pTest : {static_cast<QObject*>(&camera), static_cast<QObject*>(&page)})
        if (HasNamedFunctions(*pTest, arguments))
            nFailed += QTest::qExec(pTest, argc, argv);
    return nFailed;
}
