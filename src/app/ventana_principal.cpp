/*
 * Builds the main window and routes its menu commands. The constructor registers the window and
 * its screen manager in the shared context and the destructor takes them out again, so the context
 * must outlive the window. The menu bar stays empty until principal() is called. nuevo_bt() and
 * personal() close the open screens through gestor_ before opening their own, while the guide and
 * the catalogues go through documento() to whatever opener has been installed.
 */
#include "app/ventana_principal.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "app/contexto.h"
#include "app/fichero_dialogos.h"
#include "app/fondo_principal.h"
#include "app/personificar.h"

namespace kolmatra {

const QString ventana_principal::titulo = QStringLiteral("Kolmatra 1.0            -           Tarvessa");

ventana_principal::ventana_principal(contexto& ctx)
    : ctx_(ctx), gestor_(ctx, this), fondo_(new fondo_principal(this)) {
  setObjectName(QStringLiteral("principal"));
  setCentralWidget(fondo_);
  ctx_.pantallas = &gestor_;
  ctx_.principal = this;
  // The size it takes when un-maximised: 1024×768, centred on its screen,
  // smaller on a screen that cannot hold it with its frame.
  if (const QScreen* pantalla = screen()) {
    const QRect zona = pantalla->availableGeometry();
    // Nine tenths of the area leave room for the frame: an available area of 1366×728 allows
    // 1229×655, so the window gets 1024×655.
    const QSize tam = QSize(1024, 768).boundedTo(zona.size() * 9 / 10);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, tam, zona));
  }
}

ventana_principal::~ventana_principal() {
  // A pointer is cleared only if it still names this object, so a window registered later keeps
  // its place.
  if (ctx_.pantallas == &gestor_) ctx_.pantallas = nullptr;
  if (ctx_.principal == this) ctx_.principal = nullptr;
}

void ventana_principal::principal() {
  QMenuBar* barra = menuBar();
  // Lets principal() run again without showing the menus twice.
  barra->clear();
  auto orden = [this](QMenu* menu, const char* nombre, const QString& texto, auto accion) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nombre));
    connect(a, &QAction::triggered, this, accion);
    return a;
  };

  QMenu* archivo = barra->addMenu(QStringLiteral("&Archivo"));
  archivo->setObjectName(QStringLiteral("menu_archivo"));
  orden(archivo, "nuevo_bt", QStringLiteral("Nuevo Calculo"), [this] { nuevo_bt(); });
  orden(archivo, "abrir_fic", QStringLiteral("Abrir Cálculo"), [this] { abrir_fic(ctx_); });
  orden(archivo, "personal", QStringLiteral("Personalizar logo"), [this] { personal(); });
  orden(archivo, "guia", QStringLiteral("Acerca del programa"), [this] { guia(); });
  // close() leads to closeEvent(), the same route as the window's own close button.
  orden(archivo, "salir", QStringLiteral("Salir"), [this] { close(); });

  QMenu* catalogo = barra->addMenu(QStringLiteral("&Catálogo"));
  catalogo->setObjectName(QStringLiteral("menu_catalogo"));
  orden(catalogo, "cat_bt", QStringLiteral("Catalogo BT"), [this] { cat_bt(); });
  orden(catalogo, "cat_mt", QStringLiteral("Catalogo MT"), [this] { cat_mt(); });
}

void ventana_principal::nuevo_bt() {
  gestor_.cerrar_todas();
  // Reset before paso_i opens, so that the screen finds it false from the start.
  ctx_.estado.existente = false;
  gestor_.abrir(pantalla::paso_i);
}

void ventana_principal::personal() {
  gestor_.cerrar_todas();
  gestor_.abrir(new personificar(ctx_, this));
}

void ventana_principal::guia() { documento("GuiaUsuarioKolmatra.pdf"); }
void ventana_principal::cat_bt() { documento("catalogobt.pdf"); }
void ventana_principal::cat_mt() { documento("catalogomt.pdf"); }

void ventana_principal::documento(const std::string& nombre) {
  // Calling an empty std::function throws; until an opener is installed the command does nothing.
  if (abrir_documento_) abrir_documento_(nombre);
}

void ventana_principal::closeEvent(QCloseEvent* evento) {
  // The screens are windows of their own; without this the program would
  // go on running while one of them is open.
  evento->accept();
  QCoreApplication::quit();
}

}  // namespace kolmatra
