/*
 * Answers purchases at the board shop and keeps running totals of what they cost and gave.
 * purchase finds the bought row in the list it is handed, books price and effect, and builds the
 * reply; apply later adds the totals to the session records, and bought tells whether a total is
 * set. One mutex guards the totals. They are differences and not final amounts, so apply needs a
 * freshly made reply: run twice on the same one, it would charge twice.
 */
#include "server/BoardShopWorld.h"

#include <algorithm>
#include <array>
#include <string>

namespace zarvo::server {

namespace {

// The order matters: purchase treats entry 0 as the board and gives entry 1 its extra reply
// fields.
constexpr std::array<const char*, 3> kScripts = {
    "junta_directiva_iphone.php", "junta_equipamiento_iphone.php", "junta_estimulos_iphone.php"};

// Text is read up to its first non-digit, so "12x" gives 12 and "x" gives 0; other kinds of value
// give 0.
long long number(const Json& v) {
    if (v.is_number_integer())
        return v.get<long long>();
    if (v.is_string())
        return std::atoll(v.get<std::string>().c_str());
    return 0;
}

// A missing key counts as 0. The contains test must come first, as a const object can't be indexed
// by an absent key.
long long member(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) ? number(object[key]) : 0;
}

// "1.200.000": the records' money text.
std::string grouped(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Works from the right so that earlier positions stay valid: 1200000 becomes "1200.000" at 4,
    // then "1.200.000" at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    return n < 0 ? "-" + digits : digits;
}

// What an offer of the board gives, by its "zona".
constexpr int kEnergy = 2, kBudget = 3, kMembers = 4, kPlace = 14;
constexpr long long kBudgetBought = 1000000, kMembersBought = 50;

} // namespace

bool BoardShopWorld::isShopScript(const std::string& script) {
    return std::find(kScripts.begin(), kScripts.end(), script) != kScripts.end();
}

std::optional<Json> BoardShopWorld::purchase(const RecordedRequest& request, const Json& list) {
    if (!isShopScript(request.script) || request.field("envio") != "1")
        return std::nullopt;
    const bool board = request.script == kScripts[0];
    const long long id = std::atoll(request.field(board ? "zona" : "vg").c_str());
    const Json* row = nullptr;
    if (list.is_object() && list.contains("salida") && list["salida"].is_object() &&
        list["salida"].contains("datos_directiva") && list["salida"]["datos_directiva"].is_array())
        for (const auto& r : list["salida"]["datos_directiva"])
            if (member(r, "id") == id)
                row = &r;
    // An unknown id gets an error reply and books nothing.
    if (!row)
        return Json{
            {"salida", {{"error", 1}, {"error_txt", "Esta oferta ya no está a la venta."}}}};

    const std::string titulo = row->value("titulo", std::string());
    {
        std::lock_guard lock(mutex_);
        const long long coste = member(*row, "coste");
        // A row with a money price takes no crests, even if it lists some.
        if (coste >= 1)
            moneyDelta_ -= coste;
        else
            crestsSpent_ += std::max(0LL, member(*row, "escudos"));
        // Purchases from the other two scripts are only charged. A board budget row costing 200000
        // changes moneyDelta_ by -200000 + 1000000 = 800000.
        if (board) {
            if (id == kEnergy)
                energyFull_ = true;
            else if (id == kBudget)
                moneyDelta_ += kBudgetBought;
            else if (id == kMembers)
                members_ += kMembersBought;
            else if (id == kPlace)
                ++places_;
        }
    }
    Json salida = {{"error", 2}, {"error_txt", {{"texto", "¡Compra hecha! " + titulo + "."}}}};
    if (request.script == kScripts[1]) {
        salida["titulo_fb"] = "Nuevo equipamiento";
        salida["msg_fb"] = "Mi equipo ya tiene";
        salida["concepto_fb"] = titulo;
        salida["imagen_fb"] = row->value("imagen", std::string());
    }
    return Json{{"salida", salida}};
}

bool BoardShopWorld::bought() const {
    std::lock_guard lock(mutex_);
    return crestsSpent_ != 0 || moneyDelta_ != 0 || members_ != 0 || places_ != 0 || energyFull_;
}

void BoardShopWorld::apply(Json& reply) const {
    if (!reply.is_object() || !reply.contains("session") || !reply["session"].is_array())
        return;
    std::lock_guard lock(mutex_);
    for (auto& record : reply["session"]) {
        if (!record.is_object())
            continue;
        // Crests stop at zero, and the result goes back as text.
        if (crestsSpent_ != 0)
            record["escudos"] =
                std::to_string(std::max(0LL, member(record, "escudos") - crestsSpent_));
        // The same amount is written twice, plain and with dots, so that the two fields agree.
        if (moneyDelta_ != 0) {
            const long long money = member(record, "presupuesto_actual_usuario") + moneyDelta_;
            record["presupuesto_actual_usuario"] = std::to_string(money);
            record["presupuesto"] = grouped(money);
        }
        if (members_ != 0)
            record["socios"] = std::to_string(member(record, "socios") + members_);
        if (places_ != 0)
            record["max_jug_plantilla"] =
                std::to_string(member(record, "max_jug_plantilla") + places_);
        if (energyFull_) {
            record["energia"] = record.value("energia_maxima", Json("10"));
            record["countdown_energia"] = "0";
            record["countdown_energia_fake"] = "00:00";
        }
    }
}

} // namespace zarvo::server
