/*
 * Tests opening and saving calculations through the file dialogs, from the question asked to the
 * record, the flags, the screens and the bytes on disk. Each test queues the dialog's answers
 * first, then calls abrir_fic or salvar_calculo, and reads the recorded questions: the first is
 * the file dialog, a second one is a warning. Failures must leave the record, the flags and
 * existing files as they were.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include "app/fichero_dialogos.h"
#include "app/gestor_pantallas.h"
#include "calculation/fichero_calculo.h"
#include "carpeta_programa.h"

namespace kolmatra::pruebas {
namespace {

// The program after start-up, with plain widgets in place of the two results screens, so that
// tests see which one opens without building the real ones.
class fichero_dialogos_test : public carpeta_programa {
 protected:
  void SetUp() override {
    // The base SetUp goes first: arrancar hands the folder and the dialogs it prepares to the
    // start-up code.
    carpeta_programa::SetUp();
    arrancar();
    for (const std::string_view nombre : {pantalla::resultados_e, pantalla::resultados_a})
      ctx.pantallas->registrar(nombre, [this, nombre](contexto&, QWidget* p) {
        auto* w = new QWidget(p);
        // The name is what tests compare later. It is converted with its length because a
        // string_view need not end in NUL.
        w->setObjectName(QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size())));
        return w;
      });
  }

  std::filesystem::path ficheros() const { return raiz / "ficheros"; }

  // A saved calculation of the given installation kind.
  calculo_bt ejemplo(const char* tipo_inst) {
    // Starts from a new record and sets a few fields of both kinds; the accented text makes a
    // round trip through the file sensitive to encoding.
    calculo_bt r = calculo_bt::nuevo();
    r.fijar_texto(campo::tipo_inst, tipo_inst);
    r.fijar_numero(campo::inst1, 7);
    r.fijar_texto(campo::cable, "RZ1-K (AS) Cañería");
    r.fijar_numero(campo::seccion_final, 95);
    return r;
  }

  std::filesystem::path guardar_ejemplo(const char* nombre, const calculo_bt& r) {
    const std::filesystem::path ruta = ficheros() / nombre;
    escribir_fichero_calculo(ruta, r);
    return ruta;
  }

  // Queues the answer of the next file dialog, so it must be called before the operation. An empty
  // queue fails the test.
  void elegir(const std::filesystem::path& ruta) { guion.ficheros.push_back(texto_utf8(ruta)); }
};

TEST_F(fichero_dialogos_test, abrir_pregunta_en_ficheros_con_sus_textos) {
  // An empty optional in the queue is the user cancelling.
  guion.ficheros.push_back(std::nullopt);
  abrir_fic(ctx);
  ASSERT_EQ(guion.preguntas.size(), 1u);
  const auto& p = guion.preguntas[0];
  EXPECT_EQ(p.clase, dialogos_guion::tipo::abrir);
  EXPECT_EQ(p.titulo, "Abrir Fichero:");
  EXPECT_EQ(p.boton, "Aceptar");
  EXPECT_EQ(p.carpeta, texto_utf8(ficheros()));
  EXPECT_EQ(p.filtro.extensiones, std::vector<std::string>{"qtz"});
  EXPECT_FALSE(ctx.calculo.abierto());
  EXPECT_FALSE(ctx.estado.existente);
}

TEST_F(fichero_dialogos_test, abrir_cierra_antes_todas_las_pantallas) {
  // QPointer becomes null when the widget is deleted, so the check below holds for a screen that
  // was destroyed as well as for a hidden one.
  QPointer<QWidget> abierta = ctx.pantallas->abrir(new QWidget);
  // The user cancels, and the open screens are closed all the same.
  guion.ficheros.push_back(std::nullopt);
  abrir_fic(ctx);
  EXPECT_FALSE(abierta && abierta->isVisible());
  EXPECT_TRUE(ctx.pantallas->abiertas().empty());
}

TEST_F(fichero_dialogos_test, fichero_que_no_empieza_por_b_se_ignora_en_silencio) {
  // Three ways to miss the leading "B": no content, another letter, and the right letter in lower
  // case.
  for (const char* contenido : {"", "A resto de la línea\r\n", "b minúscula"}) {
    escribir_bytes(ficheros() / "otro.qtz", contenido);
    // The questions accumulate over the rounds, and the count below is per file.
    guion.preguntas.clear();
    elegir(ficheros() / "otro.qtz");
    abrir_fic(ctx);
    EXPECT_EQ(guion.preguntas.size(), 1u) << contenido;  // only the dialog
    EXPECT_FALSE(ctx.calculo.abierto()) << contenido;
    EXPECT_FALSE(ctx.estado.existente);
    EXPECT_FALSE(ctx.estado.existente_calc);
    EXPECT_TRUE(ctx.pantallas->abiertas().empty());
  }
}

TEST_F(fichero_dialogos_test, columna_numerica_danada_avisa_y_no_crea_registro) {
  std::string bytes = linea_calculo(ejemplo("E"));
  const std::size_t inicio = columna_inicial(campo::longitud_linea);
  // Ten characters replace ten, so the later columns keep their places. The value starts with
  // digits: a reader that stopped at the "x" would take it for 12.
  bytes.replace(inicio, 10, "      12x4");
  escribir_bytes(ficheros() / "danado.qtz", bytes);
  elegir(ficheros() / "danado.qtz");
  abrir_fic(ctx);
  ASSERT_EQ(guion.preguntas.size(), 2u);
  EXPECT_EQ(guion.preguntas[1].clase, dialogos_guion::tipo::aviso);
  // The warning names the field, so the user can tell what is damaged.
  EXPECT_NE(guion.preguntas[1].titulo.find("longitud_linea"), std::string::npos) << guion.preguntas[1].titulo;
  EXPECT_FALSE(ctx.calculo.abierto());
  EXPECT_FALSE(ctx.estado.existente);
  EXPECT_TRUE(ctx.pantallas->abiertas().empty());
}

TEST_F(fichero_dialogos_test, fichero_ilegible_avisa) {
  // The scripted dialog does not check that the file exists, so the reader itself meets the
  // missing file.
  elegir(ficheros() / "no_existe.qtz");
  abrir_fic(ctx);
  ASSERT_EQ(guion.preguntas.size(), 2u);
  EXPECT_EQ(guion.preguntas[1].clase, dialogos_guion::tipo::aviso);
  EXPECT_FALSE(ctx.calculo.abierto());
}

TEST_F(fichero_dialogos_test, fichero_bueno_crea_el_registro_y_abre_sus_resultados) {
  struct caso {
    const char* tipo_inst;
    const char* pantalla;  // nullptr: none
  };
  // The third kind has no results screen: the record must still open, without any screen.
  for (const caso& c :
       {caso{"E", "calculo_bt_1024_final_e"}, caso{"A", "calculo_bt_1024_final_a"}, caso{"X", nullptr}}) {
    // Cleared in each round, otherwise the values left by the previous file would satisfy the
    // checks.
    ctx.estado.existente = false;
    ctx.estado.existente_calc = false;
    const calculo_bt guardado = ejemplo(c.tipo_inst);
    elegir(guardar_ejemplo("bueno.qtz", guardado));
    abrir_fic(ctx);
    ASSERT_TRUE(ctx.calculo.abierto()) << c.tipo_inst;
    // Compares the whole record, so a field lost or altered between writing and reading shows up
    // here.
    EXPECT_EQ(ctx.calculo.registro(), guardado);
    EXPECT_TRUE(ctx.estado.existente);
    EXPECT_TRUE(ctx.estado.existente_calc);
    if (c.pantalla) {
      // One screen also means that the previous round's was closed; the round without a screen
      // relies on the same.
      ASSERT_EQ(ctx.pantallas->abiertas().size(), 1u) << c.tipo_inst;
      EXPECT_EQ(ctx.pantallas->actual()->objectName(), QString::fromLatin1(c.pantalla));
    } else {
      EXPECT_TRUE(ctx.pantallas->abiertas().empty());
    }
  }
}

TEST_F(fichero_dialogos_test, sin_pantalla_de_resultados_registrada_no_abre_nada) {
  // A second context that never goes through start-up, so its dialogs, program folder and screen
  // manager are set by hand. The manager has no screens registered.
  contexto otro;
  otro.dialogo = &guion;
  otro.estado.directorio_p = raiz;
  gestor_pantallas sin_registro(otro, ventana.get());
  otro.pantallas = &sin_registro;
  elegir(guardar_ejemplo("bueno.qtz", ejemplo("E")));
  abrir_fic(otro);
  // A missing screen does not undo the opening: the record and the flag stay.
  EXPECT_TRUE(otro.calculo.abierto());
  EXPECT_TRUE(otro.estado.existente);
  EXPECT_TRUE(sin_registro.abiertas().empty());
}

TEST_F(fichero_dialogos_test, salvar_pregunta_en_ficheros_y_cancelar_no_escribe) {
  // Saving needs an open record, created here directly instead of through a file.
  ctx.calculo.crear_desde(ejemplo("E"));
  guion.ficheros.push_back(std::nullopt);
  salvar_calculo(ctx);
  ASSERT_EQ(guion.preguntas.size(), 1u);
  const auto& p = guion.preguntas[0];
  EXPECT_EQ(p.clase, dialogos_guion::tipo::guardar);
  EXPECT_EQ(p.titulo, "Guardar como");
  EXPECT_EQ(p.nombre_propuesto, "Calculo");
  EXPECT_EQ(p.carpeta, texto_utf8(ficheros()));
  EXPECT_EQ(p.filtro.extensiones, std::vector<std::string>{"qtz"});
  // is_empty throws for a missing folder, so this also shows that the folder exists before
  // anything is saved.
  EXPECT_TRUE(std::filesystem::is_empty(ficheros()));
}

TEST_F(fichero_dialogos_test, salvar_escribe_el_fichero_y_reemplaza_sin_preguntar) {
  ctx.calculo.crear_desde(ejemplo("A"));
  const std::filesystem::path ruta = ficheros() / "Calculo.qtz";
  escribir_bytes(ruta, "viejo");
  elegir(ruta);
  salvar_calculo(ctx);
  // A question about overwriting would be a second entry, and the script has no answer for it.
  EXPECT_EQ(guion.preguntas.size(), 1u);
  const std::string bytes = leer_bytes(ruta);
  // The line has 1457 characters from the "B" on, plus two for the line end: 1459 in all.
  EXPECT_EQ(bytes.size(), 1459u);
  EXPECT_EQ(bytes.front(), 'B');
  EXPECT_EQ(bytes.substr(1457), "\r\n");
  EXPECT_EQ(bytes, linea_calculo(ctx.calculo.registro()));
}

TEST_F(fichero_dialogos_test, salvar_un_valor_que_no_cabe_avisa_y_no_escribe) {
  calculo_bt r = ejemplo("E");
  // Eleven digits, one more than the ten characters of this field's column.
  r.fijar_numero(campo::longitud_linea, 12345678901.0);
  ctx.calculo.crear_desde(r);
  const std::filesystem::path ruta = ficheros() / "Calculo.qtz";
  elegir(ruta);
  salvar_calculo(ctx);
  ASSERT_EQ(guion.preguntas.size(), 2u);
  EXPECT_EQ(guion.preguntas[1].clase, dialogos_guion::tipo::aviso);
  EXPECT_NE(guion.preguntas[1].titulo.find("longitud_linea"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(ruta));
  // Nothing at all may remain, neither the target nor a half-written helper file.
  EXPECT_TRUE(std::filesystem::is_empty(ficheros()));
}

TEST_F(fichero_dialogos_test, abrir_lo_que_no_se_puede_leer_avisa_sin_colgarse) {
  std::filesystem::create_directories(ficheros() / "carpeta.qtz");
  // 10 MB of noise after the "B", with no line end to stop at.
  std::string basura(10 << 20, 'x');
  // A fixed seed gives the same noise in each run. The unsigned arithmetic wraps by definition.
  std::uint32_t semilla = 12345;
  for (std::size_t i = 1; i < basura.size(); ++i) {
    semilla = semilla * 1664525u + 1013904223u;
    // The top byte is used because the low bits of such a generator repeat after short periods.
    const char c = static_cast<char>(semilla >> 24);
    // Where the noise would be a line end, the initial "x" stays.
    if (c != '\r' && c != '\n') basura[i] = c;
  }
  // The loop skipped position 0 for this letter: without it the file would be ignored in silence
  // and never reach the damage check.
  basura[0] = 'B';
  escribir_bytes(ficheros() / "basura.qtz", basura);

  struct caso {
    const char* nombre;
    const char* mensaje;
  };
  for (const caso& c : {caso{"carpeta.qtz", "no es un fichero"}, caso{"basura.qtz", "está dañado"}}) {
    SCOPED_TRACE(c.nombre);
    guion.preguntas.clear();
    elegir(ficheros() / c.nombre);
    const auto inicio = std::chrono::steady_clock::now();
    abrir_fic(ctx);
    // The limit catches a reader whose time grows out of proportion to the size of the file.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
    ASSERT_EQ(guion.preguntas.size(), 2u);
    EXPECT_EQ(guion.preguntas[1].clase, dialogos_guion::tipo::aviso);
    EXPECT_NE(guion.preguntas[1].titulo.find(c.mensaje), std::string::npos) << guion.preguntas[1].titulo;
    EXPECT_FALSE(ctx.calculo.abierto());
    EXPECT_FALSE(ctx.estado.existente);
    EXPECT_TRUE(ctx.pantallas->abiertas().empty());
  }
}

// A sorted set, because directory iteration has no fixed order and two listings must compare
// equal. It does not descend into subfolders.
std::set<std::string> nombres_en(const std::filesystem::path& carpeta) {
  std::set<std::string> nombres;
  for (const auto& e : std::filesystem::directory_iterator(carpeta))
    nombres.insert(texto_utf8(e.path().filename()));
  return nombres;
}

TEST_F(fichero_dialogos_test, salvar_donde_no_se_puede_avisa_y_conserva_lo_que_habia) {
  ctx.calculo.crear_desde(ejemplo("E"));
  escribir_bytes(ficheros() / "viejo.qtz", "viejo");
  // The writer's temporary cannot be made beside it.
  std::filesystem::create_directories(ficheros() / "viejo.qtz.tmp~");
  std::filesystem::create_directories(ficheros() / "carpeta.qtz");
  escribir_bytes(ficheros() / "fichero", "x");
  // Taken once all obstacles are in place, so that any later difference comes from saving.
  const std::set<std::string> antes = nombres_en(ficheros());

  // Four obstacles: a folder that does not exist, a file used as a folder, a folder at the
  // target's name, and an existing file whose temporary name is taken.
  for (const std::filesystem::path& ruta :
       {ficheros() / "no_hay" / "Calculo.qtz", ficheros() / "fichero" / "Calculo.qtz",
        ficheros() / "carpeta.qtz", ficheros() / "viejo.qtz"}) {
    SCOPED_TRACE(texto_utf8(ruta));
    guion.preguntas.clear();
    elegir(ruta);
    salvar_calculo(ctx);
    ASSERT_EQ(guion.preguntas.size(), 2u);
    EXPECT_EQ(guion.preguntas[1].clase, dialogos_guion::tipo::aviso);
    EXPECT_NE(guion.preguntas[1].titulo.find("El cálculo no se ha guardado"), std::string::npos)
        << guion.preguntas[1].titulo;
  }
  // The same names as before: no attempt left a temporary file or created the missing folder.
  EXPECT_EQ(nombres_en(ficheros()), antes);
  EXPECT_EQ(leer_bytes(ficheros() / "viejo.qtz"), "viejo");
  EXPECT_EQ(leer_bytes(ficheros() / "fichero"), "x");
  EXPECT_TRUE(std::filesystem::is_directory(ficheros() / "carpeta.qtz"));
  // The calculation stays open after the failures, so the user can try another place.
  EXPECT_TRUE(ctx.calculo.abierto());
}

TEST_F(fichero_dialogos_test, sin_permisos_avisa_y_conserva_lo_que_habia) {
  namespace fs = std::filesystem;
  // Without this the files would stay accessible and the expected warnings would never come.
  if (!permisos_cuentan(raiz)) GTEST_SKIP() << "los permisos no se aplican a este usuario";
  escribir_bytes(ficheros() / "ilegible.qtz", linea_calculo(ejemplo("E")));
  fs::permissions(ficheros() / "ilegible.qtz", fs::perms::none);
  elegir(ficheros() / "ilegible.qtz");
  abrir_fic(ctx);
  // Restored before the assertions, since a failed ASSERT leaves the test at once and the
  // restricted permissions would remain for the clean-up.
  fs::permissions(ficheros() / "ilegible.qtz", fs::perms::owner_all);
  ASSERT_EQ(guion.preguntas.size(), 2u);
  EXPECT_NE(guion.preguntas[1].titulo.find("No se ha podido leer"), std::string::npos);
  EXPECT_FALSE(ctx.calculo.abierto());

  guion.preguntas.clear();
  ctx.calculo.crear_desde(ejemplo("A"));
  escribir_bytes(ficheros() / "viejo.qtz", "viejo");
  // The folder can be listed and entered but takes no new files. viejo.qtz itself stays writable,
  // so what is refused is the temporary beside it.
  fs::permissions(ficheros(), fs::perms::owner_read | fs::perms::owner_exec);
  elegir(ficheros() / "viejo.qtz");
  salvar_calculo(ctx);
  // Writing has to be allowed again before any ASSERT can return, or the temporary directory could
  // not be emptied.
  fs::permissions(ficheros(), fs::perms::owner_all);
  ASSERT_EQ(guion.preguntas.size(), 2u);
  EXPECT_NE(guion.preguntas[1].titulo.find("El cálculo no se ha guardado"), std::string::npos);
  EXPECT_EQ(leer_bytes(ficheros() / "viejo.qtz"), "viejo");
}

}  // namespace
}  // namespace kolmatra::pruebas
