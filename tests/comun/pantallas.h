#pragma once

// What the screen tests share: a program folder made from the staged one,
// the context wired as the program wires it (scripted dialogs, a fake shell,
// the shipped database, every screen registered), and finding controls by
// name without crashing the test binary.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/contexto.h"
#include "app/dialogos_guion.h"
#include "app/dobles.h"
#include "app/documentos.h"
#include "app/gestor_pantallas.h"
#include "app/inici.h"
#include "app/receptor_dialogos.h"
#include "app/ventana_principal.h"
#include "database/bd_dis_cable.h"
#include "programa/registro_pantallas.h"

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace kolmatra::pruebas {

// Thrown when a control is missing: gtest reports it as a failure of the
// test and goes on with the next one.
struct control_ausente : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The one child of `raiz` of type T named `nombre`; fails the test, naming
// the control, when there is none or more than one. To tell apart controls
// that share a name (each buried tab has its own et_c*_f*), pass the tab.
template <class T = QWidget>
T* hijo(const QObject* raiz, std::string_view nombre) {
  const QString n = QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size()));
  if (!raiz) throw control_ausente("sin pantalla donde buscar " + std::string(nombre));
  const auto lista = raiz->findChildren<T*>(n);
  if (lista.size() == 1) return lista.front();
  const std::string que = lista.empty() ? "no hay ningún control '" : "hay varios controles '";
  const std::string texto = que + std::string(nombre) + "' en '" + raiz->objectName().toStdString() + "'";
  ADD_FAILURE() << texto;
  throw control_ausente(texto);
}

// Clicks the named button as the user would.
inline void pulsar(const QObject* raiz, std::string_view nombre) {
  hijo<QAbstractButton>(raiz, nombre)->click();
}

// Deletes the screens closed so far.
inline void borrar_cerradas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A program folder in a temporary directory that links to the staged one
// (database, pictures, legends, documents, report layouts), with its own
// ficheros and its own archivos/personal.txt, so a test writes only there.
class prueba_pantallas : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    ASSERT_TRUE(temporal_.isValid());
    raiz = fs::path(temporal_.path().toStdString()) / "programa";
    const fs::path origen = KOLMATRA_PROGRAM_DIR;
    fs::create_directories(raiz);
    for (const fs::directory_entry& e : fs::directory_iterator(origen)) {
      const fs::path nombre = e.path().filename();
      if (nombre == "ficheros") continue;
      if (nombre == "archivos") {
        fs::create_directories(raiz / nombre);
        for (const fs::directory_entry& a : fs::directory_iterator(e.path()))
          enlazar_o_copiar(a.path(), raiz / nombre / a.path().filename(),
                           a.path().filename() == "personal.txt");
      } else {
        enlazar_o_copiar(e.path(), raiz / nombre, false);
      }
    }

    ctx.dialogo = &guion;
    ctx.shell = &shell;
    // The document opener makes its probe folder in here.
    fs::create_directories(raiz.parent_path() / "sondas");
    documentos = std::make_unique<abridor_documentos>(shell, guion, raiz, raiz.parent_path() / "sondas");
    ctx.documentos = documentos.get();
    ctx.mensajes = &mensajes;
    bd = std::make_unique<bd_dis_cable>(raiz / "datos" / "bd_dis_cable.db");
    ctx.bd = bd.get();
    ctx.cerrar_tablas_base = [this] { bd->cerrar_tablas(); };

    ventana = std::make_unique<ventana_principal>(ctx);
    registrar_pantallas(ventana->pantallas());
    inici(ctx, *ventana, raiz);
    ventana->fijar_abridor_documentos([this](const std::string& n) { documentos->abrir_pdf(n); });
  }

  void TearDown() override {
    if (ventana) ventana->pantallas().cerrar_todas();
    borrar_cerradas();
  }

  gestor_pantallas& gestor() { return ventana->pantallas(); }

  // Opens the registered screen over the current one; fails the test when
  // it is not registered or not of type T.
  template <class T = QWidget>
  T* abrir(std::string_view nombre) {
    auto* p = qobject_cast<T*>(gestor().abrir(nombre));
    if (!p) fallo("no se abre la pantalla " + std::string(nombre));
    return p;
  }

  // The screen on top, of type T; fails the test when it is another.
  template <class T = QWidget>
  T* actual() {
    auto* p = qobject_cast<T*>(gestor().actual());
    if (!p) fallo("la pantalla de encima no es la esperada");
    return p;
  }

  // The OK boxes shown so far, in order.
  std::vector<std::string> avisos() const {
    std::vector<std::string> lista;
    for (const auto& p : guion.preguntas)
      if (p.clase == dialogos_guion::tipo::aviso) lista.push_back(p.titulo);
    return lista;
  }

  QTemporaryDir temporal_;
  std::filesystem::path raiz;
  dialogos_guion guion;
  pruebas::shell_falso shell;
  receptor_dialogos mensajes{guion};
  std::unique_ptr<abridor_documentos> documentos;
  std::unique_ptr<bd_dis_cable> bd;
  contexto ctx;
  std::unique_ptr<ventana_principal> ventana;

 private:
  [[noreturn]] static void fallo(const std::string& texto) {
    ADD_FAILURE() << texto;
    throw control_ausente(texto);
  }

  static void enlazar_o_copiar(const std::filesystem::path& de, const std::filesystem::path& a, bool copiar) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!copiar) {
      if (fs::is_directory(de))
        fs::create_directory_symlink(de, a, error);
      else
        fs::create_symlink(de, a, error);
      if (!error) return;
    }
    fs::copy(de, a, fs::copy_options::recursive, error);
  }
};

}  // namespace kolmatra::pruebas
