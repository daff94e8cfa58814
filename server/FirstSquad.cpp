/*
 * Plays the account of a manager who is still building a first squad, answering the game's scripts
 * from one state in memory. The account file is read once and checked, its content moves into an
 * Account, and a handler for each script is then registered with the server. Searches read that
 * state, while signing, releasing, the wizard and the board change the squad and the money
 * together. Confirming needs at least 15 players and changes how the session record is sent. The
 * handlers share the one Account and take its mutex for the whole of each answer.
 */
#include "server/FirstSquad.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace zarvo::server {

namespace {

// Reads a number that the JSON may hold as an integer or as text, so 15 and "15" both give 15.
// Null, fractions, lists and text that does not start with a number give 0, which the callers
// treat as "none".
int number(const Json& v) {
    if (v.is_number_integer())
        return v.get<int>();
    if (v.is_string())
        return std::atoi(v.get<std::string>().c_str());
    return 0;
}

// A field that the request lacks comes back as empty text and so counts as 0, the same as a field
// sent as "0".
int field(const RecordedRequest& r, const char* name) {
    return std::atoi(r.field(name).c_str());
}

// The order is the numbering of "posicion" less one: position 1 is "porteros" at index 0, position
// 4 is "delanteros" at index 3. The columns of the wizard's table follow the same order.
constexpr std::array<const char*, 4> kLists = {"porteros", "defensas", "medios", "delanteros"};
// How many of each position the wizard aims at for 15, 16 and 17 players.
constexpr std::array<std::array<int, 4>, 3> kWizardShape = {
    {{2, 5, 5, 3}, {2, 6, 5, 3}, {2, 6, 6, 3}}};

// The whole state of the account. Its methods take no lock themselves: the handler that calls them
// already holds the mutex, and locking again inside would block the thread on itself.
struct Account {
    std::mutex mutex;
    // The session record as the file gave it, with later changes to crests and squad places
    // written back. Money is the exception: it is counted in "disponible" below.
    Json record;
    std::vector<Json> offer; // the players on offer, each with "id" and "posicion"
    Json posiciones, equipos, costes;
    // Copies of offer rows, each with an added "id_jugador". The offer itself never shrinks; a
    // player counts as taken when his id is found here.
    std::vector<Json> squad;
    // The money left. Signing lowers it and releasing raises it by the same price, so both have to
    // go through sign() and release().
    long long disponible = 0;
    bool confirmed = false;
    // The squad-building board's reply ("junta_directiva" of the account file).
    Json board;

    // The largest squad is the sum of two fields of the record, for example 15 and 2 for 17
    // places. The board raises the second one by one place at a time.
    int limit() const { return number(record["maximo_jug"]) + number(record["max_jug_plantilla"]); }

    // Works on a copy, so the record keeps its own "disponible". Before confirmation the copy gets
    // the live amount as text; after it the field is left out altogether. The result is a list
    // with one record in it.
    Json session() const {
        Json r = record;
        if (confirmed) {
            r.erase("disponible");
        } else {
            r["disponible"] = std::to_string(disponible);
        }
        return Json::array({r});
    }

    // The pointer leads into the offer, which is not changed once the handlers are registered, so
    // it stays valid while the squad grows.
    const Json* player(int id) const {
        for (const auto& p : offer)
            if (number(p["id"]) == id)
                return &p;
        return nullptr;
    }
    bool signedUp(int id) const {
        return std::any_of(squad.begin(), squad.end(),
                           [id](const Json& p) { return number(p["id"]) == id; });
    }
    long long price(const Json& p) const { return number(p["clausula"]); }

    // Makes no checks: the caller has to have tested the price, the free places and that the
    // player is not signed yet. The squad gets its own copy of the row.
    void sign(const Json& p) {
        Json row = p;
        row["id_jugador"] = p["id"];
        squad.push_back(row);
        disponible -= price(p);
    }
    // Gives back the full price that sign() took. An id that is not in the squad changes nothing,
    // so repeating a release cannot pay twice.
    void release(int id) {
        auto it = std::find_if(squad.begin(), squad.end(),
                               [id](const Json& p) { return number(p["id"]) == id; });
        if (it != squad.end()) {
            // The price is read from the row before the row is erased, since the iterator is no
            // longer valid afterwards.
            disponible += price(*it);
            squad.erase(it);
        }
    }

    // The squad by position; an empty position comes as JSON null.
    Json lists() const {
        Json out = {{"session", session()}};
        for (std::size_t i = 0; i < kLists.size(); ++i) {
            Json list = Json::array();
            // Position numbers start at 1 and the index at 0, so a player with "posicion" 3 lands
            // in kLists[2], "medios".
            for (const auto& p : squad)
                if (number(p["posicion"]) == static_cast<int>(i) + 1)
                    list.push_back(p);
            out[kLists[i]] = list.empty() ? Json(nullptr) : list;
        }
        return out;
    }

    // posicion and equipo are rows of their lists (0: any), coste the upper
    // bound in millions of its bracket of ten (0: any).
    Json search(const RecordedRequest& r) const {
        const int posicion = field(r, "posicion");
        const int equipo = field(r, "equipo");
        const long long coste = field(r, "coste");
        const bool bloqueados = field(r, "bloqueados") != 0;
        // The request sends a row number, the offer names clubs, so the row is turned into a name
        // first. Row 0 and rows past the end give an empty name, which switches this filter off.
        const std::string club = equipo > 0 && equipo < static_cast<int>(equipos.size())
                                     ? equipos[static_cast<std::size_t>(equipo)].get<std::string>()
                                     : "";
        Json found = Json::array();
        for (const auto& p : offer) {
            const long long precio = price(p);
            // A player is dropped as soon as one filter rejects him. The bracket leaves out its
            // lower end and includes its upper one: coste 20 keeps prices above 10,000,000 and up
            // to 20,000,000, so a price of exactly 10,000,000 belongs to coste 10. Blocked players
            // show only when asked for, and signed ones not at all.
            if ((posicion > 0 && number(p["posicion"]) != posicion) ||
                (!club.empty() && p.value("equipo_real", "") != club) ||
                (coste > 0 && (precio > coste * 1000000 || precio <= (coste - 10) * 1000000)) ||
                (!bloqueados && number(p.value("bloqueado", Json(0))) != 0) ||
                signedUp(number(p["id"])))
                continue;
            found.push_back(p);
        }
        // The choices for the three filters go out with each result, in the order that the row
        // numbers of the next search refer to.
        return {{"jugadores", found.empty() ? Json(nullptr) : found},
                {"posiciones", posiciones},
                {"equipos", equipos},
                {"costes", costes}};
    }

    // Signs one player after a chain of refusals, each of which leaves the account as it was.
    // Errors 1 and 2 come with a text, and only the success carries the session with the new
    // amount of money.
    Json contratar(const RecordedRequest& r) {
        const int id = field(r, "id_jugador");
        const Json* p = player(id);
        auto refuse = [](int error, const std::string& texto) {
            return Json{{"error", error}, {"texto", texto}};
        };
        if (!p)
            return refuse(1, "Ese jugador no está en el mercado.");
        // Has to come after the test for a missing player, as it reads through the pointer.
        const std::string nombre = p->value("nombre", "");
        if (signedUp(id))
            return refuse(1, nombre + " ya está en tu plantilla.");
        if (number(p->value("bloqueado", Json(0))) != 0)
            return refuse(2, nombre + " no está disponible ahora mismo.");
        if (static_cast<int>(squad.size()) >= limit())
            return refuse(2, "Tu plantilla ya tiene " + std::to_string(limit()) + " jugadores.");
        // A price equal to the money left is still accepted and leaves 0.
        if (price(*p) > disponible)
            return refuse(2, "No tienes bastante dinero para fichar a " + nombre + ".");
        sign(*p);
        return {{"error", 0}, {"texto", ""}, {"session", session()}};
    }

    // Fills the squad position by position with the cheapest free players until the chosen shape
    // or the total is reached. It signs as it goes, so players taken before the money runs out
    // stay in the squad even when the reply is an error.
    Json wizard(const RecordedRequest& r) {
        const int jugadores = field(r, "jugadores");
        if (jugadores < 15 || jugadores > 17)
            return {{"salida", {{"error", 1}, {"error_txt", "Elige entre 15 y 17 jugadores."}}}};
        // Anything but a nonzero "mantener" empties the squad first. This has to precede the
        // budget and the list of free players: the refunds count towards the money, and the
        // released players can be chosen again.
        if (field(r, "mantener") == 0) {
            while (!squad.empty())
                release(number(squad.back()["id"]));
        }
        // The cheapest free players of each position, within the budget typed (millions).
        const long long tope =
            field(r, "presupuesto") > 0
                ? std::min<long long>(disponible, field(r, "presupuesto") * 1000000LL)
                : disponible;
        // What this run has spent. The limit above was fixed before any signing, so it is compared
        // with this sum and not with the money left, which sign() lowers. With 50,000,000 left, a
        // budget of 30 gives a limit of 30,000,000, and one of 60 gives 50,000,000.
        long long gastado = 0;
        std::vector<Json> libres;
        for (const auto& p : offer)
            if (!signedUp(number(p["id"])) && number(p.value("bloqueado", Json(0))) == 0)
                libres.push_back(p);
        std::sort(libres.begin(), libres.end(),
                  [this](const Json& a, const Json& b) { return price(a) < price(b); });
        // The range test above keeps the index within 0 to 2. For 16 players it is 1, the shape 2,
        // 6, 5, 3, which adds up to 16.
        const auto& shape = kWizardShape[static_cast<std::size_t>(jugadores - 15)];
        bool short_ = false;
        for (std::size_t pos = 0; pos < shape.size(); ++pos) {
            // Players kept from before count towards the shape, so only the gap is filled.
            int have =
                static_cast<int>(std::count_if(squad.begin(), squad.end(), [pos](const Json& p) {
                    return number(p["posicion"]) == static_cast<int>(pos) + 1;
                }));
            for (const auto& p : libres) {
                // The second test matters when kept players exceed their share. With 4 goalkeepers
                // kept and 15 wanted, 5 defenders and 5 midfielders bring the squad to 14, and
                // only 1 forward is added.
                if (have >= shape[pos] || static_cast<int>(squad.size()) >= jugadores)
                    break;
                if (number(p["posicion"]) != static_cast<int>(pos) + 1 || signedUp(number(p["id"])))
                    continue;
                // The list runs from cheap to dear, so once a player of this position does not
                // fit, no later one does. The break ends only this position; the next ones are
                // still tried with what remains.
                if (gastado + price(p) > tope) {
                    short_ = true;
                    break;
                }
                gastado += price(p);
                sign(p);
                ++have;
            }
        }
        if (short_)
            return {
                {"salida",
                 {{"error", 1}, {"error_txt", "El presupuesto no llega para tantos jugadores."}}}};
        // Also the answer when the offer has too few free players for the shape: the squad is then
        // smaller than asked for, and confirmar() still applies its own minimum.
        return {{"salida", {{"error", 0}, {"error_txt", ""}}}};
    }

    // The squad-building board: its list, or a purchase of its row "zona",
    // paid in crests or money and said as made.
    Json junta(const RecordedRequest& r) {
        // Without "envio" set to "1" the request just reads the list, which is sent as the file
        // has it.
        if (r.field("envio") != "1")
            return board;
        const int zona = field(r, "zona");
        const Json* row = nullptr;
        const Json* rows = nullptr;
        if (board.contains("salida") && board["salida"].is_object() &&
            board["salida"].contains("datos_directiva"))
            rows = &board["salida"]["datos_directiva"];
        // There is no break, so if two rows share an id the last one is bought. The pointer stays
        // valid because a purchase does not change the board.
        if (rows && rows->is_array())
            for (const auto& o : *rows)
                if (o.is_object() && number(o.value("id", Json(0))) == zona)
                    row = &o;
        if (!row)
            return {
                {"salida", {{"error", 1}, {"error_txt", "Esta oferta ya no está a la venta."}}}};
        const int coste = number(row->value("coste", Json(0)));
        // A row with a money price of 1 or more is paid in money, any other row in crests.
        if (coste >= 1) {
            disponible -= coste;
        } else {
            const int escudos = number(record.value("escudos", Json(0)));
            const int precio = number(row->value("escudos", Json(0)));
            if (precio > escudos)
                return {
                    {"salida", {{"error", 1}, {"error_txt", "No tienes escudos suficientes."}}}};
            // Crests go back as text, which number() reads again at the next purchase: 50 crests
            // less 20 become "30".
            record["escudos"] = std::to_string(escudos - precio);
        }
        // Two rows have an effect beyond the payment: row 3 adds 1,000,000 to the money, and row
        // 14 adds one squad place, which limit() counts from then on.
        if (zona == 3)
            disponible += 1000000;
        else if (zona == 14)
            record["max_jug_plantilla"] =
                std::to_string(number(record.value("max_jug_plantilla", Json(0))) + 1);
        // A completed purchase answers with error 2 and an object in "error_txt", where the
        // refusals use error 1 and plain text.
        return {{"salida",
                 {{"error", 2},
                  {"error_txt", {{"texto", "¡Compra hecha! " + row->value("titulo", "") + "."}}}}}};
    }

    Json confirmar() {
        if (static_cast<int>(squad.size()) < 15)
            return {{"error", 1},
                    {"texto", "Necesitas al menos 15 jugadores para empezar el campeonato."},
                    {"session", session()}};
        // Set before session() is called below, so that the reply already comes without
        // "disponible". The refusal above still shows it.
        confirmed = true;
        return {{"error", 0},
                {"texto", "Mi plantilla para la Liga Norvia está lista."},
                {"session", session()},
                {"titulo_fb", "¡Tu plantilla está lista!"},
                {"msg_fb", "Empieza el campeonato: suerte en la primera jornada."},
                {"imagen_fb", "plantilla.png"}};
    }
};

} // namespace

bool serveFirstSquadAccount(FixtureServer& server, const std::filesystem::path& accountFile) {
    std::ifstream in(accountFile);
    if (!in)
        return false;
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions gives a discarded value for broken JSON, and the object test that
    // follows turns it away.
    Json file = Json::parse(text.str(), nullptr, false);
    // The object test has to come first, because reading by name from a list or a discarded value
    // throws. On an object a missing name reads as null and fails the list test.
    if (!file.is_object() || !file["session"].is_array() || file["session"].empty() ||
        !file["jugadores"].is_array())
        return false;
    // Each handler keeps a share of the account, so it lives on after this function returns, for
    // as long as the server holds one of them.
    auto account = std::make_shared<Account>();
    account->record = file["session"][0];
    account->disponible = number(account->record.value("disponible", Json(0)));
    // Rows that are not objects are left out, because the methods read players by field name.
    for (const auto& p : file["jugadores"])
        if (p.is_object())
            account->offer.push_back(p);
    account->posiciones = file.value("posiciones", Json::array());
    account->equipos = file.value("equipos", Json::array());
    account->costes = file.value("costes", Json::array());
    account->board = file.value("junta_directiva", Json());

    // Wraps an answer so that it runs under the account's mutex. Requests are served on several
    // threads and the server calls handlers outside its own lock, so nothing else keeps two
    // requests from changing the squad at once.
    auto serve = [&server, account](const std::string& script,
                                    std::function<Json(Account&, const RecordedRequest&)> answer) {
        server.handle(script, [account, answer](const RecordedRequest& r) {
            std::lock_guard lock(account->mutex);
            return Reply::json(answer(*account, r));
        });
    };
    // Programmed answers come before the world's files, so for these scripts this account takes
    // the place of the world's own records.
    serve("index_iphone.php", [](Account& a, const RecordedRequest&) {
        return Json{{"session", a.session()}};
    });
    serve("session_iphone.php", [](Account& a, const RecordedRequest&) {
        return Json{{"session", a.session()}};
    });
    // A removal and a plain reading share this script. The release comes first, so the lists and
    // the money in the reply already show it.
    serve("plantilla_conf_iphone.php", [](Account& a, const RecordedRequest& r) {
        if (field(r, "del") == 1)
            a.release(field(r, "jug"));
        return a.lists();
    });
    serve("plantilla_conf_busc_iphone.php",
          [](Account& a, const RecordedRequest& r) { return a.search(r); });
    serve("plantilla_conf_contratar_iphone.php",
          [](Account& a, const RecordedRequest& r) { return a.contratar(r); });
    serve("plantilla_conf_wizard_iphone.php",
          [](Account& a, const RecordedRequest& r) { return a.wizard(r); });
    serve("plantilla_conf_confirmar_iphone.php",
          [](Account& a, const RecordedRequest&) { return a.confirmar(); });
    // Registered only when the file has a board; otherwise the script keeps whatever answer the
    // server has for it.
    if (account->board.is_object())
        serve("junta_directiva_iphone.php",
              [](Account& a, const RecordedRequest& r) { return a.junta(r); });
    return true;
}

} // namespace zarvo::server
