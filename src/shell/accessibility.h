// What a screen reader is told of the program's own kinds of widget, where Qt's own description
// would mislead it.
#pragma once

namespace shell {

// Installs, once, the accessible descriptions of the program's windows.
void installAccessibility();

} // namespace shell
