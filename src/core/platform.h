// What the model asks of the desktop: message boxes, beep, pointer, focus, modal windows,
// addresses, workbooks and ending the program. The Qt shell implements it for real; tests and
// the scenario runner answer message boxes from a script so that nothing ever blocks.
#pragma once

#include <functional>
#include <string>

namespace core {

class Window;
class Field;

enum class Botons { Ok, SiNo };
enum class Icona { Cap, Informacio, Pregunta };
enum class Resposta { Ok, Si, No };
enum class Punter { Normal, RellotgeSorra };
// Why a workbook handed to the desktop was not opened.
enum class OpenFailure { NoApplication, NotOpened };

class Platform {
public:
    virtual ~Platform() = default;

    virtual Resposta missatge(const std::string& text, const std::string& titol, Botons botons,
                              Icona icona) = 0;
    virtual void beep() = 0;
    virtual void punter(Punter p) = 0;
    virtual void focus(Field& casella) = 0;
    // Shows the window modally and returns once it has been closed (tancarModal).
    virtual void executarModal(Window& finestra) = 0;
    virtual void tancarModal(Window& finestra) = 0;
    // Hands an address to the desktop's "open"; the result is not looked at.
    virtual void obrirAdreca(const std::string& adreca) = 0;
    // Where a new workbook of the given step is written, and handing it to the desktop. A failure
    // calls failed, at once or later from the event loop (the opener ending with an error).
    virtual std::string rutaLlibreNou(const std::string& pas) = 0;
    virtual void obrirLlibre(const std::string& ruta, std::function<void(OpenFailure)> failed) = 0;
    virtual void sortir() = 0;
};

} // namespace core
