// The libxlsxwriter functions the .xlsx back end calls, loaded with the library the first time a
// workbook is written. Linked at start-up, the library and its dependencies (minizip, libcrypto)
// cost every start about a tenth of its time and 1.7 MiB, for a file most runs never write.
// Each function here looks up its namesake in the library on its first call and forwards to it;
// a library that cannot be loaded is an error of the workbook like any other.
#include "calc/errors.h"
#include "calc/translate.h"

#include <xlsxwriter.h>

#include <dlfcn.h>
#include <string>

namespace {

void* library() {
    static void* handle = ::dlopen(QUOTAMIRA_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        throw calc::AppError(
            calc::errnum::kFileError,
            calc::withArguments(
                calc::translate("Quotamira",
                                "No s'ha pogut carregar la biblioteca dels fulls de càlcul (%1): %2."),
                {QUOTAMIRA_XLSXWRITER_SONAME,
                 why ? std::string(why) : calc::translate("Quotamira", "no es troba")}));
    }
    return handle;
}

// The library's own function named `name`, of the same type as our declaration `F`.
template <class F> F* resolve(F*, const char* name) {
    void* symbol = ::dlsym(library(), name);
    if (!symbol)
        throw calc::AppError(
            calc::errnum::kFileError,
            calc::withArguments(calc::translate("Quotamira", "La biblioteca dels fulls de càlcul no té %1: "
                                                             "potser no és la versió esperada."),
                                {name}));
    return reinterpret_cast<F*>(symbol);
}

} // namespace

// Defines `name` with the given parameters, forwarding the arguments to the library's `name`.
#define FORWARD(result, name, params, args)                                                                  \
    result name params {                                                                                     \
        static const auto real = resolve(&name, #name);                                                      \
        return real args;                                                                                    \
    }

extern "C" {
FORWARD(lxw_workbook*, workbook_new_opt, (const char* filename, lxw_workbook_options* options),
        (filename, options))
FORWARD(lxw_worksheet*, workbook_add_worksheet, (lxw_workbook * workbook, const char* sheetname),
        (workbook, sheetname))
FORWARD(lxw_format*, workbook_add_format, (lxw_workbook * workbook), (workbook))
FORWARD(lxw_error, workbook_close, (lxw_workbook * workbook), (workbook))
FORWARD(void, format_set_align, (lxw_format * format, uint8_t alignment), (format, alignment))
FORWARD(void, format_set_bg_color, (lxw_format * format, lxw_color_t color), (format, color))
FORWARD(void, format_set_bold, (lxw_format * format), (format))
FORWARD(void, format_set_font_color, (lxw_format * format, lxw_color_t color), (format, color))
FORWARD(void, format_set_font_size, (lxw_format * format, double size), (format, size))
FORWARD(void, format_set_num_format, (lxw_format * format, const char* num_format), (format, num_format))
FORWARD(void, format_set_pattern, (lxw_format * format, uint8_t index), (format, index))
FORWARD(lxw_error, worksheet_merge_range,
        (lxw_worksheet * worksheet, lxw_row_t first_row, lxw_col_t first_col, lxw_row_t last_row,
         lxw_col_t last_col, const char* string, lxw_format* format),
        (worksheet, first_row, first_col, last_row, last_col, string, format))
FORWARD(lxw_error, worksheet_set_column,
        (lxw_worksheet * worksheet, lxw_col_t first_col, lxw_col_t last_col, double width,
         lxw_format* format),
        (worksheet, first_col, last_col, width, format))
FORWARD(lxw_error, worksheet_set_row,
        (lxw_worksheet * worksheet, lxw_row_t row, double height, lxw_format* format),
        (worksheet, row, height, format))
FORWARD(lxw_error, worksheet_write_blank,
        (lxw_worksheet * worksheet, lxw_row_t row, lxw_col_t col, lxw_format* format),
        (worksheet, row, col, format))
FORWARD(lxw_error, worksheet_write_number,
        (lxw_worksheet * worksheet, lxw_row_t row, lxw_col_t col, double number, lxw_format* format),
        (worksheet, row, col, number, format))
FORWARD(lxw_error, worksheet_write_string,
        (lxw_worksheet * worksheet, lxw_row_t row, lxw_col_t col, const char* string, lxw_format* format),
        (worksheet, row, col, string, format))
}
