/*
 * Opens screens as top-level windows and keeps them in abiertas_ in opening order, so the last
 * entry is the current one. Named screens come from makers stored by registrar, which must run
 * before abrir can find them. Each window is watched through an event filter and its destroyed
 * signal, and both lead to cerrada, which drops the entry and closes the tables if the screen
 * asked for it.
 */
#include "app/gestor_pantallas.h"

#include <QEvent>

#include <algorithm>

#include "app/contexto.h"
#include "app/tancataula.h"

namespace kolmatra {

gestor_pantallas::gestor_pantallas(contexto& ctx, QWidget* propietario)
    : ctx_(ctx), propietario_(propietario) {}

// The manager does not own the windows, so one still open may outlive it.
gestor_pantallas::~gestor_pantallas() {
  for (const abierta& a : abiertas_)
    if (a.ventana) a.ventana->removeEventFilter(this);
}

void gestor_pantallas::registrar(std::string_view nombre, fabrica f, bool cierra_tablas) {
  // Registering a name again replaces its earlier maker and flag.
  registro_[std::string(nombre)] = registro{std::move(f), cierra_tablas};
}

bool gestor_pantallas::registrada(std::string_view nombre) const {
  return registro_.find(nombre) != registro_.end();
}

QWidget* gestor_pantallas::abrir(std::string_view nombre) {
  const auto it = registro_.find(nombre);
  if (it == registro_.end() || !it->second.f) return nullptr;
  const bool cierra_tablas = it->second.cierra_tablas;
  QWidget* nueva = it->second.f(ctx_, propietario_);
  if (!nueva) return nullptr;
  return abrir(nueva, cierra_tablas);
}

QWidget* gestor_pantallas::abrir(QWidget* nueva, bool cierra_tablas) {
  if (!nueva) return nullptr;
  if (propietario_ && nueva->parentWidget() != propietario_)
    nueva->setParent(propietario_, nueva->windowFlags() | Qt::Window);
  else if (!nueva->isWindow())
    nueva->setWindowFlag(Qt::Window);
  nueva->setAttribute(Qt::WA_DeleteOnClose);
  nueva->installEventFilter(this);
  // Catches a window that is deleted without having been hidden first.
  connect(nueva, &QObject::destroyed, this, &gestor_pantallas::cerrada);
  abiertas_.push_back(abierta{nueva, cierra_tablas});
  nueva->show();
  nueva->raise();
  nueva->activateWindow();
  return nueva;
}

void gestor_pantallas::cerrar_todas() {
  // Works on a copy because each close() reaches cerrada, which erases from abiertas_ during the
  // loop.
  const std::vector<QWidget*> pantallas = abiertas();
  for (auto it = pantallas.rbegin(); it != pantallas.rend(); ++it) {
    QPointer<QWidget> p = *it;
    if (p) p->close();
  }
}

void gestor_pantallas::atras(QWidget* actual, std::string_view anterior) {
  // Opening the previous screen runs outside code that might delete this one; the QPointer then
  // turns null.
  QPointer<QWidget> esta = actual;
  if (ctx_.estado.existente) abrir(anterior);
  if (esta) esta->close();
}

std::vector<QWidget*> gestor_pantallas::abiertas() const {
  std::vector<QWidget*> lista;
  for (const abierta& a : abiertas_)
    if (a.ventana) lista.push_back(a.ventana);
  return lista;
}

QWidget* gestor_pantallas::actual() const {
  const std::vector<QWidget*> lista = abiertas();
  return lista.empty() ? nullptr : lista.back();
}

bool gestor_pantallas::eventFilter(QObject* objeto, QEvent* evento) {
  // A minimised window gets a spontaneous hide; only the program's own hide
  // (the end of close(), accept or reject) closes a screen.
  if (evento->type() == QEvent::Hide && !evento->spontaneous()) cerrada(objeto);
  return QObject::eventFilter(objeto, evento);
}

void gestor_pantallas::cerrada(QObject* objeto) {
  // After a normal close the later destroyed signal finds no entry and ends below. QPointers are
  // already null when that signal arrives, so a window deleted while listed is dropped there too,
  // without closing tables.
  const auto it = std::find_if(abiertas_.begin(), abiertas_.end(),
                               [objeto](const abierta& a) { return a.ventana == objeto; });
  if (it == abiertas_.end()) {
    // Drop entries whose window is already gone.
    std::erase_if(abiertas_, [](const abierta& a) { return a.ventana.isNull(); });
    return;
  }
  // Copied out because erase invalidates the iterator. The tables are closed last, when the screen
  // is no longer listed.
  const bool cierra_tablas = it->cierra_tablas;
  if (it->ventana) it->ventana->removeEventFilter(this);
  abiertas_.erase(it);
  if (cierra_tablas) tancataula(ctx_);
}

}  // namespace kolmatra
