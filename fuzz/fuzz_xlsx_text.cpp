// libFuzzer target for pasted text on its way into a workbook file: the text goes into a cell
// through the .xlsx back end, as a writer puts it there, and the file written is read back.
//
// The first byte chooses the sheet's shape: with bit 0 set a merge spanning two rows is added,
// which makes the back end keep the sheet whole and put texts in the shared strings part instead
// of inline. The rest is the cell's text. Checked on every input:
//  - the file is written (texts up to a cell's limit never fail) and is a sound zip archive;
//  - every XML part is well-formed XML 1.0;
//  - a text cell carries exactly textForFile(text), and for UTF-8 text, reading the
//    workbook's _xHHHH_ escapes back gives the very text pasted;
//  - a number cell's value agrees with the text's reading to 15 significant digits.
#include "reports/cell_value.h"
#include "reports/xlsx_application.h"

#include "calc/amounts.h"
#include "calc/errors.h"
#include "calc/utf8.h"
#include "xml_checker.h"
#include "zip_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& property, std::string_view text) {
    std::fprintf(stderr, "property violated: %s\ntext: «%.*s»\n", property.c_str(),
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

// One private folder for the whole run, removed when the fuzzer exits. In memory when the
// system has /dev/shm: the writer syncs every file to disk, which would cap the rate at a few
// dozen inputs a second.
const fs::path& workFolder() {
    static const fs::path folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::error_code ignored;
        const std::string base = fs::is_directory("/dev/shm", ignored) ? "/dev/shm"
                                 : tmp && *tmp                         ? tmp
                                                                       : "/tmp";
        std::string pattern = base + "/quotamira-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        return fs::path(pattern);
    }();
    // Registered after the path is built, so it runs before the path is destroyed.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          fs::remove_all(workFolder(), ignored);
                                      }) == 0;
    (void)removedAtExit;
    return folder;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The cell text as a spreadsheet program reads it: every _xHHHH_ is the character U+HHHH.
std::string readEscapes(std::string_view t) {
    std::string out;
    for (std::size_t p = 0; p < t.size();) {
        std::uint32_t cp = 0;
        bool escape = p + 7 <= t.size() && t[p] == '_' && t[p + 1] == 'x' && t[p + 6] == '_';
        for (std::size_t k = 2; escape && k < 6; ++k) {
            const int d = hexDigit(t[p + k]);
            escape = d >= 0;
            cp = cp * 16 + static_cast<std::uint32_t>(d);
        }
        if (!escape) {
            out += t[p++];
            continue;
        }
        fuzzcheck::appendUtf8(out, cp);
        p += 7;
    }
    return out;
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string fifteenDigits(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    return buf;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool sharedStrings = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const fs::path file = workFolder() / "cell.xlsx";
    fs::remove(file);

    std::string written;
    try {
        reports::XlsxApplication app(file);
        reports::Worksheet& sheet = app.addWorkbook().firstSheet();
        sheet.cell(1, 1).set(reports::Member::Value, std::string(text));
        if (sharedStrings) sheet.range("C2:D3").set(reports::Member::MergeCells, true);
        app.setVisible(true);
        written = app.file();
    } catch (const calc::AppError& e) {
        fail(std::string("the workbook is written: ") + e.what(), text);
    }
    if (written != file.string()) fail("the workbook is where it was asked for", text);

    std::map<std::string, std::string> members;
    std::string error;
    if (!fuzzcheck::readZip(slurp(file), members, error)) fail("sound zip: " + error, text);
    fs::remove(file);
    for (const char* part : {"[Content_Types].xml", "xl/workbook.xml", "xl/worksheets/sheet1.xml"})
        if (!members.count(part)) fail(std::string("workbook part present: ") + part, text);

    std::vector<fuzzcheck::XmlText> strings, values;
    for (const auto& [name, content] : members) {
        if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
        std::vector<fuzzcheck::XmlText> texts;
        if (!fuzzcheck::checkXml(content, error, &texts)) fail(name + " is well-formed XML: " + error, text);
        const bool cells = name == "xl/worksheets/sheet1.xml" || name == "xl/sharedStrings.xml";
        for (fuzzcheck::XmlText& t : texts) {
            if (cells && t.element == "t") strings.push_back(std::move(t));
            if (cells && t.element == "v" && name == "xl/worksheets/sheet1.xml")
                values.push_back(std::move(t));
        }
    }

    const reports::CellValue cell = reports::interpretText(text);
    switch (cell.kind) {
    case reports::CellValue::Kind::Empty:
        if (!strings.empty() || !values.empty()) fail("an empty text leaves the cell empty", text);
        break;
    case reports::CellValue::Kind::Text: {
        // An empty <t/> holds no text at all; the checker reports only elements with text.
        const std::string expected = reports::textForFile(text);
        if (strings.size() != (expected.empty() ? 0u : 1u)) fail("one string in the sheet", text);
        if (!expected.empty() && strings[0].text != expected)
            fail("the cell carries textForFile(text)", text);
        if (calc::isUtf8(text) && readEscapes(expected) != text)
            fail("the workbook's escapes read back to the pasted text", text);
        break;
    }
    case reports::CellValue::Kind::Number: {
        if (values.size() != 1 || !strings.empty()) fail("one number in the sheet", text);
        const double stored = std::strtod(values[0].text.c_str(), nullptr);
        if (fifteenDigits(stored) != fifteenDigits(cell.number))
            fail("the number cell holds the text's value", text);
        break;
    }
    }
    return 0;
}
