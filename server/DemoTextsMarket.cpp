/*
 * Fills a JSON value with the fixed wording of the transfer market, in Spanish or in English. One
 * flag picks the language: the Spanish half adds its three groups and returns, otherwise the
 * English half adds the same groups with the same keys. The groups are "comun", "mercado" and
 * "zuk_mercado", and the actual storing is left to addTexts. Nothing is kept between calls, so the
 * result depends only on the flag and on the value handed in.
 */
#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the transfer market: search, negotiation, offers and their detail.
void addMarketTexts(Json& texts, bool spanish) {
    // The two halves mirror each other key by key. A key added, renamed or removed in one has to
    // be changed in the other as well, or one language lacks a text that the other has.
    if (spanish) {
        // These words go into the group "comun", which the player shop and the results texts also
        // add to. Their keys there are different ones, and a new key should stay distinct from
        // them too.
        addTexts(texts, "comun",
                 {{"negociar", "Negociar"},
                  {"sueldo", "Sueldo"},
                  {"clausula", "Cláusula"},
                  {"rechazar", "Rechazar"}});
        // Accented letters and "¿" stand directly in the literals, so the source has to stay
        // UTF-8: the JSON writer rejects other encodings. Some keys share one wording, such as
        // "oferta" and "tit_ofertas", and still need an entry each because a text is found by its
        // key.
        addTexts(texts, "mercado",
                 {// The search and the agent.
                  {"representante", "Representante"},
                  {"fuer_pais", "Fuera del país"},
                  {"otros_jug", "Otros mánagers"},
                  {"ver_ofertas", "Ver ofertas"},
                  {"negociacion_por", "Negociación por"},
                  {"mi_cliente", "Mi cliente pide por su traspaso"},
                  {"solicita", "y un sueldo por jornada de"},
                  {"fichar", "Fichar"},
                  {"enhorabuena_i", "Enhorabuena"},
                  {"ha_fichado", "ha fichado por tu club"},
                  {"traspaso_definitivo", "El traspaso es definitivo."},
                  {"tu_oferta", "Tu oferta"},
                  // The talks with the owners.
                  {"nego_otros", "Negociar"},
                  {"plantilla_de", "Plantilla de"},
                  {"ptos_partido", "Jornada"},
                  {"ptos_totales", "Total"},
                  {"contrato", "Contrato"},
                  {"actual", "Ahora"},
                  {"propuesta", "Tu propuesta"},
                  {"realizar_oferta", "Ofertar"},
                  {"pagar_clausula", "Pagar cláusula"},
                  {"comenta", "Escribe aquí un comentario para el otro mánager"},
                  {"tope_oferta", "No puedes ofrecer más que la cláusula del jugador."},
                  // The offers and their detail.
                  {"ofer_realiza", "Ofertas hechas"},
                  {"ofer_recibidas", "Ofertas recibidas"},
                  {"filtro_actualizadas", "Actualizadas"},
                  {"filtro_pendientes", "Pendientes"},
                  {"filtro_rechazadas", "Rechazadas"},
                  {"filtro_todas", "Todas"},
                  {"jugador", "Jugador"},
                  {"oferta", "Oferta"},
                  {"fecha", "Fecha"},
                  {"tit_ofertas", "Oferta"},
                  {"seg_neg", "Seguir negociando"},
                  {"clausula_actual", "Cláusula actual"},
                  {"jug_tramite", "Jugador en negociación"},
                  {"usu_rec_ofer", "Mánager"},
                  {"tu_ofer_club", "Tu oferta al club"},
                  {"tu_ofer_jug", "Tu sueldo al jugador"},
                  {"usu_ofer_rec", "Te ofrece"},
                  {"ofer_club", "Oferta al club"},
                  {"ofer_jug", "Sueldo al jugador"},
                  {"eliminar_oferta", "¿Retirar tu oferta por "},
                  {"aceptar_oferta", "¿Aceptar la oferta por "},
                  {"rechazar_oferta", "¿Rechazar la oferta por "}});
        // The tips are long literals split over two source lines, which the compiler joins without
        // adding anything. The blank at the end of the first piece is therefore needed: without it
        // "los jugadores" would become "losjugadores".
        addTexts(texts, "zuk_mercado",
                 {{"zuk_tit_mercado", "Consejos"},
                  {"zuk_con_mercado_1", "Con el interruptor de representantes verás solo los "
                                        "jugadores que su agente vende: se fichan al momento."},
                  {"zuk_con_mercado_2", "Los demás jugadores son de otros mánagers: negocia con "
                                        "ellos el sueldo y el traspaso, o paga su cláusula."}});
        // Without this return the English half would run on the same groups after the Spanish one.
        return;
    }
    // From here on the keys stay Spanish and only the values are English. The keys are identifiers
    // shared by both languages and are not to be translated.
    addTexts(texts, "comun",
             {{"negociar", "Negotiate"},
              {"sueldo", "Wage"},
              {"clausula", "Clause"},
              {"rechazar", "Reject"}});
    // The last three texts end in a blank and break off in mid-sentence, so that a name can be put
    // straight after them, as in "Accept the offer for " and then the player. Trimming the blank
    // would glue the two together. "mi_cliente" and "solicita" likewise read as two halves of one
    // sentence.
    addTexts(texts, "mercado",
             {// The search and the agent.
              {"representante", "Agent"},
              {"fuer_pais", "Abroad"},
              {"otros_jug", "Other managers"},
              {"ver_ofertas", "See offers"},
              {"negociacion_por", "Talks about"},
              {"mi_cliente", "My client asks for his transfer"},
              {"solicita", "and a wage per match-day of"},
              {"fichar", "Sign"},
              {"enhorabuena_i", "Congratulations"},
              {"ha_fichado", "has joined your club"},
              {"traspaso_definitivo", "The transfer is final."},
              {"tu_oferta", "Your offer"},
              // The talks with the owners.
              {"nego_otros", "Negotiate"},
              {"plantilla_de", "Squad of"},
              {"ptos_partido", "Match-day"},
              {"ptos_totales", "Total"},
              {"contrato", "Contract"},
              {"actual", "Now"},
              {"propuesta", "Your proposal"},
              {"realizar_oferta", "Make offer"},
              {"pagar_clausula", "Pay clause"},
              {"comenta", "Write a comment for the other manager here"},
              {"tope_oferta", "You cannot offer more than the player's clause."},
              // The offers and their detail.
              {"ofer_realiza", "Offers made"},
              {"ofer_recibidas", "Offers received"},
              {"filtro_actualizadas", "Updated"},
              {"filtro_pendientes", "Pending"},
              {"filtro_rechazadas", "Rejected"},
              {"filtro_todas", "All"},
              {"jugador", "Player"},
              {"oferta", "Offer"},
              {"fecha", "Date"},
              {"tit_ofertas", "Offer"},
              {"seg_neg", "Keep negotiating"},
              {"clausula_actual", "Current clause"},
              {"jug_tramite", "Player in talks"},
              {"usu_rec_ofer", "Manager"},
              {"tu_ofer_club", "Your offer to the club"},
              {"tu_ofer_jug", "Your wage to the player"},
              {"usu_ofer_rec", "Offered by"},
              {"ofer_club", "Offer to the club"},
              {"ofer_jug", "Wage to the player"},
              {"eliminar_oferta", "Withdraw your offer for "},
              {"aceptar_oferta", "Accept the offer for "},
              {"rechazar_oferta", "Reject the offer for "}});
    // The tips are numbered in their keys, 1 and 2 here. The player shop adds number 3 to this
    // same group, so a further tip for the market cannot take that number.
    addTexts(texts, "zuk_mercado",
             {{"zuk_tit_mercado", "Tips"},
              {"zuk_con_mercado_1", "With the agents switch you see only the players their agent "
                                    "sells: they sign at once."},
              {"zuk_con_mercado_2", "The others belong to other managers: agree the wage and the "
                                    "fee with them, or pay the clause."}});
}

} // namespace zarvo::server
