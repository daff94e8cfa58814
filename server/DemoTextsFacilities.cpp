/*
 * Adds the wording for building, collecting from and selling facilities, and for doing jobs, in
 * Spanish or English. The flag picks a branch, and each addTexts call there has a counterpart with
 * the same keys in the other one. Three of the sections are shared with other areas: instalaciones
 * with the ticket prices, comun with the board shop and the challenges, publicaciones with the
 * board shop. Their keys differ, so the order in which the areas are added does not matter.
 */
#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the facilities with their items, and the jobs.
void addFacilitiesTexts(Json& texts, bool spanish) {
    if (spanish) {
        // The space that opens eur_en is part of the text: it lets the word be joined straight
        // onto what stands before it, and trimming it would run the two together. mas_insta ends
        // in a colon because the facilities to build first are meant to follow. bt_comprar also
        // exists in escudos, where it is a separate entry.
        addTexts(texts, "instalaciones",
                 {{"tit_instalaciones", "Instalaciones"},
                  {"toravel_i", "Toravel"},
                  {"ciudad_depor", "Ciudad dep."},
                  {"rest_mundo_i", "Mundo"},
                  {"btnConstruir", "Construir"},
                  {"btnMasInst", "Más terrenos"},
                  {"recibes", "Recibes"},
                  {"cada", "cada"},
                  {"precio_venta", "Precio de venta"},
                  {"bt_vender", "Vender"},
                  {"eur_en", " en"},
                  {"recoger", "Recoger"},
                  {"preg_vender", "¿Seguro que quieres vender esta instalación?"},
                  {"mas_insta", "Construye antes instalaciones:"},
                  {"bt_comprar", "Comprar"}});
        // The keys come in pairs for before and after a job: requiere and consigues announce its
        // needs and rewards, requerido and conseguido report it as done.
        addTexts(texts, "trabajos",
                 {{"requiere", "Requiere"},
                  {"consigues", "Consigues"},
                  {"requerido", "Trabajo realizado"},
                  {"conseguido", "¡Has conseguido!"}});
        // no_suficiente_energia is a whole sentence of its own, unlike the board shop's
        // no_suficiente in this section, which leaves open what is lacking.
        addTexts(texts, "comun",
                 {{"estas_cansado", "¡Estás cansado!"},
                  {"no_suficiente_energia", "No tienes energía suficiente."},
                  {"recarga_ahora", "¿Recargar ahora?"}});
        // Differs from the board shop's tit_comprar_equipamiento in this section by "compra"
        // against "comprar" as well as by the ending.
        addTexts(texts, "publicaciones", {{"tit_compra_instalacion", "Nueva instalación"}});
        // Tip keys are built from the section's name: zuk_tit_ plus the name for the title,
        // zuk_con_ plus the name and a number from 1 for each tip. A further tip here would end in
        // _3, in both languages.
        addTexts(texts, "zuk_instalaciones",
                 {{"zuk_tit_instalaciones", "Consejos"},
                  {"zuk_con_instalaciones_1",
                   "Cada instalación da dinero cada cierto tiempo: recógelo cuando esté listo."},
                  {"zuk_con_instalaciones_2",
                   "En un terreno libre puedes construir; más terrenos, en la junta."}});
        addTexts(texts, "zuk_trabajos",
                 {{"zuk_tit_trabajos", "Consejos"},
                  {"zuk_con_trabajos_1",
                   "Los trabajos cuestan energía y dan experiencia, dinero o socios."}});
        // Stops here so that a Spanish table does not also receive the English pairs.
        return;
    }
    // The opening space of eur_en is kept in English too, as " in", so the same joining works in
    // both languages.
    addTexts(texts, "instalaciones",
             {{"tit_instalaciones", "Facilities"},
              {"toravel_i", "Toravel"},
              {"ciudad_depor", "Sports city"},
              {"rest_mundo_i", "World"},
              {"btnConstruir", "Build"},
              {"btnMasInst", "More land"},
              {"recibes", "You get"},
              {"cada", "every"},
              {"precio_venta", "Sale price"},
              {"bt_vender", "Sell"},
              {"eur_en", " in"},
              {"recoger", "Collect"},
              {"preg_vender", "Do you really want to sell this facility?"},
              {"mas_insta", "Build these first:"},
              {"bt_comprar", "Buy"}});
    addTexts(texts, "trabajos",
             {{"requiere", "Needs"},
              {"consigues", "You get"},
              {"requerido", "Job done"},
              {"conseguido", "You got!"}});
    addTexts(texts, "comun",
             {{"estas_cansado", "You are tired!"},
              {"no_suficiente_energia", "You have not enough energy."},
              {"recarga_ahora", "Recharge now?"}});
    addTexts(texts, "publicaciones", {{"tit_compra_instalacion", "A new facility"}});
    addTexts(texts, "zuk_instalaciones",
             {{"zuk_tit_instalaciones", "Tips"},
              {"zuk_con_instalaciones_1",
               "Each facility yields money every so often: collect it when it is ready."},
              {"zuk_con_instalaciones_2",
               "Build on a free plot; more land is sold by the board."}});
    addTexts(texts, "zuk_trabajos",
             {{"zuk_tit_trabajos", "Tips"},
              {"zuk_con_trabajos_1", "Jobs cost energy and bring experience, money or members."}});
}

} // namespace zarvo::server
