// Where workbooks go: a folder of our own under the user's runtime folder (else under the
// system's temporary directory), readable by nobody else, and names that say which screen and
// when, never taken twice.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace reports {

// The folder of this run's workbooks, mode 0700, named absolutely in UTF-8: <runtime>/quotamira-<uid>
// under the user's runtime folder ($XDG_RUNTIME_DIR) when only we can enter it; otherwise a
// fresh folder <temp>/quotamira-<uid>-XXXXXX made for this run, since any fixed name under the
// shared temporary directory could be created first by another user. A folder that is not a
// directory owned by us with mode 0700 (a symbolic link, someone else's folder) is refused with
// calc::AppError (calc::errnum::kFileError): the workbooks would not be private there.
std::filesystem::path privateFolder();
// <parent>/quotamira-<uid>, created with mode 0700 when missing, with the same checks.
std::filesystem::path privateFolder(const std::filesystem::path& parent);

// path with -n before its extension from n = 2 on (book.xlsx, book-2.xlsx, ...).
std::filesystem::path NumberedName(const std::filesystem::path& path, int n);

// folder/Quotamira-<step>-YYYY-MM-DD-HH.MM.SS.xlsx in local time, with -2, -3, ... before the
// extension when the name is taken.
std::filesystem::path
workbookPath(const std::filesystem::path& folder, const std::string& step,
             std::chrono::system_clock::time_point moment = std::chrono::system_clock::now());

} // namespace reports
