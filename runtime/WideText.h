#pragma once
// UTF-8, the text of every string of ours, and UTF-16, the text of the Windows API, converted in
// one place. Windows only.

#include <string>
#include <string_view>

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
