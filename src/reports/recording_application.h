// A spreadsheet application that only keeps what it is asked, in order, as lines of text:
//   Workbooks.Add
//   Worksheets(1)
//   Range(A1:H1).MergeCells = true
//   Rows(1).HorizontalAlignment = 3
//   Cells(3,2).Value = "5,25"
//   Application.Visible = true
// Tests read the lines; an optional hook sees each line first and may throw, as a failing
// application would.
#pragma once

#include "spreadsheet.h"

#include <functional>
#include <string>
#include <vector>

namespace reports {

class RecordingApplication : public Application, private Workbook, private Worksheet {
public:
    // The lines go to a list the caller owns, so they outlive the application.
    explicit RecordingApplication(std::vector<std::string>& linies, std::string fitxer = {});

    // Called with each line before it is kept.
    std::function<void(const std::string& linia)> abansDe;

    Workbook& afegirLlibre() override;
    void setVisible(bool visible) override;
    std::string fitxer() const override { return m_visible ? m_fitxer : std::string(); }

private:
    Worksheet& primerFull() override;
    void aplicar(const Objectiu& objectiu, Membre membre, const Valor& valor) override;
    void anotar(std::string linia);

    std::vector<std::string>& m_linies;
    std::string m_fitxer;
    bool m_visible = false;
};

} // namespace reports
