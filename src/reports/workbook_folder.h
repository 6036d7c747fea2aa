// Where workbooks go: a folder of our own under the system's temporary directory, readable by
// nobody else, and names that say which screen and when, never taken twice.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace reports {

// <temp>/quotamira-<uid>, created with mode 0700 when missing. An existing entry that is not a
// directory owned by us with mode 0700 (a symbolic link, someone else's folder) is refused with
// calc::ErrorAplicacio (calc::errnum::kFitxer): the workbooks would not be private there.
std::filesystem::path CarpetaPrivada();
// The same under a given parent folder (for tests).
std::filesystem::path CarpetaPrivada(const std::filesystem::path& pare);

// carpeta/Quotamira-<pas>-YYYY-MM-DD-HH.MM.SS.xlsx in local time, with -2, -3, ... before the
// extension when the name is taken.
std::filesystem::path
RutaLlibre(const std::filesystem::path& carpeta, const std::string& pas,
           std::chrono::system_clock::time_point moment = std::chrono::system_clock::now());

} // namespace reports
