#include "MessageBoxService.h"

#include <algorithm>
#include <iostream>

namespace {

void WriteToStandardError(const std::string& text, const std::string& caption, TMessageBoxKind)
{
    std::string lines = text;
    std::replace(lines.begin(), lines.end(), '\r', '\n');
    std::cerr << caption << "\n" << lines << std::endl;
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
