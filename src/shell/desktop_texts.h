// What the desktop shows about the program from outside it: the desktop entry, the AppStream
// metainfo, the household file's type, and the release notes (also the package's changelog).
// Catalan here, like every other text; lupdate carries them into the .ts files, and
// quotamira-desktop-files writes each one with its Spanish and English into the installed files,
// so a text changed here reaches every file and every language. The program itself shows none.
#pragma once

#include <QtGlobal>

namespace desktop {

// `@KEY@` in a template stands for the text.
struct Text {
    const char* key;
    const char* source;
};

inline constexpr Text kTexts[] = {
    //: Desktop entry: the kind of program, shown under or instead of its name in menus.
    {"GENERIC_NAME", QT_TRANSLATE_NOOP("Quotamira", "Calculadora del cost dels préstecs")},
    //: Desktop entry: the tooltip of the program in menus.
    {"COMMENT",
     QT_TRANSLATE_NOOP("Quotamira",
                       "Coneix què et costen els préstecs de la llar i què et costaria canviar-los")},
    //: Desktop entry: words a menu search finds the program by. Each one ends with a semicolon.
    {"KEYWORDS", QT_TRANSLATE_NOOP("Quotamira", "préstec;hipoteca;quota;deute;finances;")},
    //: Software centre: one line under the program's name.
    {"SUMMARY", QT_TRANSLATE_NOOP("Quotamira", "Coneix què et costen els préstecs de la llar")},
    //: Software centre: the description's first paragraph.
    {"DESCRIPTION_WHAT",
     QT_TRANSLATE_NOOP("Quotamira",
                       "Quotamira ajuda les llars de Catalunya a veure què els costen avui els "
                       "préstecs i què els costaria canviar-los: renovar la hipoteca o demanar-ne "
                       "una de nova, demanar un préstec personal o reagrupar tots els deutes en una "
                       "hipoteca. A partir de les dades dels últims rebuts, mostra les quotes "
                       "mensuals, els quadres d'amortització i quina part dels ingressos mensuals "
                       "es destina a pagar préstecs.")},
    //: Software centre: the description's second paragraph.
    {"DESCRIPTION_HOW",
     QT_TRANSLATE_NOOP("Quotamira", "Cada pas es pot exportar a un full de càlcul, i les xifres "
                                    "de la llar es poden desar en un fitxer propi. El programa "
                                    "parla català, castellà i anglès.")},
    //: Software centre: caption of the screenshot of the main menu.
    {"CAPTION_MENU",
     QT_TRANSLATE_NOOP("Quotamira",
                       "El menú principal: instruccions, els cinc passos, ajuda, enllaços, sortida i la "
                       "llengua del programa")},
    //: Software centre: caption of the screenshot of screen 1.
    {"CAPTION_STEP1",
     QT_TRANSLATE_NOOP("Quotamira",
                       "Pantalla 1: els préstecs que la llar té avui, a partir dels últims rebuts")},
    //: Software centre: caption of the screenshot of screen 2.
    {"CAPTION_STEP2",
     QT_TRANSLATE_NOOP("Quotamira", "Pantalla 2: renovar la hipoteca o demanar-ne una de nova, "
                                    "amb el quadre d'amortització")},
    //: File manager: the kind of a .quotamira file.
    {"FILE_TYPE", QT_TRANSLATE_NOOP("Quotamira", "Fitxer de la llar de Quotamira")},
};

// Newest first. The newest is the project's version; each release is dated as published.
struct Release {
    const char* version;
    const char* date; // YYYY-MM-DD
};

inline constexpr Release kReleases[] = {
    {"2.0.0", "2026-12-13"},
};

// What each release brought, one point each, in the order shown.
struct ReleaseNote {
    const char* version;
    const char* source;
};

inline constexpr ReleaseNote kReleaseNotes[] = {
    //: Release notes: one point of what this version brought.
    {"2.0.0",
     QT_TRANSLATE_NOOP("Quotamira", "Els cinc passos: què es paga avui pels préstecs, renovar la hipoteca "
                                    "o demanar-ne una de nova, un préstec personal nou, reagrupar tots els "
                                    "deutes en una hipoteca i quina part dels ingressos es destina a "
                                    "quotes.")},
    //: Release notes: one point of what this version brought.
    {"2.0.0",
     QT_TRANSLATE_NOOP("Quotamira", "Cada pas s'exporta a un llibre de full de càlcul (.xlsx), que s'obre "
                                    "amb el programa de fulls de càlcul de l'escriptori.")},
    //: Release notes: one point of what this version brought.
    {"2.0.0", QT_TRANSLATE_NOOP("Quotamira", "Gràfics, impressió i PDF dels quadres d'amortització i de la "
                                             "comparació de totes les opcions.")},
    //: Release notes: one point of what this version brought.
    {"2.0.0",
     QT_TRANSLATE_NOOP("Quotamira", "Les xifres de la llar es desen en un fitxer propi (.quotamira), que "
                                    "s'obre des del gestor de fitxers.")},
    //: Release notes: one point of what this version brought.
    {"2.0.0",
     QT_TRANSLATE_NOOP("Quotamira", "Tots els textos en català, castellà i anglès, segons la llengua de "
                                    "l'escriptori o l'opció --lang.")},
};

} // namespace desktop
