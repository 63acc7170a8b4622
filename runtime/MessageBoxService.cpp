#include "MessageBoxService.h"

#include <algorithm>
#include <cstdio>

namespace {

void WriteToStandardError(const std::string& text, const std::string& caption, TMessageBoxKind)
{
    std::string lines = caption + '\n' + text + '\n';
    std::replace(lines.begin(), lines.end(), '\r', '\n');
    // The C library's stream, not std::cerr: iostreams would bring their locales into every
    // host that links the component, the WebAssembly core too.
    std::fwrite(lines.data(), 1, lines.size(), stderr);
    std::fflush(stderr);
}

TMessageBoxHandler& CurrentHandler()
{
    static TMessageBoxHandler handler = WriteToStandardError;
    return handler;
}

} // namespace

void SetMessageBoxHandler(TMessageBoxHandler handler)
{
    CurrentHandler() = handler ? std::move(handler) : TMessageBoxHandler(WriteToStandardError);
}

void ApplicationMessageBox(const std::string& text, const std::string& caption, TMessageBoxKind kind)
{
    CurrentHandler()(text, caption, kind);
}
