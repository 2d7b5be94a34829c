#pragma once
// UTF-8, the checker's text inside, to and from UTF-16, the text of Windows' wide functions.

#include <string>       // std::string, std::wstring
#include <string_view>  // std::string_view, std::wstring_view

namespace checker {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace checker
