/*
 * Checks how the viewer for a document is found through desktop entries and how it is started. The
 * fixture turns PATH and the XDG variables towards a temporary folder and puts them back
 * afterwards, so the viewers installed on the machine play no part. Tests add viewers with
 * instalar_visor() and documents with crear(), then ask the shell; an answer above
 * respuesta_ultimo_error is a success, and the others tell why there is no viewer. The last test
 * works on the command-line functions alone and needs no fixture.
 */
#include "platform/shell_freedesktop.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QThread>

#include <chrono>
#include <fstream>
#include <map>

#include "carpeta_temporal.h"
#include "platform/rutas.h"

namespace kolmatra {
namespace {

namespace fs = std::filesystem;

// A desktop of its own: XDG folders and PATH pointing into a temporary
// folder, with one viewer script that writes down how it was started.
class escritorio_prueba : public ::testing::Test {
 protected:
  escritorio_prueba() {
    for (const char* v : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                          "XDG_CURRENT_DESKTOP"})
      guardadas_[v] = qgetenv(v);
    fs::create_directories(raiz_.ruta() / "bin");
    fs::create_directories(aplicaciones());
    fs::create_directories(raiz_.ruta() / "config");
    fs::create_directories(documentos());
    // The test's own folder comes first. The system folders stay because the viewer script calls
    // mv.
    qputenv("PATH", QByteArray::fromStdString((raiz_.ruta() / "bin").string()) + ":/usr/bin:/bin");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((raiz_.ruta() / "datos").string()));
    // "vacio" is never created. The variable has to name some folder, since the XDG rules replace
    // an unset or empty one with the system's defaults.
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((raiz_.ruta() / "vacio").string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((raiz_.ruta() / "config").string()));
    qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString((raiz_.ruta() / "vacio").string()));
    qunsetenv("XDG_CURRENT_DESKTOP");
  }
  ~escritorio_prueba() override {
    for (const auto& [nombre, valor] : guardadas_) {
      // qgetenv() gives a null array for a variable that was not set. Such a variable must be
      // removed again, not left behind with an empty value.
      if (valor.isNull())
        qunsetenv(nombre.c_str());
      else
        qputenv(nombre.c_str(), valor);
    }
  }

  fs::path aplicaciones() const { return raiz_.ruta() / "datos" / "applications"; }
  fs::path documentos() const { return raiz_.ruta() / "programa" / "archivos" / "catalogos"; }
  fs::path salida() const { return raiz_.ruta() / "salida.txt"; }

  // A viewer program `nombre` on the PATH, with its desktop entry.
  void instalar_visor(const std::string& nombre, const std::string& exec,
                      const std::string& tipos = "application/pdf;") {
    const fs::path programa = raiz_.ruta() / "bin" / nombre;
    // The script writes its working folder and then one argument per line. It writes to a ".tmp"
    // name and renames it at the end, so once salida() exists it is complete.
    std::ofstream(programa) << "#!/bin/sh\n{ echo \"$PWD\"; for a in \"$@\"; do echo \"$a\"; done; } > '"
                            << salida().string() << ".tmp'\nmv '" << salida().string() << ".tmp' '"
                            << salida().string() << "'\n";
    // Without execute permission the script could not be started as a program.
    fs::permissions(programa, fs::perms::owner_all);
    std::ofstream(aplicaciones() / (nombre + ".desktop"))
        << "[Desktop Entry]\nType=Application\nName=" << nombre << "\nExec=" << exec << "\nMimeType=" << tipos
        << "\n";
  }

  std::string bufer_de(const std::string& nombre) const {
    // The expected buffer ends in a NUL that counts as part of the string, so the comparison
    // includes it.
    return texto_utf8(raiz_.ruta() / "bin" / nombre) + '\0';
  }

  void crear(const fs::path& fichero) { std::ofstream(fichero, std::ios::binary).flush(); }

  pruebas::carpeta_temporal raiz_;
  std::map<std::string, QByteArray> guardadas_;
  // Members are built before the constructor's body runs, so the shell exists before the variables
  // are changed. The tests therefore rely on it reading the environment when asked, not when
  // built.
  shell_freedesktop shell{false};
};

TEST_F(escritorio_prueba, el_tipo_sale_de_la_extension_y_el_visor_del_path) {
  instalar_visor("visor-prueba", "visor-prueba %f");
  // The file is empty and its extension is in capitals, so the type has to come from the name,
  // ignoring case.
  crear(documentos() / "qor.PDF");
  const auto r = shell.buscar_ejecutable("qor.PDF", documentos());
  EXPECT_GT(r.respuesta, respuesta_ultimo_error);
  EXPECT_EQ(r.bufer, bufer_de("visor-prueba"));
}

TEST_F(escritorio_prueba, respuestas_sin_visor) {
  crear(documentos() / "qor.PDF");
  crear(documentos() / "qor.XQZW");
  // No entry for PDF at all.
  EXPECT_EQ(shell.buscar_ejecutable("qor.PDF", documentos()).respuesta, respuesta_sin_asociacion);
  instalar_visor("visor-prueba", "visor-prueba %f");
  EXPECT_EQ(shell.buscar_ejecutable("qor.XQZW", documentos()).respuesta, respuesta_sin_asociacion);
  // A missing file and a missing folder have different answers, even with a viewer installed for
  // the type.
  EXPECT_EQ(shell.buscar_ejecutable("falta.PDF", documentos()).respuesta, respuesta_fichero_no_encontrado);
  EXPECT_EQ(shell.buscar_ejecutable("qor.PDF", documentos() / "no-existe").respuesta,
            respuesta_ruta_no_encontrada);
  // An entry whose program is not installed is no viewer.
  fs::remove(raiz_.ruta() / "bin" / "visor-prueba");
  // The desktop entry is still there; without its program it does not count.
  EXPECT_EQ(shell.buscar_ejecutable("qor.PDF", documentos()).respuesta, respuesta_sin_asociacion);
}

TEST_F(escritorio_prueba, la_asociacion_por_defecto_manda_sobre_las_demas) {
  instalar_visor("a-visor", "a-visor %f");
  instalar_visor("b-visor", "b-visor %U");
  crear(documentos() / "qor.PDF");
  EXPECT_EQ(shell.buscar_ejecutable("qor.PDF", documentos()).bufer, bufer_de("a-visor"));
  // The default list is tried in order: its first entry is not installed, so b-visor is taken,
  // ahead of the added association and of a-visor, which won before this file existed.
  std::ofstream(raiz_.ruta() / "config" / "mimeapps.list")
      << "[Added Associations]\napplication/pdf=a-visor.desktop;\n"
         "[Default Applications]\napplication/pdf=no-instalado.desktop;b-visor.desktop;\n";
  EXPECT_EQ(shell.buscar_ejecutable("qor.PDF", documentos()).bufer, bufer_de("b-visor"));
}

TEST_F(escritorio_prueba, sin_defecto_gana_quien_declara_el_tipo_y_antes) {
  instalar_visor("a-imagenes", "a-imagenes %f", "image/png;image/jpeg;image/pdf;");
  instalar_visor("b-todo", "b-todo %f", "image/png;text/plain;application/pdf;");
  instalar_visor("c-visor", "c-visor %f", "application/pdf;application/epub+zip;");
  crear(documentos() / "qor.PDF");
  EXPECT_EQ(shell.buscar_ejecutable("qor.PDF", documentos()).bufer, bufer_de("c-visor"));
  fs::remove(aplicaciones() / "c-visor.desktop");
  EXPECT_EQ(shell.buscar_ejecutable("qor.PDF", documentos()).bufer, bufer_de("b-todo"));
}

TEST_F(escritorio_prueba, abrir_arranca_el_visor_en_el_documento_y_su_carpeta) {
  instalar_visor("visor-prueba", "visor-prueba --pagina 1 %f");
  crear(documentos() / "catalogobt.pdf");
  EXPECT_GT(shell.abrir_documento("Open", "catalogobt.pdf", "", documentos(), 1), respuesta_ultimo_error);

  // The viewer runs as a separate process, so its output is awaited: a look every 20 ms, for ten
  // seconds at most.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(salida()) && std::chrono::steady_clock::now() < limite) QThread::msleep(20);
  QFile f(QString::fromStdString(salida().string()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "el visor no arrancó";
  const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Folder, "--pagina", "1" and the document. The check is fatal because the lines are indexed
  // below.
  ASSERT_EQ(lineas.size(), 4);
  // Both sides are made canonical, since the temporary folder may be reached through a symbolic
  // link.
  EXPECT_EQ(fs::canonical(lineas[0].toStdString()), fs::canonical(documentos()));
  EXPECT_EQ(lineas[1], QStringLiteral("--pagina"));
  EXPECT_EQ(lineas[2], QStringLiteral("1"));
  EXPECT_EQ(lineas[3].toStdString(), (documentos() / "catalogobt.pdf").string());
}

TEST_F(escritorio_prueba, abrir_un_documento_que_falta_no_arranca_nada) {
  instalar_visor("visor-prueba", "visor-prueba %f");
  EXPECT_EQ(shell.abrir_documento("Open", "falta.pdf", "", documentos(), 1), respuesta_fichero_no_encontrado);
  // Gives a viewer started by mistake time to write its output before the check that there is
  // none.
  QThread::msleep(100);
  EXPECT_FALSE(fs::exists(salida()));
}

TEST(exec_escritorio, partir_y_sustituir_los_codigos) {
  // Two blanks in a row do not produce an empty argument, quotes keep "con blanco" together, and
  // an escaped quote becomes part of the text.
  EXPECT_EQ(shell_freedesktop::partir_exec(QStringLiteral("visor  \"con blanco\" \"a\\\"b\" -x")),
            (QStringList{"visor", "con blanco", "a\"b", "-x"}));
  const QString doc = QStringLiteral("/p/catalogo bt.pdf");
  EXPECT_EQ(shell_freedesktop::argumentos({"%f"}, doc), QStringList{doc});
  // %U passes a file URL, so the blank in the name becomes %20; %f above passes the plain path.
  EXPECT_EQ(shell_freedesktop::argumentos({"--nuevo", "%U"}, doc),
            (QStringList{"--nuevo", "file:///p/catalogo%20bt.pdf"}));
  // "%i" alone disappears, "%c" becomes empty inside its argument, and "%%" is a plain percent
  // sign. None of them stands for the document, so it is added at the end, as it is for an empty
  // command.
  EXPECT_EQ(shell_freedesktop::argumentos({"%i", "--t=%c", "100%%"}, doc),
            (QStringList{"--t=", "100%", doc}));
  EXPECT_EQ(shell_freedesktop::argumentos({}, doc), QStringList{doc});
}

}  // namespace
}  // namespace kolmatra
