// What the screens share: reading boxes for sums and calculations, and the colours they paint.
#pragma once

#include "core/app.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace screens {

// Colours of the program (0xRRGGBB).
inline constexpr std::uint32_t kTaronja = core::rgb(255, 192, 128);
inline constexpr std::uint32_t kGroc = core::rgb(255, 255, 128);

// A box read for a sum: empty is 0; text that is not a number counts 0 (the box shows itself
// marked until it reads again), so typing never stops on a message.
double LlegirPerSumar(const core::Field& casella);

// Sum of the boxes in order, brought to two decimals when not 0 (NormalizarImporte).
double Sumar(const std::vector<const core::Field*>& caselles);

// Writes EscribirImporte(valor) into the box.
void Escriure(core::Field& casella, double valor);

// A figure a calculation needs. When the box is empty or its text is not a number, the user is
// told which box, the focus goes to it and the result is empty: the calculation stops there.
std::optional<double> LlegirPerCalcular(core::Field& casella);

// Name of an element of a control array: Indexat("Text1", 3) is "Text1(3)".
std::string Indexat(const char* nom, int index);

// Per-screen help from a screen's help button.
void AjudaPantalla(core::Window& pantalla, const std::string& marcador);

} // namespace screens
