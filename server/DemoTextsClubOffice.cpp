/*
 * Supplies the wording for the bank, the members, the ticket prices and the finances in the
 * language the flag asks for. One branch runs, and each of its addTexts calls fills one section
 * with the same keys as its twin in the other branch. The section instalaciones is shared with
 * addFacilitiesTexts; the two use different keys, so both sets can live side by side whichever is
 * added first.
 */
#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the bank, the members and friends, the ticket prices and the finances.
void addClubOfficeTexts(Json& texts, bool spanish) {
    if (spanish) {
        // The 10% is plain wording, not computed: by this text, a deposit of 1000 leaves 900 in
        // the bank and 100 as the charge. A change of rate has to reach both languages, and the
        // key comision_10 names the figure too.
        addTexts(texts, "banco",
                 {{"dinero_banco", "En el banco"},
                  {"dinero_disp", "Disponible"},
                  {"ing_dinero", "Ingresar dinero"},
                  {"comision_10", "El banco se queda un 10% de lo que ingresas."},
                  {"sacar_dinero", "Sacar dinero"},
                  {"sin_comision", "Sacar dinero no tiene comisión."},
                  {"cant", "Cantidad"},
                  {"ingres", "Ingresar"},
                  {"ret_dine", "Sacar"}});
        addTexts(texts, "socios",
                 {{"tit_socios", "Socios"},
                  {"socios_total", "Socios del club"},
                  {"socios_bt", "Captar socios"},
                  {"socios_fb", "Amigos que juegan"},
                  {"socios_otros", "Otros socios"}});
        // The ticket prices read the facilities' section.
        addTexts(texts, "instalaciones",
                 {{"tit_pantalla", "Entradas"},
                  {"precio_ent_prox", "Próxima jornada"},
                  {"gest_para", "Precios para"},
                  {"aforo_total", "Aforo"},
                  {"espectadores", "espectadores"}});
        // The title key here is titulo_pantalla, whereas instalaciones and directiva use
        // tit_pantalla; the spelling has to match the section being read.
        addTexts(texts, "finanzas",
                 {{"titulo_pantalla", "Finanzas"},
                  {"temp_compl", "Temporada completa"},
                  {"ingresos", "Ingresos"},
                  {"gastos", "Gastos"}});
        // Leaves before the English calls, which would write to these same four sections.
        return;
    }
    addTexts(texts, "banco",
             {{"dinero_banco", "In the bank"},
              {"dinero_disp", "Available"},
              {"ing_dinero", "Deposit money"},
              {"comision_10", "The bank keeps 10% of what you deposit."},
              {"sacar_dinero", "Withdraw money"},
              {"sin_comision", "Withdrawals are free of charge."},
              {"cant", "Amount"},
              {"ingres", "Deposit"},
              {"ret_dine", "Withdraw"}});
    addTexts(texts, "socios",
             {{"tit_socios", "Members"},
              {"socios_total", "Club members"},
              {"socios_bt", "Recruit members"},
              {"socios_fb", "Friends who play"},
              {"socios_otros", "Other members"}});
    // tit_pantalla holds the ticket screen's title, while the facilities' own title is
    // tit_instalaciones in this same section. Reusing one key for both would make the two screens
    // compete for it.
    addTexts(texts, "instalaciones",
             {{"tit_pantalla", "Tickets"},
              {"precio_ent_prox", "Next match-day"},
              {"gest_para", "Prices for"},
              {"aforo_total", "Capacity"},
              {"espectadores", "spectators"}});
    addTexts(texts, "finanzas",
             {{"titulo_pantalla", "Finances"},
              {"temp_compl", "Whole season"},
              {"ingresos", "Income"},
              {"gastos", "Expenses"}});
}

} // namespace zarvo::server
