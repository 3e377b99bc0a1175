// The function name of a log record, "Class::function", made at compile time from the compiler's description
// of the function (__PRETTY_FUNCTION__, e.g. "void MainWindow::SetCameraStatus(bool, QString)"): the return
// type, the parameters, template arguments, outer namespaces and anonymous namespaces are left out, and a
// lambda is named by the function that holds it.
#pragma once

#include <cstddef>
#include <string_view>

namespace AppLog {

namespace LogFunctionNameDetail {

constexpr std::string_view kAnonymousNamespace = "(anonymous namespace)";
constexpr std::string_view kAnonymousNamespaceShort = "{anonymous}";
constexpr std::string_view kOperator = "operator";

constexpr bool IsIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '~';
}

constexpr bool At(std::string_view sv, size_t i, std::string_view svWord)
{
    return i <= sv.size() && sv.substr(i, svWord.size()) == svWord;
}

// "operator" as a word at i (not part of a longer name).
constexpr bool IsOperatorAt(std::string_view sv, size_t i)
{
    const size_t nAfter = i + kOperator.size();
    return At(sv, i, kOperator) && (i == 0 || !IsIdentifierChar(sv[i - 1]))
           && (nAfter >= sv.size() || !IsIdentifierChar(sv[nAfter]));
}

// Where the function's own parameter list opens; the text's end when it has none (a lambda described as
// "A::f()::<lambda()>" names its function's parameters first).
constexpr size_t ParameterListStart(std::string_view sv)
{
    int nDepth = 0;
    for (size_t i = 0; i < sv.size(); ++i) {
        if (At(sv, i, kAnonymousNamespace)) {
            i += kAnonymousNamespace.size() - 1;
            continue;
        }
        if (nDepth == 0 && IsOperatorAt(sv, i)) {
            size_t j = i + kOperator.size();
            if (j < sv.size() && sv[j] == '(')
                j += 2; // "operator()"
            while (j < sv.size() && sv[j] != '(')
                ++j;
            return j;
        }
        const char c = sv[i];
        if (c == '<')
            ++nDepth;
        else if (c == '>' && nDepth > 0)
            --nDepth;
        else if (c == '(' && nDepth == 0)
            return i;
    }
    return sv.size();
}

// Where the qualified name that ends at nEnd begins: after the return type's last blank outside brackets.
constexpr size_t NameStart(std::string_view sv, size_t nEnd)
{
    int nDepth = 0;
    for (size_t i = nEnd; i > 0; --i) {
        const char c = sv[i - 1];
        if (c == '>' || c == ')')
            ++nDepth;
        else if ((c == '<' || c == '(') && nDepth > 0)
            --nDepth;
        else if (c == ' ' && nDepth == 0 && !(i - 1 >= kOperator.size() && IsOperatorAt(sv, i - 1 - kOperator.size())))
            return i;
    }
    return 0;
}

// One component of the qualified name without its template arguments; empty for anonymous parts.
struct Part {
    size_t nBegin = 0;
    size_t nEnd = 0;
};

constexpr bool IsAnonymous(std::string_view svPart)
{
    return svPart.empty() || svPart == kAnonymousNamespace || svPart == kAnonymousNamespaceShort
           || svPart.front() == '(' || svPart.front() == '<' || svPart.front() == '{';
}

// The length of a component up to its template arguments.
constexpr size_t PlainLength(std::string_view svPart)
{
    if (svPart.front() == '<' || svPart.find(kOperator) != std::string_view::npos)
        return svPart.size();
    const size_t nAngle = svPart.find('<');
    return nAngle == std::string_view::npos ? svPart.size() : nAngle;
}

} // namespace LogFunctionNameDetail

// Writes "Class::function" (or the bare name of a function outside classes) for the described function into
// pszOut, zero-terminated within nCapacity bytes, and returns its length.
constexpr size_t WriteLogFunctionName(std::string_view svPretty, char* pszOut, size_t nCapacity)
{
    using namespace LogFunctionNameDetail;
    const size_t nEnd = ParameterListStart(svPretty);
    const std::string_view svName = svPretty.substr(0, nEnd).substr(NameStart(svPretty, nEnd));

    // The last two named components.
    std::string_view svLast, svBefore;
    int nDepth = 0;
    size_t nPartBegin = 0;
    for (size_t i = 0; i <= svName.size(); ++i) {
        const bool bEnd = i == svName.size();
        if (!bEnd) {
            const char c = svName[i];
            if (c == '<' || c == '(' || c == '{')
                ++nDepth;
            else if ((c == '>' || c == ')' || c == '}') && nDepth > 0)
                --nDepth;
        }
        if (!bEnd && !(nDepth == 0 && At(svName, i, "::")))
            continue;
        const std::string_view svPart = svName.substr(nPartBegin, i - nPartBegin);
        if (!IsAnonymous(svPart)) {
            svBefore = svLast;
            svLast = svPart.substr(0, PlainLength(svPart));
        }
        nPartBegin = i + 2;
        ++i;
    }

    size_t nLength = 0;
    const auto append = [&](std::string_view sv) {
        for (const char c : sv)
            if (nLength + 1 < nCapacity)
                pszOut[nLength++] = c;
    };
    if (!svBefore.empty()) {
        append(svBefore);
        append("::");
    }
    append(svLast);
    if (nCapacity > 0)
        pszOut[nLength] = '\0';
    return nLength;
}

// The name in storage of its own, sized by the description it comes from.
template <size_t N>
struct LogFunctionName {
    char szText[N] = {};
};

template <size_t N>
constexpr LogFunctionName<N> MakeLogFunctionName(const char (&szPretty)[N])
{
    LogFunctionName<N> name;
    WriteLogFunctionName(std::string_view(szPretty, N - 1), name.szText, N);
    return name;
}

} // namespace AppLog
