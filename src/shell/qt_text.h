// The model's texts are UTF-8 std::strings; the widgets take QStrings.
#pragma once

#include <QString>

#include <string>

namespace shell {

inline QString toQt(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace shell
