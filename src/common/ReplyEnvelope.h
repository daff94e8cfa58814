#pragma once

#include "platform/foundation/Value.h"

#include <string>

namespace zarvo::common {

using platform::foundation::Reply;

// Readers of the reply envelope shapes. Every reader sees absent, 0 or "" when
// the reply is no dictionary or the key is missing or of another kind.
namespace envelope {

// "salida" when it is a dictionary, else null (a reply that could not be read has none).
const platform::foundation::Value* salida(const Reply& r);
// "salida" = { "error", "error_txt" | "txt_error", ... }
int salidaError(const Reply& r);
std::string salidaErrorTxt(const Reply& r); // "error_txt"
std::string salidaTxtError(const Reply& r); // "txt_error"
int salidaError2(const Reply& r);           // facilities
// "salida" = { "exito", "txt_error" }
bool salidaExito(const Reply& r);
// "error" at the top, "salida" = { "txt_error" }
int topError(const Reply& r);
// "salida" = { "error" = { "error", "txterror" } }
int nestedError(const Reply& r);
std::string nestedErrorText(const Reply& r);
// "salida" = { "estado", "mensaje" }
std::string salidaEstado(const Reply& r);
std::string salidaMensaje(const Reply& r);
// flat "error", "texto" / "msg" at the top
std::string topTexto(const Reply& r);
std::string topMsg(const Reply& r);
// "salida" as a text (the bootstrap's base URL)
std::string salidaText(const Reply& r);

} // namespace envelope
} // namespace zarvo::common
