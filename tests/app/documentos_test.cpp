/*
 * Tests how PDF documents are opened: a lookup with a probe file decides whether there is a
 * viewer, and then the document is handed to the shell or the user gets a warning. The shell and
 * dialogs are doubles, while the folders are real ones in a temporary directory. Tests set the
 * shell's answer first, then call the opener and inspect what was recorded.
 */
#include "app/documentos.h"
#include "calculation/lectura_fichero.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "dobles.h"

namespace kolmatra {
namespace {

using pruebas::carpeta_temporal;
using pruebas::dialogos_grabados;
using pruebas::shell_falso;
namespace fs = std::filesystem;

const std::string mensaje_esperado =
    "No tiene instalada la aplicación necesària para poder leer esta información. Puede descargarla "
    "en la dirección https://pdfreaders.org/";

std::string leer(const fs::path& ruta) { return leer_fichero(ruta).value_or(""); }

// Members are built in declaration order: the paths need raiz, and documentos needs all the
// members above it. The folders are only created in the constructor body, after documentos exists.
class abridor : public ::testing::Test {
 protected:
  abridor() {
    fs::create_directories(programa / "archivos" / "catalogos");
    fs::create_directories(sondas);
  }

  carpeta_temporal raiz;
  fs::path programa = raiz.ruta() / "programa";
  fs::path sondas = raiz.ruta() / "sondas";
  shell_falso shell;
  dialogos_grabados dialogo;
  abridor_documentos documentos{shell, dialogo, programa, sondas};
};

TEST_F(abridor, el_mensaje_sin_visor_es_el_del_programa) {
  EXPECT_EQ(mensaje_sin_lector_pdf(), mensaje_esperado);
}

class respuesta_sin_visor : public abridor, public ::testing::WithParamInterface<std::intptr_t> {};

TEST_P(respuesta_sin_visor, no_hay_visor_y_se_avisa_sin_abrir_nada) {
  shell.respuesta.respuesta = GetParam();
  // The lookup alone must stay silent: the single warning counted below comes from abrir_pdf.
  EXPECT_EQ(documentos.prueba_exist_app(), "");
  documentos.abrir_pdf("catalogobt.pdf");
  EXPECT_TRUE(shell.aperturas.empty());
  ASSERT_EQ(dialogo.avisos.size(), 1u);
  EXPECT_EQ(dialogo.avisos[0], mensaje_esperado);
}

// These are separate values, not a range: 1 and 5 lie among them and still give a viewer in the
// next test.
INSTANTIATE_TEST_SUITE_P(respuestas, respuesta_sin_visor, ::testing::Values(0, 2, 3, 11, 31));

TEST_F(abridor, otra_respuesta_da_el_texto_del_bufer_hasta_el_primer_nul) {
  for (std::intptr_t respuesta : {1, 5, 32, 33, 42}) {
    shell.respuesta.respuesta = respuesta;
    EXPECT_EQ(documentos.prueba_exist_app(), "/usr/bin/visor-pdf") << respuesta;
  }
}

TEST_F(abridor, un_bufer_sin_nul_no_da_visor) {
  // The response code still means success, so only the missing terminator can make the result
  // empty.
  shell.respuesta.bufer = std::string(260, 'x');
  EXPECT_EQ(documentos.prueba_exist_app(), "");
  documentos.abrir_pdf("catalogobt.pdf");
  EXPECT_TRUE(shell.aperturas.empty());
  EXPECT_EQ(dialogo.avisos, std::vector<std::string>{mensaje_esperado});
}

TEST_F(abridor, la_sonda_vacia_se_hace_en_una_carpeta_propia_y_se_borra) {
  // Files of the probe's name already standing where the old program made
  // its probe, and in the folder of our own probes.
  std::ofstream(programa / "qor.PDF", std::ios::binary) << "de otro";
  std::ofstream(sondas / "qor.PDF", std::ios::binary) << "tampoco";
  // The working directory is shared by the whole process, so the lookup must leave it as it was.
  const fs::path actual = fs::current_path();

  documentos.prueba_exist_app();

  ASSERT_EQ(shell.busquedas.size(), 1u);
  const auto& b = shell.busquedas[0];
  EXPECT_EQ(b.fichero, "qor.PDF");
  // Seen by the shell during the lookup: the probe was there and empty.
  EXPECT_TRUE(b.sonda_existia);
  EXPECT_EQ(b.tamano_sonda, 0u);
  // The probe gets its own folder below sondas, so it cannot collide with the qor.PDF planted
  // there.
  EXPECT_EQ(b.carpeta.parent_path(), sondas);
  EXPECT_NE(b.carpeta, sondas);
  EXPECT_FALSE(fs::exists(b.carpeta));
  EXPECT_EQ(leer(programa / "qor.PDF"), "de otro");
  EXPECT_EQ(leer(sondas / "qor.PDF"), "tampoco");
  // Only the planted file is left, so the probe's folder went away with the probe.
  EXPECT_EQ(std::distance(fs::directory_iterator(sondas), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::current_path(), actual);
}

// The failing path must clean up as well; here sondas started empty and has to end empty.
TEST_F(abridor, la_sonda_se_borra_tambien_sin_visor) {
  shell.respuesta.respuesta = 31;
  documentos.abrir_pdf("catalogobt.pdf");
  ASSERT_EQ(shell.busquedas.size(), 1u);
  EXPECT_FALSE(fs::exists(shell.busquedas[0].carpeta));
  EXPECT_TRUE(fs::is_empty(sondas));
}

TEST_F(abridor, con_visor_pide_abrir_el_documento_en_su_carpeta) {
  const fs::path actual = fs::current_path();
  documentos.abrir_pdf("catalogobt.pdf");
  ASSERT_EQ(shell.aperturas.size(), 1u);
  const auto& a = shell.aperturas[0];
  EXPECT_EQ(a.verbo, "Open");
  EXPECT_EQ(a.fichero, "catalogobt.pdf");
  EXPECT_EQ(a.parametros, "");
  // The folder travels with the request; the working directory is not changed to reach the
  // document.
  EXPECT_EQ(a.carpeta, programa / "archivos" / "catalogos");
  EXPECT_EQ(a.mostrar, 1);
  EXPECT_TRUE(dialogo.avisos.empty());
  EXPECT_EQ(fs::current_path(), actual);
}

TEST_F(abridor, un_documento_que_falta_no_da_mensaje_propio) {
  // The viewer is found but opening fails; the request is made once and its result raises no
  // warning.
  shell.respuesta_apertura = 2;
  documentos.abrir_pdf("no_existe.pdf");
  EXPECT_EQ(shell.aperturas.size(), 1u);
  EXPECT_TRUE(dialogo.avisos.empty());
}

TEST_F(abridor, las_ordenes_del_menu_abren_sus_documentos) {
  documentos.guia();
  documentos.cat_bt();
  documentos.cat_mt();
  ASSERT_EQ(shell.aperturas.size(), 3u);
  EXPECT_EQ(shell.aperturas[0].fichero, "GuiaUsuarioKolmatra.pdf");
  EXPECT_EQ(shell.aperturas[1].fichero, "catalogobt.pdf");
  EXPECT_EQ(shell.aperturas[2].fichero, "catalogomt.pdf");
}

// The folders differ from the fixture's only in capitals, and the request must carry the spelling
// found on disk.
TEST_F(abridor, la_carpeta_de_documentos_se_encuentra_sin_mirar_mayusculas) {
  carpeta_temporal otra;
  fs::create_directories(otra.ruta() / "Archivos" / "Catalogos");
  abridor_documentos en_otra(shell, dialogo, otra.ruta(), sondas);
  en_otra.cat_mt();
  ASSERT_EQ(shell.aperturas.size(), 1u);
  EXPECT_EQ(shell.aperturas[0].carpeta, otra.ruta() / "Archivos" / "Catalogos");
}

}  // namespace
}  // namespace kolmatra
