/*
 * Opens, tracks and closes the program's screens. A window comes from a registered maker or from
 * the caller, passes through seguir, which lists it in abiertas_ and watches it with an event
 * filter, and leaves the list in cerrada once it is hidden or destroyed. While modales_ is above
 * zero, closing a tracked window no longer deletes it; por_borrar_ remembers it until the
 * outermost wait ends. abiertas_ stays in order of opening, which actual and cerrar_todas rely on.
 */
#include "app/gestor_pantallas.h"

#include <QEvent>

#include <algorithm>

#include "app/contexto.h"
#include "app/tancataula.h"

namespace kolmatra {

gestor_pantallas::gestor_pantallas(contexto& ctx, QWidget* propietario)
    : ctx_(ctx), propietario_(propietario) {}

gestor_pantallas::~gestor_pantallas() {
  for (const abierta& a : abiertas_)
    if (a.ventana) a.ventana->removeEventFilter(this);
}

// Registering a name a second time replaces its maker and flag.
void gestor_pantallas::registrar(std::string_view nombre, fabrica f, bool cierra_tablas) {
  registro_[std::string(nombre)] = registro{std::move(f), cierra_tablas};
}

bool gestor_pantallas::registrada(std::string_view nombre) const {
  return registro_.find(nombre) != registro_.end();
}

// Writes cierra_tablas only when a maker is found, so callers set it to false beforehand. An empty
// maker gives nullptr, because calling an empty std::function would throw.
QWidget* gestor_pantallas::fabricar(std::string_view nombre, bool& cierra_tablas) {
  const auto it = registro_.find(nombre);
  if (it == registro_.end() || !it->second.f) return nullptr;
  cierra_tablas = it->second.cierra_tablas;
  return it->second.f(ctx_, propietario_);
}

QWidget* gestor_pantallas::abrir(std::string_view nombre) {
  bool cierra_tablas = false;
  QWidget* nueva = fabricar(nombre, cierra_tablas);
  if (!nueva) return nullptr;
  return abrir(nueva, cierra_tablas);
}

void gestor_pantallas::seguir(QWidget* ventana, bool cierra_tablas) {
  // During a modal wait nothing is deleted on closing: see abrir_modal.
  ventana->setAttribute(Qt::WA_DeleteOnClose, modales_ == 0);
  if (modales_ > 0) por_borrar_.push_back(ventana);
  ventana->installEventFilter(this);
  // Covers a window destroyed without a hide. Its QPointer is already null when destroyed is
  // emitted, so cerrada finds no match and sweeps out the null entries instead.
  connect(ventana, &QObject::destroyed, this, &gestor_pantallas::cerrada);
  abiertas_.push_back(abierta{ventana, cierra_tablas});
}

bool gestor_pantallas::abierta_aun(const QWidget* ventana) const {
  return ventana && std::any_of(abiertas_.begin(), abiertas_.end(),
                                [ventana](const abierta& a) { return a.ventana == ventana; });
}

QWidget* gestor_pantallas::abrir(QWidget* nueva, bool cierra_tablas) {
  if (!nueva) return nullptr;
  // setParent without flags would turn the window into a child drawn inside its parent, so the
  // flags are passed again with Qt::Window added.
  if (propietario_ && nueva->parentWidget() != propietario_)
    nueva->setParent(propietario_, nueva->windowFlags() | Qt::Window);
  else if (!nueva->isWindow())
    nueva->setWindowFlag(Qt::Window);
  // Tracking starts before show, so that even a window that closes at once is noticed.
  seguir(nueva, cierra_tablas);
  nueva->show();
  nueva->raise();
  nueva->activateWindow();
  return nueva;
}

bool gestor_pantallas::abrir_modal(std::string_view nombre, QWidget* abridor) {
  bool cierra_tablas = false;
  QWidget* hecha = fabricar(nombre, cierra_tablas);
  auto* dialogo = qobject_cast<QDialog*>(hecha);
  if (!dialogo) {
    // A maker that produced something other than a dialog still handed over a widget, which is
    // deleted here; deleting nullptr does nothing.
    delete hecha;
    return false;
  }
  return abrir_modal(dialogo, abridor);
}

bool gestor_pantallas::abrir_modal(QDialog* dialogo, QWidget* abridor) {
  if (!dialogo) return false;
  QPointer<QWidget> quien = abridor;
  // exec runs a nested event loop in which the dialog or the opener may be destroyed, hence the
  // guarded pointers.
  QPointer<QDialog> d = dialogo;
  QWidget* padre = abridor ? abridor->window() : propietario_.data();
  if (padre && dialogo->parentWidget() != padre)
    dialogo->setParent(padre, dialogo->windowFlags() | Qt::Dialog);
  dialogo->setWindowModality(Qt::ApplicationModal);

  // Only the outermost wait marks the screens already open. With one dialog opened from another,
  // modales_ goes 0, 1, 2 and back; the inner return to 1 deletes nothing, the return to 0
  // releases everything.
  if (modales_++ == 0) {
    // Screens already open are kept alive until the wait ends.
    for (const abierta& a : abiertas_)
      if (a.ventana) {
        a.ventana->setAttribute(Qt::WA_DeleteOnClose, false);
        por_borrar_.push_back(a.ventana);
      }
  }
  seguir(dialogo, false);
  dialogo->exec();
  if (d && abierta_aun(d)) d->close();

  if (--modales_ == 0) {
    std::vector<QPointer<QWidget>> pendientes;
    pendientes.swap(por_borrar_);
    // Screens still open get their delete-on-close back; closed ones go through deleteLater, since
    // their own code may still be running further up the call stack.
    for (const QPointer<QWidget>& p : pendientes) {
      if (!p) continue;
      if (abierta_aun(p))
        p->setAttribute(Qt::WA_DeleteOnClose);
      else
        p->deleteLater();
    }
  }
  // Also false when abridor is null or is not a tracked screen.
  return abierta_aun(quien);
}

void gestor_pantallas::cerrar_todas() {
  // Works on a copy, because each close removes an entry from abiertas_ through the event filter.
  const std::vector<QWidget*> pantallas = abiertas();
  for (auto it = pantallas.rbegin(); it != pantallas.rend(); ++it) {
    QPointer<QWidget> p = *it;
    if (p) p->close();
  }
}

void gestor_pantallas::atras(QWidget* actual, std::string_view anterior) {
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
  // The event is passed on, so the window still handles its own hide.
  return QObject::eventFilter(objeto, evento);
}

void gestor_pantallas::cerrada(QObject* objeto) {
  const auto it = std::find_if(abiertas_.begin(), abiertas_.end(),
                               [objeto](const abierta& a) { return a.ventana == objeto; });
  if (it == abiertas_.end()) {
    // Drop entries whose window is already gone.
    std::erase_if(abiertas_, [](const abierta& a) { return a.ventana.isNull(); });
    return;
  }
  // The flag is copied out because erase invalidates the iterator. The entry goes before the
  // tables are closed, so a later hide or destroyed signal for the same window cannot close them
  // twice.
  const bool cierra_tablas = it->cierra_tablas;
  if (it->ventana) it->ventana->removeEventFilter(this);
  abiertas_.erase(it);
  if (cierra_tablas) tancataula(ctx_);
}

}  // namespace kolmatra
