// Writes sample workbooks through the real screens, the report frame and the .xlsx back end,
// each with a JSON file of the texts its cells must show, for read_back.py to check:
//     quotamira_reports_samples OUTDIR
// Exits with 1 when a report did not end as expected (a file missing, or a file written where
// the error path must leave none).
#include "support/model_platform.h"

#include "reports/report_frame.h"
#include "reports/spreadsheet.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

namespace fs = std::filesystem;

std::string json(const std::string& s) {
    std::string r = "\"";
    for (const char byte : s) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += char(c);
        } else if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", c);
            r += b;
        } else {
            r += char(c);
        }
    }
    return r + "\"";
}

class SamplesPlatform : public testsupport::ModelPlatform {
public:
    fs::path folder;
    std::string name;
    std::string newWorkbookPath(const std::string&) override { return (folder / (name + ".xlsx")).string(); }
};

class Samples {
public:
    explicit Samples(fs::path folder) {
        m_platform.folder = std::move(folder);
        m_app.report = [](core::Window& w) { reports::generateReport(w); };
    }

    core::Window& w(const std::string& name) { return m_app.window(name); }
    void write(const std::string& window, const std::string& box, const std::string& text) {
        m_app.userEdits(w(window).field(box), text);
    }
    void click(const std::string& window, const std::string& button) {
        m_app.userClicks(w(window).button(button));
    }

    // The cells a schedule block must show: grid rows 3.. into sheet rows 5.. from column c0.
    void waitForSchedule(const std::string& window, const std::string& grid, int n, int c0) {
        const core::Grid& g = w(window).grid(grid);
        for (int i = 1; i <= n; ++i)
            for (int c = 0; c < 5; ++c)
                m_expected[reports::columnName(c0 + c) + std::to_string(i + 4)] = g.cell(i + 2, c).text;
    }

    void waitForStep1() {
        const core::Window& p = w(frmPaso1::kWindow);
        const char* labels[] = {frmPaso1::Label1,  frmPaso1::Label2,  frmPaso1::Label3,
                                frmPaso1::Label4,  frmPaso1::Label5,  frmPaso1::Label6,
                                frmPaso1::Label14, frmPaso1::Label18, frmPaso1::Label19};
        for (int k = 0; k < 9; ++k) {
            m_expected["A" + std::to_string(3 + k)] = p.label(labels[k]).caption();
            for (int c = 0; c < 7; ++c)
                m_expected[reports::columnName(2 + c) + std::to_string(3 + k)] =
                    p.text(frmPaso1::kRowBoxes[std::size_t(k)][std::size_t(c)]);
        }
        const std::pair<const char*, const char*> totals[] = {{"C14", frmPaso1::Text43},
                                                              {"E14", frmPaso1::Text44},
                                                              {"F14", frmPaso1::Text45},
                                                              {"G14", frmPaso1::Text46},
                                                              {"H14", frmPaso1::Text47}};
        for (const auto& [cell, box] : totals)
            m_expected[cell] = p.text(box);
    }

    // Clicks the screen's export button; the file must exist exactly when `escrit`.
    void generate(const std::string& name, const std::string& window, const std::string& button,
                  bool written = true) {
        m_platform.name = name;
        const std::size_t messages = m_platform.messages.size();
        click(window, button);
        const fs::path file = m_platform.folder / (name + ".xlsx");
        const bool isThere = fs::exists(file);
        const bool message = m_platform.messages.size() > messages;
        if (isThere != written || message == written) {
            std::cerr << name << ": " << (isThere ? "file written" : "no file")
                      << (message ? ", message: " + m_platform.messages.back() : ", no message") << "\n";
            m_errors = true;
        }
        if (written) {
            std::ofstream out(m_platform.folder / (name + ".json"));
            out << "{\n  \"cells\": {";
            const char* separator = "\n";
            for (const auto& [cell, text] : m_expected) {
                out << separator << "    " << json(cell) << ": " << json(text);
                separator = ",\n";
            }
            out << "\n  }\n}\n";
        }
        m_expected.clear();
    }

    bool errors() const { return m_errors; }

private:
    SamplesPlatform m_platform;
    core::App m_app{m_platform, screens::createWindow};
    std::map<std::string, std::string> m_expected;
    bool m_errors = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quotamira_reports_samples OUTDIR\n";
        return 2;
    }
    // The environment's locale, as the program's toolkit takes it at start: the files must not
    // change with it.
    std::setlocale(LC_ALL, "");
    const fs::path folder = argv[1];
    fs::remove_all(folder);
    fs::create_directories(folder);
    Samples m(folder);

    // Step 1 with nothing typed: captions, headers and empty value cells.
    m.w(frmPaso1::kWindow);
    m.waitForStep1();
    m.generate("pas1-buit", frmPaso1::kWindow, frmPaso1::cmdExcelActual);

    // Step 1 with figures: typed ones, a pasted one with thousands separators, and the totals.
    const std::pair<const char*, const char*> digits[] = {
        {frmPaso1::Text1, "2,5"},      {frmPaso1::Text2, "180000"},  {frmPaso1::Text3, "360"},
        {frmPaso1::Text4, "1234,56"},  {frmPaso1::Text5, "2345,67"}, {frmPaso1::Text6, "711,24"},
        {frmPaso1::Text7, "150000"},   {frmPaso1::Text8, "7,25"},    {frmPaso1::Text9, "12000"},
        {frmPaso1::Text10, "60"},      {frmPaso1::Text12, "1500"},   {frmPaso1::Text13, "245,8"},
        {frmPaso1::Text14, "10500"},   {frmPaso1::Text37, "3000"},   {frmPaso1::Text41, "90"},
        {frmPaso1::Text42, "1.234,56"}};
    for (const auto& [box, text] : digits)
        m.write(frmPaso1::kWindow, box, text);
    m.waitForStep1();
    m.generate("pas1-xifres", frmPaso1::kWindow, frmPaso1::cmdExcelActual);

    // Step 2: 12 terms on the left, 360 on the right.
    m.write(frmPaso2::kWindow, frmPaso2::txtImp, "150000");
    m.write(frmPaso2::kWindow, frmPaso2::txtPlazos, "12");
    m.write(frmPaso2::kWindow, frmPaso2::txtInt, "4,5");
    m.click(frmPaso2::kWindow, frmPaso2::Image9);
    m.write(frmPaso2::kWindow, frmPaso2::txtImp2, "150000");
    m.write(frmPaso2::kWindow, frmPaso2::txtPlazos2, "360");
    m.write(frmPaso2::kWindow, frmPaso2::txtInt2, "4,5");
    m.click(frmPaso2::kWindow, frmPaso2::Image10);
    m.click(frmPaso2::kWindow, frmPaso2::Command9); // shows the schedule and the export button
    m.waitForSchedule(frmPaso2::kWindow, frmPaso2::Grid1, 12, 1);
    m.waitForSchedule(frmPaso2::kWindow, frmPaso2::Grid2, 360, 7);
    m.generate("pas2-12-360", frmPaso2::kWindow, frmPaso2::cmdExcell);

    // Step 2 after lowering the left terms and emptying the right box, without recalculating:
    // the workbook holds the schedules the grids show, as calculated.
    m.write(frmPaso2::kWindow, frmPaso2::txtPlazos, "5");
    m.write(frmPaso2::kWindow, frmPaso2::txtPlazos2, "");
    m.waitForSchedule(frmPaso2::kWindow, frmPaso2::Grid1, 12, 1);
    m.waitForSchedule(frmPaso2::kWindow, frmPaso2::Grid2, 360, 7);
    m.generate("pas2-menys", frmPaso2::kWindow, frmPaso2::cmdExcell);

    // Step 4 with both panels calculated.
    m.write(frmPaso1::kWindow, frmPaso1::Text7, "150000");
    m.w(frmPaso4::kWindow);
    m.write(frmPaso4::kWindow, frmPaso4::txtPlazos, "24");
    m.write(frmPaso4::kWindow, frmPaso4::txtInt, "3,75");
    m.click(frmPaso4::kWindow, frmPaso4::Image9);
    m.write(frmPaso4::kWindow, frmPaso4::txtPlazos2, "120");
    m.write(frmPaso4::kWindow, frmPaso4::txtInt2, "2,9");
    m.click(frmPaso4::kWindow, frmPaso4::Image10);
    m.waitForSchedule(frmPaso4::kWindow, frmPaso4::Grid1, 24, 1);
    m.waitForSchedule(frmPaso4::kWindow, frmPaso4::Grid2, 120, 7);
    m.generate("pas4", frmPaso4::kWindow, frmPaso4::cmdExcell);

    // Step 3: nothing calculated and an empty terms box, then 24 terms.
    m.w(frmPaso3::kWindow);
    m.generate("pas3-buit", frmPaso3::kWindow, frmPaso3::cmdExcell);
    m.write(frmPaso3::kWindow, frmPaso3::txtGastos2, "18000");
    m.write(frmPaso3::kWindow, frmPaso3::txtPlazos2, "24");
    m.write(frmPaso3::kWindow, frmPaso3::txtInt2, "7,5");
    m.click(frmPaso3::kWindow, frmPaso3::Image10);
    m.waitForSchedule(frmPaso3::kWindow, frmPaso3::Grid2, 24, 1);
    m.generate("pas3-24", frmPaso3::kWindow, frmPaso3::cmdExcell);

    // Terms raised to 31 after calculating 24: still the 24 terms the grid shows, no blank or
    // total rows.
    m.write(frmPaso3::kWindow, frmPaso3::txtPlazos2, "31");
    m.waitForSchedule(frmPaso3::kWindow, frmPaso3::Grid2, 24, 1);
    m.generate("pas3-mes", frmPaso3::kWindow, frmPaso3::cmdExcell);

    return m.errors() ? 1 : 0;
}
