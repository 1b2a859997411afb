#pragma once
// Reasons of failed file operations in Spanish, for messages that name a
// file and say why it could not be read or written.

#include <string>

namespace faldoran {

/// The reason for an errno value in Spanish, in lower case
/// ("no queda espacio en el dispositivo"); "error del sistema N" for a
/// value without a text of its own.
std::string SystemErrorText(int error);

}  // namespace faldoran
