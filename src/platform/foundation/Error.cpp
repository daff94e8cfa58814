/*
 * Supplies the readable text for failures in English or Spanish. One table maps each error kind to
 * its pair of texts, and a second holds further fixed messages that have no kind of their own. A
 * caller either asks by kind or passes an English sentence, which then serves as the lookup key
 * into both tables. The language is consulted during the call and the chosen text is copied into
 * the error, so a later language change leaves existing errors as they were.
 */
#include "platform/foundation/Error.h"

#include "platform/foundation/SystemLanguage.h"

#include <iterator>
#include <utility>

namespace zarvo::platform::foundation {

namespace {

// Both views refer to string literals, so copies of this struct can be passed around without
// owning any text.
struct Description {
    std::string_view english;
    std::string_view spanish;
};

// The texts of the kinds, in both languages.
struct KindText {
    Error::Kind kind;
    Description text;
};
// Other has to stay the last row, because textOf falls back to the final entry. A new kind without
// a row here would be described as an unknown error.
constexpr KindText kKinds[] = {
    {Error::Kind::HostNotFound,
     {"A server with the specified hostname could not be found.",
      "No se ha encontrado ningún servidor con el nombre de host especificado."}},
    {Error::Kind::CannotConnect,
     {"Could not connect to the server.", "No se ha podido conectar con el servidor."}},
    {Error::Kind::TimedOut,
     {"The request timed out.", "Se ha agotado el tiempo de espera de la solicitud."}},
    {Error::Kind::ConnectionLost,
     {"The network connection was lost.", "Se ha perdido la conexión de red."}},
    {Error::Kind::NotReachable,
     {"The Internet connection appears to be offline.", "Parece que no hay conexión a Internet."}},
    {Error::Kind::BadReply,
     {"The server returned a bad reply.", "El servidor ha devuelto una respuesta no válida."}},
    {Error::Kind::Unsupported, {"unsupported URL", "URL no admitida"}},
    {Error::Kind::RedirectRefused,
     {"The server redirected the request to another server.",
      "El servidor ha redirigido la solicitud a otro servidor."}},
    {Error::Kind::Cancelled, {"cancelled", "cancelado"}},
    {Error::Kind::Other, {"An unknown error occurred.", "Se ha producido un error desconocido."}},
};

// The platform's other fixed failure texts.
constexpr Description kFixed[] = {
    {"too many HTTP redirects", "demasiadas redirecciones HTTP"},
    {"An SSL error has occurred and a secure connection to the server cannot be made.",
     "Se ha producido un error de SSL y no se puede establecer una conexión segura con el "
     "servidor."},
    {"remote notifications are not available", "las notificaciones remotas no están disponibles"},
    {"Payments are not allowed on this device.",
     "Los pagos no están permitidos en este dispositivo."},
    {"The ad service is not available.", "El servicio de anuncios no está disponible."},
};

Description textOf(Error::Kind kind) {
    for (const auto& k : kKinds) {
        if (k.kind == kind) {
            return k.text;
        }
    }
    return kKinds[std::size(kKinds) - 1].text;
}

// A fixed text in the current language; any other text as it is.
std::string_view translated(std::string_view english) {
    // Only a whole, exact match is translated: "cancelled" becomes "cancelado", while "cancelled
    // by server" would come back unchanged. Rewording an English text in a table therefore means
    // rewording it at the callers that pass it.
    if (SystemLanguage::spanish()) {
        for (const auto& k : kKinds) {
            if (k.text.english == english) {
                return k.text.spanish;
            }
        }
        for (const auto& d : kFixed) {
            if (d.english == english) {
                return d.spanish;
            }
        }
    }
    // This may be a view of the caller's own string, so the result must be copied before that
    // string goes away, as make does.
    return english;
}

} // namespace

std::string_view Error::describe(Kind kind) {
    const Description text = textOf(kind);
    return SystemLanguage::pick(text.english, text.spanish);
}

Error Error::make(Kind kind) {
    return Error{kind, std::string(describe(kind))};
}

// The kind plays no part in the lookup: Other with "The request timed out." gets the Spanish
// timeout text, when Spanish is on, and remains Other.
Error Error::make(Kind kind, std::string description) {
    return Error{kind, std::string(translated(description))};
}

} // namespace zarvo::platform::foundation
