// The spreadsheet application as the workbook writers see it: an application that adds a
// workbook, whose first worksheet gives ranges, whole rows, whole columns and cells, on which
// one member at a time is set. Two back ends: RecordingApplication (every setting as a line of
// text, for tests) and XlsxApplication (an .xlsx file handed to the desktop).
//
// Rows and columns count from 1, as the writers' layouts do. Errors of the back ends are
// calc::ErrorAplicacio, so the report frame shows them with the standard error message.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace reports {

// The object model's own error for a setting it cannot make (bad address, bad value).
inline constexpr int kErrorDefinit = 1004;

// Limits of a worksheet.
inline constexpr int kFilesMax = 1048576;
inline constexpr int kColumnesMax = 16384;

enum class Membre {
    MergeCells,          // bool: merges a range
    Value,               // text: the content; an empty text empties the cell
    HorizontalAlignment, // int: 1 general, 2 left, 3 centred, 4 right
    FontBold,            // bool
    FontColor,           // int: red + 256 * green + 65536 * blue
    FontSize,            // int: points
    InteriorColor,       // int: fill colour, as FontColor
    ColumnWidth,         // int: width in characters, of every column the target covers
};

using Valor = std::variant<bool, int, std::string>;

// What a setting applies to. A cell is a one-cell rectangle; a row or a column is marked as
// such because its settings reach every cell of it, also the ones never written.
struct Objectiu {
    enum class Tipus { Rang, Fila, Columna, Cella };
    Tipus tipus;
    int fila1, columna1, fila2, columna2;
};

// "A1:H1" or "B2" (letters in either case). Throws calc::ErrorAplicacio for anything else.
Objectiu LlegirAdreca(std::string_view adreca);
// "A" for 1, "K" for 11, "AA" for 27.
std::string NomColumna(int columna);

// How a setting reads in the recording: Range(A1:H1), Rows(1), Columns(2), Cells(3,2).
std::string TextObjectiu(const Objectiu& o);
std::string_view TextMembre(Membre m); // "Font.Bold", "Interior.Color", ...
std::string TextValor(const Valor& v); // true, 192, "text" (inner quotes doubled)

class Worksheet;

// A range, row, column or cell of a worksheet: the thing a member is set on.
class Target {
public:
    Target(Worksheet& full, Objectiu objectiu)
        : m_full(full)
        , m_objectiu(objectiu) {}
    void set(Membre membre, const Valor& valor);
    const Objectiu& objectiu() const { return m_objectiu; }

private:
    Worksheet& m_full;
    Objectiu m_objectiu;
};

class Worksheet {
public:
    virtual ~Worksheet() = default;

    Target rang(std::string_view adreca) { return Target(*this, LlegirAdreca(adreca)); }
    Target fila(int n);
    Target columna(int n);
    Target cella(int fila, int columna);

    // One setting, exactly as the writer made it. The target has been checked against the limits.
    virtual void aplicar(const Objectiu& objectiu, Membre membre, const Valor& valor) = 0;
};

class Workbook {
public:
    virtual ~Workbook() = default;
    virtual Worksheet& primerFull() = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual Workbook& afegirLlibre() = 0;
    // Showing the application is what hands the workbook to the user.
    virtual void setVisible(bool visible) = 0;
    // Where the workbook was written once shown; empty when it is not a file.
    virtual std::string fitxer() const { return {}; }
};

} // namespace reports
