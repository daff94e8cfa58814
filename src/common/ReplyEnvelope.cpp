/*
 * Each reader follows one fixed key path into the reply and converts what it finds, so callers
 * pick the reader that fits their script's reply shape.
 */
#include "common/ReplyEnvelope.h"

namespace zarvo::common::envelope {

namespace fd = platform::foundation;

const fd::Value* salida(const Reply& r) {
    const fd::Value* s = fd::lookup(r, "salida");
    return fd::isDictionary(s) ? s : nullptr;
}
// A missing code reads as 0, the same as a reply that reports error 0.
int salidaError(const Reply& r) {
    return fd::intValue(fd::lookup(r, "salida", "error"));
}
std::string salidaErrorTxt(const Reply& r) {
    return fd::textValue(fd::lookup(r, "salida", "error_txt"));
}
std::string salidaTxtError(const Reply& r) {
    return fd::textValue(fd::lookup(r, "salida", "txt_error"));
}
int salidaError2(const Reply& r) {
    return fd::intValue(fd::lookup(r, "salida", "error2"));
}
// Here a missing key means failure, unlike the error readers, where it looks like no error.
bool salidaExito(const Reply& r) {
    return fd::intValue(fd::lookup(r, "salida", "exito")) != 0;
}
int topError(const Reply& r) {
    return fd::intValue(fd::lookup(r, "error"));
}
// In this shape "salida.error" is itself a dictionary, so salidaError would read 0 here even when
// the inner code is set.
int nestedError(const Reply& r) {
    return fd::intValue(fd::lookup(r, "salida", "error", "error"));
}
std::string nestedErrorText(const Reply& r) {
    return fd::textValue(fd::lookup(r, "salida", "error", "txterror"));
}
std::string salidaEstado(const Reply& r) {
    return fd::textValue(fd::lookup(r, "salida", "estado"));
}
std::string salidaMensaje(const Reply& r) {
    return fd::textValue(fd::lookup(r, "salida", "mensaje"));
}
std::string topTexto(const Reply& r) {
    return fd::textValue(fd::lookup(r, "texto"));
}
std::string topMsg(const Reply& r) {
    return fd::textValue(fd::lookup(r, "msg"));
}
std::string salidaText(const Reply& r) {
    return fd::textValue(fd::lookup(r, "salida"));
}

} // namespace zarvo::common::envelope
