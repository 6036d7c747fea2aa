#include "factory.h"

namespace screens {

std::unique_ptr<core::Window> CrearFinestra(core::App&, const std::string&) { return nullptr; }

} // namespace screens
