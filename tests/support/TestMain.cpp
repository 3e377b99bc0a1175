/*
 * Tells whether a test class has the functions named on the command line, skipping options and the
 * values that five of them take.
 */
#include "TestMain.h"

namespace TestMain {

bool HasNamedFunctions(const QMetaObject& test, const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& sArgument = arguments[i];
        if (sArgument.startsWith('-')) {
            if (sArgument == "-o" || sArgument == "-maxwarnings" || sArgument == "-eventdelay"
                || sArgument == "-keydelay" || sArgument == "-mousedelay")
                ++i; // the option's value
            continue;
        }
        // Drops a data row's name: "scanPlane:duo" looks up "scanPlane()".
        const QString sFunction = sArgument.section(':', 0, 0) + "()";
        if (test.indexOfMethod(sFunction.toLatin1().constData()) < 0)
            return false;
    }
    return true;
}

} // namespace TestMain
