/*
 * Builds the demo server's table of interface texts for one language: a JSON object of sections,
 * each mapping keys to strings. demoTexts picks the Spanish or the English base table, then passes
 * it through a fixed list of further functions. Inside a base table a section is assigned once or
 * begun by update, and later updates extend it; a key written twice keeps its last text. An
 * assignment must therefore stay ahead of the updates to its section, which it would otherwise
 * wipe out. Both base tables hold the same sections and keys, so a new text belongs in both.
 */
#include "server/DemoTexts.h"

namespace zarvo::server {

namespace {

// Turns a list of key and text pairs into one JSON object. A key given twice in the same list
// keeps the later text. Keys are taken whole, so one with a dot in it, such as "ult._jornada",
// stays a flat key and is not a path.
Json section(Section texts) {
    // Starting from an object rather than null makes an empty list give {}, which can be stored as
    // a section or passed to update, which merges objects only.
    Json s = Json::object();
    for (const auto& [key, text] : texts)
        s[key] = text;
    return s;
}

// Gives the Spanish base table. It is written screen by screen, so a section such as "comun" is
// filled from many places. To find the text a key ends up with, look for its last write in this
// function and then in the functions that demoTexts runs afterwards.
Json spanish() {
    Json t = Json::object();
    // A plain assignment replaces the whole section, which works here because "comun" has no texts
    // yet. The later blocks go through update, and none of them in this function names one of
    // these seven keys again.
    t["comun"] = section({{"btn_aceptar", "Aceptar"},
                          {"btn_cancelar", "Cancelar"},
                          {"btn_atras", "Atrás"},
                          {"seguro_logout", "¿Seguro que quieres salir?"},
                          {"seguro_baja", "¿Seguro que quieres darte de baja? Perderás tu club."},
                          {"ptos", "ptos"},
                          {"error_conexion", "No se ha podido conectar con el servidor."}});
    // "presupuesto", "socios" and "escudos" are also keys of "comun" further down. Each section
    // has its own copy, so a change of wording has to be made in both places for them to stay
    // alike.
    t["cabecera_iphone"] = section({{"presupuesto", "Presupuesto"},
                                    {"experiencia", "Experiencia"},
                                    {"socios", "Socios"},
                                    {"escudos", "Escudos"},
                                    {"energia", "Energía"},
                                    {"energia_recarga", "Recarga en"},
                                    {"ver_ali", "Ver alineación"},
                                    {"realizar_ali", "Haz tu alineación"},
                                    {"realizar_convo", "Haz tu convocatoria"}});
    // "%@" marks the place of the level and is passed on unreplaced. "des_user_level_up", added to
    // this section later, uses "$$$" instead, so the two texts can't trade marks unless the code
    // that fills them changes too.
    t["publicaciones"] = section({{"subida_nivel", "¡Has subido de nivel!"},
                                  {"nivel", "Nivel"},
                                  {"publicar", "Publicar"},
                                  {"txt_subida_nivel", "Mi club ya es de nivel %@."}});
    // "mensajes" and "mi_cuenta" are labels here, while t["mensajes"] and t["mi_cuenta"] below are
    // sections of their own. The same name at the two levels is no clash, but the level has to be
    // right when a text is added.
    t["portada"] = section({{"plantilla", "Plantilla"},
                            {"alineacion", "Alineación"},
                            {"mercado", "Mercado"},
                            {"partidos", "Partidos"},
                            {"mensajes", "Mensajes"},
                            {"mi_cuenta", "Mi cuenta"}});
    // ---- Home desk ----
    t["comun"].update(
        section({{"equipo", "Equipo"},
                 {"cab_club", "Club"},
                 {"cab_fichajes", "Fichajes"},
                 {"mensajes", "Mensajes"},
                 {"cab_tienda", "Tienda"},
                 {"cab_trabajos", "Trabajos"},
                 {"cab_instalaciones", "Instalaciones"},
                 {"cab_cuenta", "Mi cuenta"},
                 {"bases_premios", "Bases y premios"},
                 {"cerrar_ses", "Cerrar sesión"},
                 {"borrar_part", "Borrar partida"},
                 {"mantenimiento", "Estamos mejorando el juego. Vuelve en un rato."},
                 {"version_obsoleta", "Esta versión ya no se puede usar. Descarga la nueva."}}));
    // "nivel" is in "publicaciones" as well, with the same word. Neither copy follows the other.
    t["cabecera_iphone"].update(
        section({{"nivel", "Nivel"}, {"res_ult_jornada", "Última jornada"}}));
    // "jug_partido" has the same text as "partidos" in this section. Both need a value, as a
    // lookup of one does not fall back to the other.
    t["portada"].update(section({{"jug_partido", "Partidos"}}));
    // Tip sections share a scheme: "zuk_" and a screen name for the section, "zuk_tit_" and that
    // name for the heading, "zuk_con_" with the name and a number from 1 for the tips. A further
    // tip here would take _4, so that the numbers run on without a gap.
    t["zuk_portada"] = section(
        {{"zuk_tit_portada", "Consejos"},
         {"zuk_con_portada_1", "Haz tu convocatoria antes de cada jornada: sin ella tu equipo no "
                               "suma puntos."},
         {"zuk_con_portada_2",
          "La energía se recarga sola con el tiempo. Cada reto gasta energía."},
         {"zuk_con_portada_3",
          "Recoge lo que ganan tus instalaciones a menudo para no perderlo."}});
    // "titulo" is a key of "alta" and "asocia_cuenta" too, with other words in each, so it says
    // nothing without its section.
    t["continuar_partida"] = section({{"titulo", "Continuar partida"},
                                      {"btn_continuar", "Continuar"},
                                      {"txt_continuar", "Ya tienes un club en este dispositivo."}});
    // Only part of this section is set here. "usuario" and "desc_alta" are merged in further down,
    // so this assignment has to run before that update.
    t["alta"] = section({{"titulo", "Nuevo club"},
                         {"nombre_equipo", "Nombre del club"},
                         {"btn_alta", "Crear club"},
                         {"error_nombre", "Escribe un nombre para tu club."}});
    // Like "continuar_partida", this section gets no more texts in this function, so these three
    // keys are all that the base table has for it.
    t["asocia_cuenta"] =
        section({{"titulo", "Asociar cuenta"},
                 {"txt_asocia", "Asocia tu club a tu cuenta social para no perderlo."},
                 {"btn_asocia", "Asociar"}});
    // ---- Inbox, message and account ----
    t["comun"].update(section({{"atras", "Atrás"},
                               {"tit_todos", "Todos"},
                               {"cab_sistema", "Sistema"},
                               {"finanzas", "Finanzas"},
                               {"cab_partidos", "Partidos"},
                               {"btn_eliminar", "Eliminar"}}));
    // Only the captions particular to a message are here. The words for going back and deleting
    // are in "comun", in the update just above, where other screens can share them.
    t["mensajes"] =
        section({{"remitente", "Remitente"}, {"fecha", "Fecha"}, {"ver_reto", "Ver reto"}});
    // "es" and "en" hold the languages' names, keyed by language code; "es" is also the code that
    // demoTexts compares with. A third language would need its name here and in the English table.
    t["mi_cuenta"] = section({{"mi_cuenta_id", "Id. de usuario"},
                              {"entrenado", "Entrenador"},
                              {"idioma_juego", "Idioma del juego"},
                              {"cambiar", "Cambiar"},
                              {"logout_cuenta", "Salir de esta cuenta"},
                              {"borrar_cuenta", "Borrar tu club"},
                              {"idioma_ko", "Elige un idioma de la lista."},
                              {"es", "Español"},
                              {"en", "Inglés"}});
    // ---- Login, new-version notices, level-up notice ----
    t["comun"].update(
        section({{"atras", "Atrás"},
                 {"new_pre", "¡Novedad!"},
                 {"new_tit", "Ya está aquí la nueva versión"},
                 {"new_txt", "Esta versión del juego ya no admite nuevos clubes. Descarga la nueva "
                             "versión gratis en la tienda y sigue jugando."},
                 {"new_bt", "Descargar"},
                 {"MSG_FB_nivel_titulo", "¡Has subido de nivel!"},
                 {"MSG_FB_nivel", "Ya eres nivel"},
                 {"publish_muro", "Publicar en el muro"}}));
    // The wording "Nuevo club" exists twice, here and as the "titulo" of "alta", so renaming it
    // means two edits.
    t["portada"].update(section({{"btn_nuevo", "Nuevo club"}}));
    // Adds two keys to the four assigned above and leaves those as they were, which makes six.
    t["alta"].update(
        section({{"usuario", "Usuario"},
                 {"desc_alta", "Elige el nombre de tu entrenador para empezar a jugar."}}));
    // "$$$" stands where the level goes and is left in the text. "has_desbloqueado" and
    // "has_obtenido" have no object and no full stop: they are openings for something to follow,
    // so a new wording has to end in a way that still allows it.
    t["publicaciones"].update(section({{"has_desbloqueado", "Has desbloqueado"},
                                       {"has_obtenido", "Has obtenido"},
                                       {"tit_user_level_up", "¡Mi club sube de nivel!"},
                                       {"des_user_level_up", "Mi club ya es de nivel $$$."}}));
    // ---- Season squad and player card ----
    // ("fisico" and "confianza" come with the second desk's texts.)
    t["comun"].update(
        section({{"ataque", "Ataque"}, {"defensa", "Defensa"}, {"actualizado", "Actualizado"}}));
    // No earlier line makes "plantilla", so operator[] inserts a null, which update turns into an
    // object before merging. "se_ira" and "se_ira_2" are the two halves of one sentence with room
    // for a name between them, so a change to one has to suit the other. "segu_vend" is open as
    // well: it has neither the player's name nor the closing question mark.
    t["plantilla"].update(
        section({{"titulo_pantalla", "Plantilla"},
                 {"gk", "POR"},
                 {"df", "DEF"},
                 {"me", "MED"},
                 {"fw", "DEL"},
                 {"se_ira", "Se irá al"},
                 {"se_ira_2", "al final de la temporada."},
                 {"has_fichado", "¡Fichado! Jugará contigo la próxima jornada."},
                 {"estado_fisico", "Estado físico"},
                 {"puntos_jornada", "Puntos jornada"},
                 {"puntos_totales", "Puntos totales"},
                 {"ent_fisico", "Entrenamiento físico"},
                 {"requiere", "Requiere energía"},
                 {"vender", "Despedir jugador"},
                 {"segu_vend", "¿Seguro que quieres despedir a"},
                 {"estas_cansado", "¡Estás cansado!"},
                 {"no_suficiente_energia", "No tienes energía suficiente para entrenar."},
                 {"recarga_ahora", "¿Recargas ahora tu energía?"}}));
    // ----
    // ---- Training and psychologist screen ----
    t["plantilla"].update(section({{"entr_fisi", "Entrenar"}, {"trata_psico", "Psicólogo"}}));
    // Two tips here and not three, so the count differs between tip sections. "ent_fisico" is the
    // screen's name inside these keys and also a label in "plantilla", with a text of its own.
    t["zuk_ent_fisico"] = section(
        {{"zuk_tit_ent_fisico", "Consejos"},
         {"zuk_con_ent_fisico_1", "Cada sesión deja al jugador al 100 % y gasta tu energía."},
         {"zuk_con_ent_fisico_2",
          "Un jugador cansado o sin confianza rinde menos: trátalo antes de la jornada."}});
    // ----
    // ---- Second desk and the screens the desks open ----
    t["comun"].update(section({{"cab_plantilla", "Plantilla"},
                               {"cab_ficha", "Ficha del equipo"},
                               {"cab_alineacion", "Alineación"},
                               {"fisico", "Físico"},
                               {"confianza", "Confianza"},
                               {"menu_calendario", "Calendario"},
                               {"ult._jornada", "Última jornada"},
                               {"tabla_pts", "Tabla de puntos"},
                               {"fichar", "Fichar"},
                               {"ofertas_rea", "Ofertas hechas"},
                               {"ofertas_rec", "Ofertas recibidas"},
                               {"cab_banco", "Banco"},
                               {"entradas", "Entradas"},
                               {"socios", "Socios"},
                               {"cab_ranking", "Ranking"},
                               {"premios", "Premios"},
                               {"atras", "Atrás"},
                               {"proximamente", "Próximamente"},
                               {"tabla", "Tabla de puntuaciones"},
                               {"est_fisico", "Estado físico"},
                               {"entre", "entre"},
                               {"tit_actua", "Actuación en el campo"},
                               {"nodest", "No destaca: 0 ptos"},
                               {"dest", "Destaca: 2 ptos"},
                               {"muydest", "Muy destacado: 4 ptos"},
                               {"tit_jugar", "Por jugar"},
                               {"jugar", "Jugar: 1 pto"},
                               {"jugar_titular", "Jugar de titular: 2 ptos"},
                               {"nojugar", "No jugar: 0 ptos"},
                               {"ganar", "Ganar el partido: 2 ptos"},
                               {"perder", "Perder el partido: -1 pto"},
                               {"tit_goles", "Por gol marcado"},
                               {"tit_portero", "Portero"},
                               {"tit_defensa", "Defensa"},
                               {"tit_medio", "Medio"},
                               {"tit_delantero", "Delantero"},
                               {"tit_propia", "En propia puerta: -2 ptos"},
                               {"tit_goles2", "Por no encajar goles"},
                               {"tit_goles3", "Por goles encajados"},
                               {"encaja1", "1 gol: 0 ptos"},
                               {"encaja2", "2 goles: -1 pto"},
                               {"encaja3", "3 goles: -2 ptos"},
                               {"encaja4", "4 o más: -3 ptos"},
                               {"sucesiva", "Y así sucesivamente"},
                               {"encajadef", "2 goles: -1 pto"},
                               {"encajadef2", "4 o más: -2 ptos"},
                               {"tit_penal", "Penaltis"},
                               {"tit_lanzador", "Lanzador"},
                               {"parado", "Parado: 3 ptos"},
                               {"fuera", "Fuera: -1 pto"},
                               {"gol", "Gol: 1 pto"},
                               {"fallado", "Fallado: -2 ptos"},
                               {"tit_expul", "Expulsión: -3 ptos"}}));
    // ---- end of the second desk
    // ---- Call-up view and editor ----
    t["convocatoria"] = section({{"titulo_pantalla", "Convocatoria"},
                                 {"modificar_convocatoria", "Cambiar convocatoria"},
                                 {"aceptar_convocatoria", "Convocar"}});
    // ---- end of the call-up
    // ---- Line-up view and bench order ----
    t["alineacion"].update(
        section({{"titulo_pantalla", "Alineación"},
                 {"modificar_alineacion", "Cambiar alineación"},
                 {"sig_paso", "Siguiente"},
                 {"selec_orden_banquillo",
                  "Arrastra a los suplentes: los seis primeros van al banquillo."}}));
    // Also begun by update from null, where the other tip sections are assigned. The result is the
    // same as long as nothing has filled the section before; if something had, update would keep
    // those texts.
    t["zuk_ajuste_alineacion"].update(
        section({{"zuk_tit_ajuste_alineacion", "Consejos"},
                 {"zuk_con_ajuste_alineacion_1",
                  "Elige once titulares que encajen en una de las siete formaciones."},
                 {"zuk_con_ajuste_alineacion_2",
                  "Ordena el banquillo: el primer suplente es el primero en salir."}}));
    // ---- end of the line-up view and bench order
    // ---- Starting-eleven editor ----
    t["alineacion"].update(section({{"selec_11titular", "Elige tus 11 titulares"}}));
    // ---- end of the starting-eleven editor
    // ---- Player search of first-squad building ----
    t["comun"].update(section({{"presupuesto", "Presupuesto"},
                               {"junta_directiva", "Junta directiva"},
                               {"mas_millones", "Más millones"},
                               {"posicion", "Posición"},
                               {"coste", "Coste"},
                               {"jornada", "jornada"}}));
    // Begun here and extended by a second update below. The two blocks have no key in common, so
    // their order does not change the result. "$$$" in "agregar_a" marks the place of the player's
    // name.
    t["plantilla_conf"].update(section({{"precio", "Precio"},
                                        {"sueldo_i", "Sueldo"},
                                        {"cualquiera", "Cualquiera"},
                                        {"mostrar_bloqueados", "Mostrar jugadores bloqueados"},
                                        {"agregar_a", "¿Fichar a $$$ para tu plantilla?"}}));
    // ---- end of the player search
    // ---- First-squad building ----
    t["plantilla_conf"].update(
        section({{"buscar_jug", "Buscar jugador"},
                 {"siguiente_paso", "Confirmar"},
                 {"no_jugadores1", "Aún no tienes jugadores. Búscalos o deja que el asistente "
                                   "forme tu plantilla."},
                 {"eliminar_i", "¿Quitar a $$$ de tu plantilla?"},
                 {"presu_max_i", "Presupuesto (millones)"},
                 {"num_juga_i", "Número de jugadores"},
                 {"mante_juga", "Mantener los jugadores que ya tengo"}}));
    // The limits quoted in the first tip, 15 to 17 players and at least two goalkeepers, are words
    // only. Nothing in this function ties them to a rule, so a change of the limits has to be
    // carried over here and into the English tip.
    t["zuk_plantilla_conf"] = section(
        {{"zuk_tit_plantilla_conf", "Consejos"},
         {"zuk_con_plantilla_conf_1",
          "Ficha entre 15 y 17 jugadores con tu presupuesto: al menos dos porteros."},
         {"zuk_con_plantilla_conf_2",
          "¿Prisa? El asistente forma la plantilla por ti; luego puedes cambiar a quien quieras."},
         {"zuk_con_plantilla_conf_3",
          "Cuando la tengas, confírmala: después ya no se puede volver a empezar."}});
    // "btn_eliminar" is written for the second time: "Quitar" replaces the "Eliminar" of the inbox
    // block because this update runs later. With the two blocks the other way round the table
    // would end up with "Eliminar". "escudos" and "m_euro" are new to "comun" and replace nothing.
    t["comun"].update(section({{"btn_eliminar", "Quitar"},
                               {"escudos", "Escudos"},
                               {"m_euro", "m. €"}}));
    // Third write to "publicaciones". The eight keys from the two earlier blocks stay, since none
    // of them is named here.
    t["publicaciones"].update(section({{"tit_publicar_plantilla", "Mi plantilla está lista"}}));
    // "portada" ends the base table with nine keys: six from its assignment, then "jug_partido",
    // "btn_nuevo" and this one.
    t["portada"].update(section({{"confeccionar_plantilla", "Confecciona tu plantilla"}}));
    // ---- end of first-squad building
    return t;
}

// Gives the English base table, block for block in the order of the Spanish one. The keys stay
// Spanish, since they are identifiers, and only the texts are translated. Nothing falls back from
// one table to the other: a key left out here would be absent in English, whatever the Spanish
// table has.
Json english() {
    Json t = Json::object();
    // "ptos" holds the bare unit, "pts". The scoring rows of the second desk spell the unit out
    // inside their own texts, as in "Starting: 2 pts", so changing it here does not change them.
    t["comun"] = section({{"btn_aceptar", "Accept"},
                          {"btn_cancelar", "Cancel"},
                          {"btn_atras", "Back"},
                          {"seguro_logout", "Do you really want to log out?"},
                          {"seguro_baja", "Do you really want to leave? You will lose your club."},
                          {"ptos", "pts"},
                          {"error_conexion", "Could not reach the server."}});
    // "Budget", "Members" and "Crests" come again in "comun" below, as separate copies, just as in
    // the Spanish table.
    t["cabecera_iphone"] = section({{"presupuesto", "Budget"},
                                    {"experiencia", "Experience"},
                                    {"socios", "Members"},
                                    {"escudos", "Crests"},
                                    {"energia", "Energy"},
                                    {"energia_recarga", "Refill in"},
                                    {"ver_ali", "See line-up"},
                                    {"realizar_ali", "Set your line-up"},
                                    {"realizar_convo", "Pick your squad"}});
    // A translation may move "%@" within the sentence but has to keep it, character for character;
    // without it the text has no place for the level.
    t["publicaciones"] = section({{"subida_nivel", "Level up!"},
                                  {"nivel", "Level"},
                                  {"publicar", "Publish"},
                                  {"txt_subida_nivel", "My club reached level %@."}});
    // The six keys match the Spanish six, and the other three follow through update at the same
    // points as there.
    t["portada"] = section({{"plantilla", "Squad"},
                            {"alineacion", "Line-up"},
                            {"mercado", "Market"},
                            {"partidos", "Matches"},
                            {"mensajes", "Messages"},
                            {"mi_cuenta", "My account"}});
    // ---- Home desk ----
    t["comun"].update(
        section({{"equipo", "Team"},
                 {"cab_club", "Club"},
                 {"cab_fichajes", "Transfers"},
                 {"mensajes", "Messages"},
                 {"cab_tienda", "Shop"},
                 {"cab_trabajos", "Jobs"},
                 {"cab_instalaciones", "Facilities"},
                 {"cab_cuenta", "My account"},
                 {"bases_premios", "Rules & prizes"},
                 {"cerrar_ses", "Log out"},
                 {"borrar_part", "Delete game"},
                 {"mantenimiento", "We are improving the game. Come back soon."},
                 {"version_obsoleta", "This version can no longer be used. Get the new one."}}));
    // "Last match-day" is also the text of "ult._jornada" in "comun". The key names differ as well
    // as the sections, so a search for one won't turn up the other.
    t["cabecera_iphone"].update(
        section({{"nivel", "Level"}, {"res_ult_jornada", "Last match-day"}}));
    // After the inbox block "Matches" stands under three keys: "partidos" and this one in
    // "portada", and "cab_partidos" in "comun".
    t["portada"].update(section({{"jug_partido", "Matches"}}));
    // Tips are paired with the Spanish ones by number, so tip 2 is about energy in both languages
    // and a translation must not reorder them. The first tip is two literals that the compiler
    // joins, which is why the first of them ends in a space.
    t["zuk_portada"] = section(
        {{"zuk_tit_portada", "Tips"},
         {"zuk_con_portada_1",
          "Pick your squad before every match-day: without it your team scores "
          "no points."},
         {"zuk_con_portada_2", "Energy refills by itself over time. Every challenge uses energy."},
         {"zuk_con_portada_3", "Collect your facilities' takings often so that nothing is lost."}});
    t["continuar_partida"] =
        section({{"titulo", "Continue game"},
                 {"btn_continuar", "Continue"},
                 {"txt_continuar", "You already have a club on this device."}});
    // "error_nombre" speaks of the club's name, while "desc_alta", merged in later, speaks of the
    // coach's. The section serves both, so the wording has to keep the two names apart.
    t["alta"] = section({{"titulo", "New club"},
                         {"nombre_equipo", "Club name"},
                         {"btn_alta", "Create club"},
                         {"error_nombre", "Type a name for your club."}});
    t["asocia_cuenta"] =
        section({{"titulo", "Link account"},
                 {"txt_asocia", "Link your club to your social account to keep it safe."},
                 {"btn_asocia", "Link"}});
    // ---- Inbox, message and account ----
    t["comun"].update(section({{"atras", "Back"},
                               {"tit_todos", "All"},
                               {"cab_sistema", "System"},
                               {"finanzas", "Finances"},
                               {"cab_partidos", "Matches"},
                               {"btn_eliminar", "Delete"}}));
    t["mensajes"] = section({{"remitente", "From"}, {"fecha", "Date"}, {"ver_reto", "See match"}});
    // The languages' names are translated too: "es" is "Spanish" here and "Español" in the other
    // table. A list built from one table thus reads in a single language, not with each name in
    // its own.
    t["mi_cuenta"] = section({{"mi_cuenta_id", "User id"},
                              {"entrenado", "Coach"},
                              {"idioma_juego", "Game language"},
                              {"cambiar", "Change"},
                              {"logout_cuenta", "Leave this account"},
                              {"borrar_cuenta", "Delete your club"},
                              {"idioma_ko", "Choose a language from the list."},
                              {"es", "Spanish"},
                              {"en", "English"}});
    // ---- Login, new-version notices, level-up notice ----
    t["comun"].update(section(
        {{"atras", "Back"},
         {"new_pre", "News!"},
         {"new_tit", "The new version is here"},
         {"new_txt", "This version of the game takes no new clubs. Download the new version "
                     "for free from the store and keep playing."},
         {"new_bt", "Download"},
         {"MSG_FB_nivel_titulo", "Level up!"},
         {"MSG_FB_nivel", "You are now level"},
         {"publish_muro", "Post on the wall"}}));
    t["portada"].update(section({{"btn_nuevo", "New club"}}));
    t["alta"].update(section(
        {{"usuario", "User"}, {"desc_alta", "Choose your coach's name to start playing."}}));
    // "des_user_level_up" and the earlier "txt_subida_nivel" are the same sentence in English
    // apart from their marks, "$$$" and "%@". They look like duplicates, but one can't stand in
    // for the other.
    t["publicaciones"].update(section({{"has_desbloqueado", "You unlocked"},
                                       {"has_obtenido", "You won"},
                                       {"tit_user_level_up", "My club levels up!"},
                                       {"des_user_level_up", "My club reached level $$$."}}));
    // ---- Season squad and player card ----
    // ("fisico" and "confianza" come with the second desk's texts.)
    t["comun"].update(
        section({{"ataque", "Attack"}, {"defensa", "Defence"}, {"actualizado", "Updated"}}));
    // The open phrases fix a word order: "Leaving for", a name, then "at the end of the season.";
    // and "Do you really want to dismiss", then a name. A wording that needs the name first would
    // not fit these keys. As in Spanish, this update is what brings the section into being.
    t["plantilla"].update(
        section({{"titulo_pantalla", "Squad"},
                 {"gk", "GK"},
                 {"df", "DF"},
                 {"me", "MF"},
                 {"fw", "FW"},
                 {"se_ira", "Leaving for"},
                 {"se_ira_2", "at the end of the season."},
                 {"has_fichado", "Signed! He plays for you from the next match-day."},
                 {"estado_fisico", "Fitness"},
                 {"puntos_jornada", "Match-day points"},
                 {"puntos_totales", "Total points"},
                 {"ent_fisico", "Physical training"},
                 {"requiere", "Energy needed"},
                 {"vender", "Dismiss player"},
                 {"segu_vend", "Do you really want to dismiss"},
                 {"estas_cansado", "You are tired!"},
                 {"no_suficiente_energia", "You have not got enough energy to train."},
                 {"recarga_ahora", "Recharge your energy now?"}}));
    // ----
    // ---- Training and psychologist screen ----
    t["plantilla"].update(section({{"entr_fisi", "Training"}, {"trata_psico", "Psychologist"}}));
    // The training texts are spread over three sections: the two button labels are in "plantilla",
    // the tips are here, and the words for fitness and confidence come with the next block in
    // "comun".
    t["zuk_ent_fisico"] = section(
        {{"zuk_tit_ent_fisico", "Tips"},
         {"zuk_con_ent_fisico_1", "Each session brings the player to 100% and uses your energy."},
         {"zuk_con_ent_fisico_2",
          "A tired or unsure player does less: treat him before the match-day."}});
    // ----
    // ---- Second desk and the screens the desks open ----
    t["comun"].update(section({{"cab_plantilla", "Squad"},
                               {"cab_ficha", "Team card"},
                               {"cab_alineacion", "Line-up"},
                               {"fisico", "Fitness"},
                               {"confianza", "Confidence"},
                               {"menu_calendario", "Calendar"},
                               {"ult._jornada", "Last match-day"},
                               {"tabla_pts", "Scoring table"},
                               {"fichar", "Sign players"},
                               {"ofertas_rea", "Offers made"},
                               {"ofertas_rec", "Offers received"},
                               {"cab_banco", "Bank"},
                               {"entradas", "Tickets"},
                               {"socios", "Members"},
                               {"cab_ranking", "Rankings"},
                               {"premios", "Prizes"},
                               {"atras", "Back"},
                               {"proximamente", "Coming soon"},
                               {"tabla", "Scoring table"},
                               {"est_fisico", "Physical state"},
                               {"entre", "between"},
                               {"tit_actua", "Performance on the pitch"},
                               {"nodest", "Not outstanding: 0 pts"},
                               {"dest", "Outstanding: 2 pts"},
                               {"muydest", "Very outstanding: 4 pts"},
                               {"tit_jugar", "For playing"},
                               {"jugar", "Playing: 1 pt"},
                               {"jugar_titular", "Starting: 2 pts"},
                               {"nojugar", "Not playing: 0 pts"},
                               {"ganar", "Winning the match: 2 pts"},
                               {"perder", "Losing the match: -1 pt"},
                               {"tit_goles", "For a goal scored"},
                               {"tit_portero", "Goalkeeper"},
                               {"tit_defensa", "Defender"},
                               {"tit_medio", "Midfielder"},
                               {"tit_delantero", "Forward"},
                               {"tit_propia", "Own goal: -2 pts"},
                               {"tit_goles2", "For a clean sheet"},
                               {"tit_goles3", "For goals conceded"},
                               {"encaja1", "1 goal: 0 pts"},
                               {"encaja2", "2 goals: -1 pt"},
                               {"encaja3", "3 goals: -2 pts"},
                               {"encaja4", "4 or more: -3 pts"},
                               {"sucesiva", "And so on"},
                               {"encajadef", "2 goals: -1 pt"},
                               {"encajadef2", "4 or more: -2 pts"},
                               {"tit_penal", "Penalties"},
                               {"tit_lanzador", "Taker"},
                               {"parado", "Saved: 3 pts"},
                               {"fuera", "Off target: -1 pt"},
                               {"gol", "Goal: 1 pt"},
                               {"fallado", "Missed: -2 pts"},
                               {"tit_expul", "Sent off: -3 pts"}}));
    // ---- end of the second desk
    // ---- Call-up view and editor ----
    t["convocatoria"] = section({{"titulo_pantalla", "Call-up"},
                                 {"modificar_convocatoria", "Change the call-up"},
                                 {"aceptar_convocatoria", "Call up"}});
    // ---- end of the call-up
    // ---- Line-up view and bench order ----
    t["alineacion"].update(section(
        {{"titulo_pantalla", "Line-up"},
         {"modificar_alineacion", "Change line-up"},
         {"sig_paso", "Next"},
         {"selec_orden_banquillo", "Drag the substitutes: the first six sit on the bench."}}));
    // "alineacion", begun just above, gets one more key after this block. That is an update too,
    // so "titulo_pantalla" and its neighbours survive it.
    t["zuk_ajuste_alineacion"].update(
        section({{"zuk_tit_ajuste_alineacion", "Tips"},
                 {"zuk_con_ajuste_alineacion_1",
                  "Pick eleven starters that fit one of the seven formations."},
                 {"zuk_con_ajuste_alineacion_2",
                  "Order your bench: the first substitute is the first to come on."}}));
    // ---- end of the line-up view and bench order
    // ---- Starting-eleven editor ----
    t["alineacion"].update(section({{"selec_11titular", "Pick your starting 11"}}));
    // ---- end of the starting-eleven editor
    // ---- Player search of first-squad building ----
    t["comun"].update(section({{"presupuesto", "Budget"},
                               {"junta_directiva", "Board"},
                               {"mas_millones", "More millions"},
                               {"posicion", "Position"},
                               {"coste", "Cost"},
                               {"jornada", "match-day"}}));
    // The search takes its labels from two sections: "posicion" and "coste" are in "comun", while
    // "precio" and "sueldo_i" are here. "Price" and "Cost" are thus separate texts and can be
    // changed apart.
    t["plantilla_conf"].update(section({{"precio", "Price"},
                                        {"sueldo_i", "Wage"},
                                        {"cualquiera", "Any"},
                                        {"mostrar_bloqueados", "Show locked players"},
                                        {"agregar_a", "Sign $$$ for your squad?"}}));
    // ---- end of the player search
    // ---- First-squad building ----
    t["plantilla_conf"].update(
        section({{"buscar_jug", "Find players"},
                 {"siguiente_paso", "Confirm squad"},
                 {"no_jugadores1", "You have no players yet. Find them, or let the wizard "
                                   "build your squad."},
                 {"eliminar_i", "Remove $$$ from your squad?"},
                 {"presu_max_i", "Budget (millions)"},
                 {"num_juga_i", "Number of players"},
                 {"mante_juga", "Keep the players I have"}}));
    // The numbers have to agree with the Spanish tips, as each table carries its own copy of them.
    t["zuk_plantilla_conf"] =
        section({{"zuk_tit_plantilla_conf", "Tips"},
                 {"zuk_con_plantilla_conf_1",
                  "Sign 15 to 17 players within your budget, at least two of them goalkeepers."},
                 {"zuk_con_plantilla_conf_2",
                  "In a hurry? The wizard builds the squad for you; then change whoever you like."},
                 {"zuk_con_plantilla_conf_3",
                  "Once it is ready, confirm it: after that you cannot start again."}});
    // "Remove" takes the place of the inbox block's "Delete", at the same point as in Spanish, so
    // both tables end with the text of the same block. "m_euro" is alike in both languages; its
    // euro sign is written straight into the literal, so the source has to stay in UTF-8 for the
    // JSON text to be valid.
    t["comun"].update(section({{"btn_eliminar", "Remove"},
                               {"escudos", "Crests"},
                               {"m_euro", "m. €"}}));
    t["publicaciones"].update(section({{"tit_publicar_plantilla", "My squad is ready"}}));
    // A block added to one table belongs at the same place in the other, so that the last write to
    // a repeated key comes from the same block in both languages.
    t["portada"].update(section({{"confeccionar_plantilla", "Build your squad"}}));
    // ---- end of first-squad building
    return t;
}

} // namespace

// Merges pairs into one section of a table that may already have it. Keys named in pairs are
// overwritten, the others stay, and a missing section is made, so a caller need not know what was
// written before. texts itself has to be an object, or null, which becomes one.
void addTexts(Json& texts, const char* sectionName, Section pairs) {
    // For a missing name operator[] inserts a null and returns a reference to it, so filling s
    // fills the table itself. The reference stays good because nothing else is added to texts
    // before the function ends.
    Json& s = texts[sectionName];
    // Holds for the null just inserted and also for a section that has some other kind of value,
    // which is dropped. Without this step an empty pairs list would leave a new section null, and
    // indexing a string or a number by key would throw.
    if (!s.is_object()) {
        s = Json::object();
    }
    for (const auto& [key, text] : pairs) {
        // Adding {"btn_aceptar", "OK"} to the Spanish "comun" would turn "Aceptar" into "OK" and
        // leave "btn_cancelar" alone.
        s[key] = text;
    }
}

// Builds the table afresh on each call and returns it by value, so a caller may change its copy
// without affecting the next one.
Json demoTexts(const std::string& language) {
    // The match is exact: "ES", "es-ES", "fr" and an empty string all lead to English.
    const bool es = language == "es";
    Json t = es ? spanish() : english();
    // The functions run in the order listed, after the base table is complete, so a text that one
    // of them sets through addTexts replaces an earlier one under the same section and key. Moving
    // an entry can therefore change the result. All entries need the same signature, as auto* has
    // to deduce one pointer type for the whole list.
    for (auto* add : {&addBoardShopTexts, &addChallengesTexts, &addResultsTexts, &addMarketTexts,
                      &addPlayerShopTexts, &addFacilitiesTexts, &addClubOfficeTexts,
                      &addCrestStoreTexts}) {
        // Each function gets the flag and not the language name, so the choice made above, English
        // for anything but "es", reaches them all alike.
        add(t, es);
    }
    return t;
}

} // namespace zarvo::server
