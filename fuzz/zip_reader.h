// Reads every member of a zip archive held in memory, checking what a spreadsheet program would
// check before trusting it: the end record, the central directory, each local header, the
// stored or deflated data and its CRC-32 and size. Enough for the archives libxlsxwriter makes
// (no zip64, no encryption); anything else is reported as a fault.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fuzzcheck {

// Member name -> uncompressed content. Returns false and sets error on the first fault found.
bool readZip(std::string_view archive, std::map<std::string, std::string>& members, std::string& error);

} // namespace fuzzcheck
